<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Program information</source>
        <extracomment>The About window&apos;s title.</extracomment>
        <translation>Informations sur le programme</translation>
    </message>
    <message>
        <source>Website</source>
        <extracomment>Label before the website&apos;s address.</extracomment>
        <translation>Site web</translation>
    </message>
    <message>
        <source>email</source>
        <extracomment>Label before the support mail address.</extracomment>
        <translation>Courriel</translation>
    </message>
    <message>
        <source>Bytesnip website</source>
        <extracomment>The banner picture, a link to the website, as a screen reader names it.</extracomment>
        <translation>Site web de Bytesnip</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>Closes the About window; its access key works also without Alt.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Bytesnip will extract the specified portion
of a file and save it under its own file name.</source>
        <extracomment>What the program does, under its name; the label wraps, line breaks are free. &quot;Its own file name&quot;: the piece goes into a new file with a name of its own.</extracomment>
        <translation>Bytesnip extrait la partie indiquée d&apos;un fichier
et l&apos;enregistre dans un fichier distinct.</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <extracomment>The About window: %1 and %2 are the major and minor version numbers.</extracomment>
        <translation>Version %1.%2</translation>
    </message>
    <message>
        <source>Copyright</source>
        <extracomment>The About window&apos;s heading above the copyright notice.</extracomment>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>(c) 2026 The Bytesnip authors</source>
        <extracomment>The About window&apos;s copyright notice, under &quot;Copyright&quot;. Right to left, &quot;©&quot; reads better than &quot;(c)&quot;.</extracomment>
        <translation>(c) 2026 Les auteurs de Bytesnip</translation>
    </message>
</context>
<context>
    <name>ByteCopy</name>
    <message>
        <source>No destination filename entered.</source>
        <extracomment>A report, titled &quot;Problem.&quot;: OK with an empty destination field.</extracomment>
        <translation>Aucun nom de fichier de destination n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Could not open source file.</source>
        <extracomment>A report, titled &quot;Problem.&quot;: the source is missing or cannot be read.</extracomment>
        <translation>Impossible d&apos;ouvrir le fichier source.</translation>
    </message>
    <message>
        <source>Source and destination are the same file.</source>
        <extracomment>A report, titled &quot;Problem.&quot;: the destination is the source itself, also under another name.</extracomment>
        <translation>La source et la destination sont le même fichier.</translation>
    </message>
    <message>
        <source>Could not open destination file.</source>
        <extracomment>A report, titled &quot;Problem.&quot;: the destination cannot be created or written.</extracomment>
        <translation>Impossible d&apos;ouvrir le fichier de destination.</translation>
    </message>
    <message>
        <source>Error reading source file %1 ..</source>
        <extracomment>A report, titled &quot;Error&quot;: a read failed during the copy; %1 is the source field&apos;s text. In a right-to-left language set %1 apart with U+2068 ... U+2069.</extracomment>
        <translation>Erreur lors de la lecture du fichier source %1.</translation>
    </message>
    <message>
        <source>The end position lies before the start position.</source>
        <extracomment>A report, titled &quot;Problem.&quot;: the end field&apos;s number is below the start field&apos;s.</extracomment>
        <translation>La position de fin précède la position de début.</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes have been written.</source>
        <extracomment>A report, titled &quot;Succeeded.&quot; or &quot;Partial success.&quot;: %1 is the number of bytes in plain digits, and chooses the plural form.</extracomment>
        <translation>
            <numerusform>%1 octet a été écrit.</numerusform>
            <numerusform>%1 octets ont été écrits.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Copies one piece of a file into a new file.</source>
        <extracomment>--help: the program&apos;s description, under the usage line.</extracomment>
        <translation>Copie une partie d&apos;un fichier dans un nouveau fichier.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <extracomment>--help: what the option --help does.</extracomment>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <extracomment>--help: what the option --version does.</extracomment>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The usage&apos;s name for the file argument, in capitals as the usage of other commands writes it.</extracomment>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>The file to copy from: it fills the source field, and the end field gets its size.</source>
        <extracomment>--help: the FILE argument. The source and end fields are the main window&apos;s &quot;&amp;Copy file:&quot; and &quot;t&amp;o:&quot;; name them as those labels do.</extracomment>
        <translation>Le fichier d&apos;où copier&#xa0;: son nom remplit le champ source, et sa taille le champ de fin.</translation>
    </message>
    <message>
        <source>Only one FILE may be given.</source>
        <extracomment>FILE as the usage names the file argument.</extracomment>
        <translation>Un seul FICHIER peut être indiqué.</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <extracomment>An error on standard error, after &quot;bytesnip: &quot;: lower case and no full stop, as command-line programs write them.</extracomment>
        <translation>impossible d&apos;écrire sur la sortie standard</translation>
    </message>
