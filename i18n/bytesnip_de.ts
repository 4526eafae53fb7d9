<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Program information</source>
        <translation>Programminformationen</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Bytesnip website</source>
        <translation>Bytesnip-Website</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Bytesnip will extract the specified portion
of a file and save it under its own file name.</source>
        <translation>Bytesnip kopiert den angegebenen Teil einer Datei
und speichert ihn unter einem eigenen Dateinamen.</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Version %1.%2</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>(c) 2026 The Bytesnip authors</source>
        <translation>(c) 2026 Die Bytesnip-Autoren</translation>
    </message>
</context>
<context>
    <name>ByteCopy</name>
    <message>
        <source>No destination filename entered.</source>
        <translation>Kein Name für die Zieldatei eingegeben.</translation>
    </message>
    <message>
        <source>Could not open source file.</source>
        <translation>Die Quelldatei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Source and destination are the same file.</source>
        <translation>Quelle und Ziel sind dieselbe Datei.</translation>
    </message>
    <message>
        <source>Could not open destination file.</source>
        <translation>Die Zieldatei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Error reading source file %1 ..</source>
        <translation>Fehler beim Lesen der Quelldatei %1.</translation>
    </message>
    <message>
        <source>The end position lies before the start position.</source>
        <translation>Die Endposition liegt vor der Startposition.</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes have been written.</source>
        <translation>
            <numerusform>%1 Byte wurde geschrieben.</numerusform>
            <numerusform>%1 Bytes wurden geschrieben.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Copies one piece of a file into a new file.</source>
        <translation>Kopiert einen Teil einer Datei in eine neue Datei.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Zeigt diese Hilfe an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Zeigt die Version an und beendet das Programm.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The usage&apos;s name for the file argument, in capitals as the usage of other commands writes it.</extracomment>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>The file to copy from: it fills the source field, and the end field gets its size.</source>
        <translation>Die Datei, aus der kopiert wird: Sie füllt das Quellfeld, und das Endfeld erhält ihre Größe.</translation>
    </message>
    <message>
        <source>Only one FILE may be given.</source>
        <extracomment>FILE as the usage names the file argument.</extracomment>
        <translation>Es darf nur eine DATEI angegeben werden.</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>Schreiben in die Standardausgabe nicht möglich</translation>
    </message>
</context>
<context>
    <name>ConversionError</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
</context>
<context>
    <name>DesktopJob</name>
    <message>
        <source>Copying %1</source>
        <extracomment>The job&apos;s title in the desktop&apos;s job list; %1 is the source file&apos;s name without its folder.</extracomment>
        <translation>%1 wird kopiert</translation>
    </message>
    <message>
        <source>Source</source>
        <extracomment>Label of the source file&apos;s path in the desktop&apos;s job list.</extracomment>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Destination</source>
        <extracomment>Label of the destination file&apos;s path in the desktop&apos;s job list.</extracomment>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>The button of the notification at a long copy&apos;s end that brings Bytesnip&apos;s window back.</extracomment>
        <translation>Anzeigen</translation>
    </message>
</context>
<context>
    <name>GradientForm</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>Ver&amp;schieben</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
</context>
<context>
    <name>IoError</name>
    <message>
        <source>I/O error %1</source>
        <translation>E/A-Fehler %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele geöffnete Dateien</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Ungültige numerische Eingabe</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>please enter the ending position</source>
        <translation>Endposition eingeben</translation>
    </message>
    <message>
        <source>Copy piece of a file:</source>
        <translation>Teil einer Datei kopieren:</translation>
    </message>
    <message>
        <source>&amp;Copy file:</source>
        <translation>&amp;Quelle:</translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <translation>&amp;Ziel:</translation>
    </message>
    <message>
        <source>&amp;from byte:</source>
        <translation>&amp;Von Byte:</translation>
    </message>
    <message>
        <source>t&amp;o:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <source>start &quot;extraction&quot; ..</source>
        <translation>Kopieren starten</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>select a file ..</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>select a file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>a few notes about this program ..</source>
        <translation>Informationen über dieses Programm</translation>
    </message>
    <message>
        <source>About Bytesnip</source>
        <translation>Über Bytesnip</translation>
    </message>
    <message>
        <source>terminate without action ..</source>
        <translation>Beenden, ohne zu kopieren</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>please enter the filename of which to
extract your preferred &quot;byte portion&quot; ..
(you can use the button right of the field to select)</source>
        <translation>Name der Datei eingeben, aus der
ein Byte-Abschnitt kopiert werden soll
(die Schaltfläche rechts neben dem Feld öffnet die Auswahl)</translation>
    </message>
    <message>
        <source>please enter the position where the
extraction should begin from ( 0 = first byte )</source>
        <translation>Position eingeben, ab der
kopiert wird (0 = erstes Byte)</translation>
    </message>
    <message>
        <source>please enter the name under which
your requested file portion should be saved ..</source>
        <translation>Name eingeben, unter dem der
kopierte Teil gespeichert werden soll</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Error #%1 accessing %2.</source>
        <translation>Fehler #%1 beim Zugriff auf %2.</translation>
    </message>
    <message>
        <source>select the file of which to exctract a certain portion..</source>
        <translation>Datei auswählen, aus der ein Teil kopiert werden soll</translation>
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
        <translation>Unerwarteter Fehler</translation>
    </message>
</context>
<context>
    <name>RememberedNames</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Problem.</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Succeeded.</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Partial success.</source>
        <translation>Teilweise erfolgreich</translation>
    </message>
</context>
<context>
    <name>SpinArrow</name>
    <message>
        <source>Increase</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Verringern</translation>
    </message>
</context>
</TS>
