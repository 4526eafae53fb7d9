<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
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
    <name>DesktopJob</name>
    <message>
        <source>Copying %1</source>
        <translation>Copie de %1</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Show</source>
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
<context>
    <name>TForm1</name>
    <message>
        <source>please enter the ending position</source>
        <translation>Saisissez la position de fin</translation>
    </message>
    <message>
        <source>Bytesnip</source>
        <translation>Bytesnip</translation>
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
        <source>0</source>
        <translation>0</translation>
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
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Program information</source>
        <translation>Informations sur le programme</translation>
    </message>
    <message>
        <source>Bytesnip</source>
        <translation>Bytesnip</translation>
    </message>
    <message>
        <source>Version</source>
        <comment>the numbers come from the project version</comment>
        <translation>Version</translation>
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
</context>
</TS>