</context>
<context>
    <name>ConversionError</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>Error report: the start or end field&apos;s text (%1, as typed) is no whole number. In a right-to-left language set %1 apart with U+2068 ... U+2069.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
</context>
<context>
    <name>DesktopJob</name>
    <message>
        <source>Copying %1</source>
        <extracomment>The job&apos;s title in the desktop&apos;s job list; %1 is the source file&apos;s name without its folder.</extracomment>
        <translation>Copie de %1 en cours</translation>
    </message>
    <message>
        <source>Source</source>
        <extracomment>Label of the source file&apos;s path in the desktop&apos;s job list.</extracomment>
        <translation>Source</translation>
    </message>
    <message>
        <source>Destination</source>
        <extracomment>Label of the destination file&apos;s path in the desktop&apos;s job list.</extracomment>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>The button of the notification at a long copy&apos;s end that brings Bytesnip&apos;s window back.</extracomment>
        <translation>Afficher</translation>
    </message>
</context>
<context>
    <name>GradientForm</name>
    <message>
        <source>Close</source>
        <extracomment>The caption bar&apos;s close box, as a screen reader names it.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <extracomment>The window menu (Alt+Space): move the window with the arrow keys. One access key, not that of &quot;&amp;Close&quot;.</extracomment>
        <translation>&amp;Déplacer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>The window menu: close the window (Alt+F4 shows beside it).</extracomment>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>IoError</name>
    <message>
        <source>I/O error %1</source>
        <extracomment>Error report: a system error without words of its own; %1 is its number (errno). No full stop: the report adds one.</extracomment>
        <translation>Erreur d&apos;entrée/sortie %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <extracomment>Error report: the file or a folder of its path does not exist. No full stop: the report adds one.</extracomment>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <extracomment>Error report: the name is too long, or a part of its path is no folder.</extracomment>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <extracomment>Error report: the program or the system has no file handle left.</extracomment>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>File access denied</source>
        <extracomment>Error report: no permission, or a read-only file system.</extracomment>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <extracomment>Error report: a read past the end of a file.</extracomment>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Disk full</source>
        <extracomment>Error report: the destination&apos;s disk is full.</extracomment>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <extracomment>Error report: a number that cannot be read.</extracomment>
        <translation>Saisie numérique non valide</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>please enter the ending position</source>
        <extracomment>The end field&apos;s tooltip, also shown over the labels and the progress bar: the copy stops before the byte at this position.</extracomment>
        <translation>Saisissez la position de fin</translation>
    </message>
    <message>
        <source>Copy piece of a file:</source>
        <extracomment>The main window&apos;s heading, in large letters above the fields.</extracomment>
        <translation>Copier une partie d&apos;un fichier&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Copy file:</source>
        <extracomment>Label of the source field, the file to copy from; also the field&apos;s name for screen readers. One access key, a letter that no other label or button of the main window marks.</extracomment>
        <translation>&amp;Source&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <extracomment>Label of the destination field, the new file. One access key, a letter that no other label or button of the main window marks.</extracomment>
        <translation>&amp;Destination&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;from byte:</source>
        <extracomment>Label of the start field: the first byte to copy, counted from 0. One access key, a letter that no other label or button of the main window marks.</extracomment>
        <translation>De l&apos;o&amp;ctet&#xa0;:</translation>
    </message>
    <message>
        <source>t&amp;o:</source>
        <extracomment>Label of the end field: the byte the copy stops before. One access key, a letter that no other label or button of the main window marks.</extracomment>
        <translation>&amp;Jusqu&apos;à&#xa0;:</translation>
    </message>
    <message>
        <source>start &quot;extraction&quot; ..</source>
        <extracomment>OK&apos;s tooltip: OK starts the copy.</extracomment>
        <translation>Lancer la copie</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The button that starts the copy. One access key, a letter that no other label or button of the main window marks.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>select a file ..</source>
        <extracomment>Tooltip of the button beside the source field, which opens the file dialog.</extracomment>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>select a file</source>
        <extracomment>The same button (a picture only) as a screen reader names it.</extracomment>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>a few notes about this program ..</source>
        <extracomment>Tooltip of the button that opens the About window.</extracomment>
        <translation>À propos de ce programme</translation>
    </message>
    <message>
        <source>About Bytesnip</source>
        <extracomment>The same button (a picture only) as a screen reader names it.</extracomment>
        <translation>À propos de Bytesnip</translation>
    </message>
    <message>
        <source>terminate without action ..</source>
        <extracomment>Cancel&apos;s tooltip: Cancel closes the program without copying.</extracomment>
        <translation>Quitter sans copier</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The button that closes the program. One access key, a letter that no other label or button of the main window marks.</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>please enter the filename of which to
