<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Copies one piece of a file into a new file.</source>
        <translation>Copia uma parte de um arquivo para um novo arquivo.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The usage&apos;s name for the file argument, in capitals as the usage of other commands writes it.</extracomment>
        <translation>ARQUIVO</translation>
    </message>
    <message>
        <source>The file to copy from: it fills the source field, and the end field gets its size.</source>
        <translation>O arquivo do qual copiar: ele preenche o campo de origem, e o campo final recebe o seu tamanho.</translation>
    </message>
    <message>
        <source>Only one FILE may be given.</source>
        <extracomment>FILE as the usage names the file argument.</extracomment>
        <translation>Só é possível indicar um ARQUIVO.</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>não é possível escrever na saída padrão</translation>
    </message>
</context>
<context>
    <name>DesktopJob</name>
    <message>
        <source>Copying %1</source>
        <translation>Copiando %1</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
</context>
<context>
    <name>GradientForm</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Mover</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Fe&amp;char</translation>
    </message>
</context>
<context>
    <name>SpinArrow</name>
    <message>
        <source>Increase</source>
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Diminuir</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>please enter the ending position</source>
        <translation>Digite a posição final</translation>
    </message>
    <message>
        <source>Bytesnip</source>
        <translation>Bytesnip</translation>
    </message>
    <message>
        <source>Copy piece of a file:</source>
        <translation>Copiar uma parte de um arquivo:</translation>
    </message>
    <message>
        <source>&amp;Copy file:</source>
        <translation>O&amp;rigem:</translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <translation>&amp;Destino:</translation>
    </message>
    <message>
        <source>&amp;from byte:</source>
        <translation>Do &amp;byte:</translation>
    </message>
    <message>
        <source>t&amp;o:</source>
        <translation>&amp;Até:</translation>
    </message>
    <message>
        <source>start &quot;extraction&quot; ..</source>
        <translation>Iniciar a cópia</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>select a file ..</source>
        <translation>Selecionar um arquivo</translation>
    </message>
    <message>
        <source>select a file</source>
        <translation>Selecionar um arquivo</translation>
    </message>
    <message>
        <source>a few notes about this program ..</source>
        <translation>Informações sobre este programa</translation>
    </message>
    <message>
        <source>About Bytesnip</source>
        <translation>Sobre o Bytesnip</translation>
    </message>
    <message>
        <source>terminate without action ..</source>
        <translation>Sair sem copiar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>please enter the filename of which to
extract your preferred &quot;byte portion&quot; ..
(you can use the button right of the field to select)</source>
        <translation>Digite o nome do arquivo do qual
deseja extrair um trecho de bytes
(você pode escolhê-lo com o botão à direita do campo)</translation>
    </message>
    <message>
        <source>please enter the position where the
extraction should begin from ( 0 = first byte )</source>
        <translation>Digite a posição a partir da
qual a cópia começa (0 = primeiro byte)</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>please enter the name under which
your requested file portion should be saved ..</source>
        <translation>Digite o nome com o qual
o trecho copiado será salvo</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Program information</source>
        <translation>Informações do programa</translation>
    </message>
    <message>
        <source>Bytesnip</source>
        <translation>Bytesnip</translation>
    </message>
    <message>
        <source>Version</source>
        <comment>the numbers come from the project version</comment>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Bytesnip website</source>
        <translation>Site do Bytesnip</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Bytesnip will extract the specified portion
of a file and save it under its own file name.</source>
        <translation>O Bytesnip extrai o trecho indicado de um arquivo
e o salva com um nome de arquivo próprio.</translation>
    </message>
</context>
</TS>
