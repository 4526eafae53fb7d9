<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Program information</source>
        <translation>Informações do programa</translation>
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
    <message>
        <source>Version %1.%2</source>
        <translation>Versão %1.%2</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>(c) 2026 The Bytesnip authors</source>
        <translation>(c) 2026 Os autores do Bytesnip</translation>
    </message>
</context>
<context>
    <name>ByteCopy</name>
    <message>
        <source>No destination filename entered.</source>
        <translation>Nenhum nome de arquivo de destino foi digitado.</translation>
    </message>
    <message>
        <source>Could not open source file.</source>
        <translation>Não foi possível abrir o arquivo de origem.</translation>
    </message>
    <message>
        <source>Source and destination are the same file.</source>
        <translation>A origem e o destino são o mesmo arquivo.</translation>
    </message>
    <message>
        <source>Could not open destination file.</source>
        <translation>Não foi possível abrir o arquivo de destino.</translation>
    </message>
    <message>
        <source>Error reading source file %1 ..</source>
        <translation>Erro ao ler o arquivo de origem %1.</translation>
    </message>
    <message>
        <source>The end position lies before the start position.</source>
        <translation>A posição final está antes da posição inicial.</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes have been written.</source>
        <translation>
            <numerusform>%1 byte foi gravado.</numerusform>
            <numerusform>%1 bytes foram gravados.</numerusform>
        </translation>
    </message>
</context>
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
    <name>ConversionError</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1” não é um número inteiro válido</translation>
    </message>
</context>
<context>
    <name>DesktopJob</name>
    <message>
        <source>Copying %1</source>
        <extracomment>The job&apos;s title in the desktop&apos;s job list; %1 is the source file&apos;s name without its folder.</extracomment>
        <translation>Copiando %1</translation>
    </message>
    <message>
        <source>Source</source>
        <extracomment>Label of the source file&apos;s path in the desktop&apos;s job list.</extracomment>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Destination</source>
        <extracomment>Label of the destination file&apos;s path in the desktop&apos;s job list.</extracomment>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>The button of the notification at a long copy&apos;s end that brings Bytesnip&apos;s window back.</extracomment>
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
    <name>IoError</name>
    <message>
        <source>I/O error %1</source>
        <translation>Erro de E/S %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome de arquivo inválido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Arquivos abertos demais</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acesso ao arquivo negado</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Leitura além do fim do arquivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Entrada numérica inválida</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>please enter the ending position</source>
        <translation>Digite a posição final</translation>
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
        <source>please enter the name under which
your requested file portion should be saved ..</source>
        <translation>Digite o nome com o qual
o trecho copiado será salvo</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Error #%1 accessing %2.</source>
        <translation>Erro nº %1 ao acessar %2.</translation>
    </message>
    <message>
        <source>select the file of which to exctract a certain portion..</source>
        <translation>Selecione o arquivo do qual extrair um trecho</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>%1.</source>
        <comment>the error report: a message that ends in a letter or digit, and its full stop</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Byte Snip</source>
        <translation>Bytesnip</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Erro inesperado</translation>
    </message>
</context>
<context>
    <name>RememberedNames</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não é possível gravar em %1</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Problem.</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Succeeded.</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Partial success.</source>
        <translation>Concluído em parte</translation>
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
</TS>