extract your preferred &quot;byte portion&quot; ..
(you can use the button right of the field to select)</source>
        <extracomment>The source field&apos;s tooltip; line breaks are free. The button is right of the field, left of it in a right-to-left language, whose window is mirrored.</extracomment>
        <translation>Saisissez le nom du fichier dont
vous voulez extraire une plage d&apos;octets
(le bouton à droite du champ permet de le choisir)</translation>
    </message>
    <message>
        <source>please enter the position where the
extraction should begin from ( 0 = first byte )</source>
        <extracomment>The start field&apos;s tooltip: the first byte to copy, counted from 0; line breaks are free.</extracomment>
        <translation>Saisissez la position à partir de
laquelle copier (0 = premier octet)</translation>
    </message>
    <message>
        <source>please enter the name under which
your requested file portion should be saved ..</source>
        <extracomment>The destination field&apos;s tooltip: the new file&apos;s name; line breaks are free.</extracomment>
        <translation>Saisissez le nom sous lequel
enregistrer la partie copiée</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>The copy&apos;s progress bar, as a screen reader names it.</extracomment>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Error #%1 accessing %2.</source>
        <extracomment>A report, titled &quot;Problem.&quot;, when the source field is left: %1 is the system&apos;s error number, %2 the field&apos;s text. In a right-to-left language set %2 apart with U+2068 ... U+2069.</extracomment>
        <translation>Erreur n°&#xa0;%1 lors de l&apos;accès à %2.</translation>
    </message>
    <message>
        <source>select the file of which to exctract a certain portion..</source>
        <extracomment>The title of the file dialog that picks the source (the button beside the source field).</extracomment>
        <translation>Choisir le fichier d&apos;où extraire une partie</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>%1.</source>
        <comment>the error report: a message that ends in a letter or digit, and its full stop</comment>
        <extracomment>The error report&apos;s full stop after a message that ends in a letter or digit: &quot;。&quot; in Chinese and Japanese.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Byte Snip</source>
        <extracomment>The title of the error reports and of the taskbar entry: &quot;Bytesnip&quot; in every language (only English keeps &quot;Byte Snip&quot;).</extracomment>
        <translation>Bytesnip</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <extracomment>Error report: something failed that the program has no words for.</extracomment>
        <translation>Erreur inattendue</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>RememberedNames</name>
    <message>
        <source>Unable to write to %1</source>
        <extracomment>Error report when the window closes: the settings file could not be saved; %1 is its full path. In a right-to-left language set %1 apart with U+2068 ... U+2069.</extracomment>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Problem.</source>
        <extracomment>A report&apos;s title: the copy or the check of the source was refused. Window titles have no full stop.</extracomment>
        <translation>Problème</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>A report&apos;s title: the source could not be read.</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Succeeded.</source>
        <extracomment>A report&apos;s title: the copy is complete.</extracomment>
        <translation>Réussite</translation>
    </message>
    <message>
        <source>Partial success.</source>
        <extracomment>A report&apos;s title: the copy stopped before the end (the window was closed, a write fell short); its text says how many bytes were written.</extracomment>
        <translation>Réussite partielle</translation>
    </message>
</context>
<context>
    <name>SessionBus</name>
    <message>
        <source>the session bus did not answer; running without it, so screen readers and the taskbar&apos;s progress are not available</source>
        <extracomment>On standard error at start, after &quot;bytesnip: &quot;, when the desktop&apos;s session bus (DBUS_SESSION_BUS_ADDRESS) did not answer; the program then runs without it.</extracomment>
        <translation>le bus de session n&apos;a pas répondu ; le programme continue sans lui, les lecteurs d&apos;écran et la progression dans la barre des tâches ne sont donc pas disponibles</translation>
    </message>
</context>
<context>
    <name>SpinArrow</name>
    <message>
        <source>Increase</source>
        <extracomment>A number field&apos;s up arrow, as a screen reader names it.</extracomment>
        <translation>Augmenter</translation>
    </message>
    <message>
        <source>Decrease</source>
        <extracomment>A number field&apos;s down arrow, as a screen reader names it.</extracomment>
        <translation>Diminuer</translation>
    </message>
</context>
</TS>
