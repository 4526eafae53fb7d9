<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Copies one piece of a file into a new file.</source>
        <translation>Copia una parte de un archivo en un archivo nuevo.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The usage&apos;s name for the file argument, in capitals as the usage of other commands writes it.</extracomment>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>The file to copy from: it fills the source field, and the end field gets its size.</source>
        <translation>El archivo del que se copia: rellena el campo de origen, y el campo final recibe su tamaño.</translation>
    </message>
    <message>
        <source>Only one FILE may be given.</source>
        <extracomment>FILE as the usage names the file argument.</extracomment>
        <translation>Solo se puede indicar un ARCHIVO.</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>no se puede escribir en la salida estándar</translation>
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
        <translation>Origen</translation>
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
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Mover</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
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
        <translation>Disminuir</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>please enter the ending position</source>
        <translation>Introduzca la posición final</translation>
    </message>
    <message>
        <source>Bytesnip</source>
        <translation>Bytesnip</translation>
    </message>
    <message>
        <source>Copy piece of a file:</source>
        <translation>Copiar una parte de un archivo:</translation>
    </message>
    <message>
        <source>&amp;Copy file:</source>
        <translation>&amp;Origen:</translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <translation>&amp;Destino:</translation>
    </message>
    <message>
        <source>&amp;from byte:</source>
        <translation>Desde el &amp;byte:</translation>
    </message>
    <message>
        <source>t&amp;o:</source>
        <translation>&amp;Hasta:</translation>
    </message>
    <message>
        <source>start &quot;extraction&quot; ..</source>
        <translation>Iniciar la copia</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>select a file ..</source>
        <translation>Seleccionar un archivo</translation>
    </message>
    <message>
        <source>select a file</source>
        <translation>Seleccionar un archivo</translation>
    </message>
    <message>
        <source>a few notes about this program ..</source>
        <translation>Información sobre este programa</translation>
    </message>
    <message>
        <source>About Bytesnip</source>
        <translation>Acerca de Bytesnip</translation>
    </message>
    <message>
        <source>terminate without action ..</source>
        <translation>Salir sin copiar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>please enter the filename of which to
extract your preferred &quot;byte portion&quot; ..
(you can use the button right of the field to select)</source>
        <translation>Introduzca el nombre del archivo del que
desea extraer un fragmento de bytes
(puede elegirlo con el botón a la derecha del campo)</translation>
    </message>
    <message>
        <source>please enter the position where the
extraction should begin from ( 0 = first byte )</source>
        <translation>Introduzca la posición desde la que
empieza la copia (0 = primer byte)</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>please enter the name under which
your requested file portion should be saved ..</source>
        <translation>Introduzca el nombre con el que
se guardará el fragmento copiado</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Program information</source>
        <translation>Información del programa</translation>
    </message>
    <message>
        <source>Bytesnip</source>
        <translation>Bytesnip</translation>
    </message>
    <message>
        <source>Version</source>
        <comment>the numbers come from the project version</comment>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Bytesnip website</source>
        <translation>Sitio web de Bytesnip</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Bytesnip will extract the specified portion
of a file and save it under its own file name.</source>
        <translation>Bytesnip extrae la parte indicada de un archivo
y la guarda con su propio nombre de archivo.</translation>
    </message>
</context>
</TS>
