<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Program information</source>
        <translation>Informations sur le programme</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>email</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <source>Bytesnip website</source>
        <translation>Site web de Bytesnip</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Bytesnip will extract the specified portion
of a file and save it under its own file name.</source>
        <translation>Bytesnip extrait la partie indiquée d&apos;un fichier
et l&apos;enregistre sous son propre nom de fichier.</translation>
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
        <translation>(c) 2026 Les auteurs de Bytesnip</translation>
    </message>
</context>
<context>
    <name>ByteCopy</name>
    <message>
        <source>No destination filename entered.</source>
        <translation>Aucun nom de fichier de destination n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Could not open source file.</source>
        <translation>Impossible d&apos;ouvrir le fichier source.</translation>
    </message>
    <message>
        <source>Source and destination are the same file.</source>
        <translation>La source et la destination sont le même fichier.</translation>
    </message>
    <message>
        <source>Could not open destination file.</source>
        <translation>Impossible d&apos;ouvrir le fichier de destination.</translation>
    </message>
    <message>
        <source>Error reading source file %1 ..</source>
        <translation>Erreur lors de la lecture du fichier source %1.</translation>
    </message>
    <message>
        <source>The end position lies before the start position.</source>
        <translation>La position de fin précède la position de début.</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes have been written.</source>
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
        <translation>Copie une partie d&apos;un fichier dans un nouveau fichier.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The usage&apos;s name for the file argument, in capitals as the usage of other commands writes it.</extracomment>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>The file to copy from: it fills the source field, and the end field gets its size.</source>
        <translation>Le fichier à copier&#xa0;: il remplit le champ source, et le champ de fin reçoit sa taille.</translation>
    </message>
    <message>
        <source>Only one FILE may be given.</source>
        <extracomment>FILE as the usage names the file argument.</extracomment>
        <translation>Un seul FICHIER peut être indiqué.</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>impossible d&apos;écrire sur la sortie standard</translation>
    </message>
</context>
<context>
    <name>ConversionError</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
</context>
<context>
    <name>DesktopJob</name>
    <message>
        <source>Copying %1</source>
        <extracomment>The job&apos;s title in the desktop&apos;s job list; %1 is the source file&apos;s name without its folder.</extracomment>
        <translation>Copie de %1</translation>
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
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Déplacer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>IoError</name>
    <message>
        <source>I/O error %1</source>
        <translation>Erreur d&apos;entrée/sortie %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Saisie numérique non valide</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>please enter the ending position</source>
        <translation>Saisissez la position de fin</translation>
    </message>
    <message>
        <source>Copy piece of a file:</source>
        <translation>Copier une partie d&apos;un fichier&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Copy file:</source>
        <translation>&amp;Source&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <translation>&amp;Destination&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;from byte:</source>
        <translation>De l&apos;o&amp;ctet&#xa0;:</translation>
    </message>
    <message>
        <source>t&amp;o:</source>
        <translation>&amp;Jusqu&apos;à&#xa0;:</translation>
    </message>
    <message>
        <source>start &quot;extraction&quot; ..</source>
        <translation>Lancer la copie</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>select a file ..</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>select a file</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>a few notes about this program ..</source>
        <translation>À propos de ce programme</translation>
    </message>
    <message>
        <source>About Bytesnip</source>
        <translation>À propos de Bytesnip</translation>
    </message>
    <message>
        <source>terminate without action ..</source>
        <translation>Quitter sans copier</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>please enter the filename of which to
extract your preferred &quot;byte portion&quot; ..
(you can use the button right of the field to select)</source>
        <translation>Saisissez le nom du fichier dont
vous voulez extraire une plage d&apos;octets
(le bouton à droite du champ permet de le choisir)</translation>
    </message>
    <message>
        <source>please enter the position where the
extraction should begin from ( 0 = first byte )</source>
        <translation>Saisissez la position à partir de
laquelle copier (0 = premier octet)</translation>
    </message>
    <message>
        <source>please enter the name under which
your requested file portion should be saved ..</source>
        <translation>Saisissez le nom sous lequel
enregistrer la partie copiée</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Error #%1 accessing %2.</source>
        <translation>Erreur n°&#xa0;%1 lors de l&apos;accès à %2.</translation>
    </message>
    <message>
        <source>select the file of which to exctract a certain portion..</source>
        <translation>Choisir le fichier dont extraire une partie</translation>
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
        <translation>Erreur inattendue</translation>
    </message>
</context>
<context>
    <name>RememberedNames</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Problem.</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Succeeded.</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Partial success.</source>
        <translation>Réussite partielle</translation>
    </message>
</context>
<context>
    <name>SpinArrow</name>
    <message>
        <source>Increase</source>
        <translation>Augmenter</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Diminuer</translation>
    </message>
</context>
</TS>
