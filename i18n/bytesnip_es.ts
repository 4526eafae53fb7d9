<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Program information</source>
        <translation>Información del programa</translation>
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
    <message>
        <source>Version %1.%2</source>
        <translation>Versión %1.%2</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>(c) 2026 The Bytesnip authors</source>
        <translation>(c) 2026 Los autores de Bytesnip</translation>
    </message>
</context>
<context>
    <name>ByteCopy</name>
    <message>
        <source>No destination filename entered.</source>
        <translation>No se ha introducido el nombre del archivo de destino.</translation>
    </message>
    <message>
        <source>Could not open source file.</source>
        <translation>No se pudo abrir el archivo de origen.</translation>
    </message>
    <message>
        <source>Source and destination are the same file.</source>
        <translation>El origen y el destino son el mismo archivo.</translation>
    </message>
    <message>
        <source>Could not open destination file.</source>
        <translation>No se pudo abrir el archivo de destino.</translation>
    </message>
    <message>
        <source>Error reading source file %1 ..</source>
        <translation>Error al leer el archivo de origen %1.</translation>
    </message>
    <message>
        <source>The end position lies before the start position.</source>
        <translation>La posición final está antes de la posición inicial.</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes have been written.</source>
        <translation>
            <numerusform>Se ha escrito %1 byte.</numerusform>
            <numerusform>Se han escrito %1 bytes.</numerusform>
        </translation>
    </message>
</context>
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
    <name>ConversionError</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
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
        <translation>Origen</translation>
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
    <name>IoError</name>
    <message>
        <source>I/O error %1</source>
        <translation>Error de E/S %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>No se encontró el archivo</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Entrada numérica no válida</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>please enter the ending position</source>
        <translation>Introduzca la posición final</translation>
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
        <source>please enter the name under which
your requested file portion should be saved ..</source>
        <translation>Introduzca el nombre con el que
se guardará el fragmento copiado</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Error #%1 accessing %2.</source>
        <translation>Error n.º %1 al acceder a %2.</translation>
    </message>
    <message>
        <source>select the file of which to exctract a certain portion..</source>
        <translation>Seleccione el archivo del que extraer una parte</translation>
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
        <translation>Error inesperado</translation>
    </message>
</context>
<context>
    <name>RememberedNames</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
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
        <translation>Error</translation>
    </message>
    <message>
        <source>Succeeded.</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Partial success.</source>
        <translation>Completado en parte</translation>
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
</TS>
