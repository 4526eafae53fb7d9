<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Program information</source>
        <translation>Informacje o programie</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Strona WWW</translation>
    </message>
    <message>
        <source>email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Bytesnip website</source>
        <translation>Strona WWW programu Bytesnip</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Bytesnip will extract the specified portion
of a file and save it under its own file name.</source>
        <translation>Bytesnip wyodrębnia wskazany fragment pliku
i zapisuje go pod własną nazwą pliku.</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Wersja %1.%2</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>(c) 2026 The Bytesnip authors</source>
        <translation>(c) 2026 Autorzy programu Bytesnip</translation>
    </message>
</context>
<context>
    <name>ByteCopy</name>
    <message>
        <source>No destination filename entered.</source>
        <translation>Nie podano nazwy pliku docelowego.</translation>
    </message>
    <message>
        <source>Could not open source file.</source>
        <translation>Nie można otworzyć pliku źródłowego.</translation>
    </message>
    <message>
        <source>Source and destination are the same file.</source>
        <translation>Źródło i cel to ten sam plik.</translation>
    </message>
    <message>
        <source>Could not open destination file.</source>
        <translation>Nie można otworzyć pliku docelowego.</translation>
    </message>
    <message>
        <source>Error reading source file %1 ..</source>
        <translation>Błąd podczas odczytu pliku źródłowego %1.</translation>
    </message>
    <message>
        <source>The end position lies before the start position.</source>
        <translation>Pozycja końcowa znajduje się przed pozycją początkową.</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes have been written.</source>
        <translation>
            <numerusform>Zapisano %1 bajt.</numerusform>
            <numerusform>Zapisano %1 bajty.</numerusform>
            <numerusform>Zapisano %1 bajtów.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Copies one piece of a file into a new file.</source>
        <translation>Kopiuje fragment pliku do nowego pliku.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Wyświetla tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Wyświetla wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The usage&apos;s name for the file argument, in capitals as the usage of other commands writes it.</extracomment>
        <translation>PLIK</translation>
    </message>
    <message>
        <source>The file to copy from: it fills the source field, and the end field gets its size.</source>
        <translation>Plik, z którego kopiować: trafia do pola źródła, a pole końca otrzymuje jego rozmiar.</translation>
    </message>
    <message>
        <source>Only one FILE may be given.</source>
        <extracomment>FILE as the usage names the file argument.</extracomment>
        <translation>Można podać tylko jeden PLIK.</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>nie można pisać na standardowe wyjście</translation>
    </message>
</context>
<context>
    <name>ConversionError</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1” nie jest prawidłową liczbą całkowitą</translation>
    </message>
</context>
<context>
    <name>DesktopJob</name>
    <message>
        <source>Copying %1</source>
        <extracomment>The job&apos;s title in the desktop&apos;s job list; %1 is the source file&apos;s name without its folder.</extracomment>
        <translation>Kopiowanie %1</translation>
    </message>
    <message>
        <source>Source</source>
        <extracomment>Label of the source file&apos;s path in the desktop&apos;s job list.</extracomment>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>Destination</source>
        <extracomment>Label of the destination file&apos;s path in the desktop&apos;s job list.</extracomment>
        <translation>Cel</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>The button of the notification at a long copy&apos;s end that brings Bytesnip&apos;s window back.</extracomment>
        <translation>Pokaż</translation>
    </message>
</context>
<context>
    <name>GradientForm</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>Prze&amp;nieś</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
</context>
<context>
    <name>IoError</name>
    <message>
        <source>I/O error %1</source>
        <translation>Błąd wejścia/wyjścia %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nieprawidłowa nazwa pliku</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zbyt wiele otwartych plików</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Odmowa dostępu do pliku</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Odczyt poza końcem pliku</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Dysk jest pełny</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Nieprawidłowe dane liczbowe</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>please enter the ending position</source>
        <translation>Wpisz pozycję końcową</translation>
    </message>
    <message>
        <source>Copy piece of a file:</source>
        <translation>Kopiowanie fragmentu pliku:</translation>
    </message>
    <message>
        <source>&amp;Copy file:</source>
        <translation>Ź&amp;ródło:</translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <translation>&amp;Cel:</translation>
    </message>
    <message>
        <source>&amp;from byte:</source>
        <translation>Od &amp;bajtu:</translation>
    </message>
    <message>
        <source>t&amp;o:</source>
        <translation>&amp;Do:</translation>
    </message>
    <message>
        <source>start &quot;extraction&quot; ..</source>
        <translation>Rozpocznij kopiowanie</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>select a file ..</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>select a file</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>a few notes about this program ..</source>
        <translation>Informacje o tym programie</translation>
    </message>
    <message>
        <source>About Bytesnip</source>
        <translation>O programie Bytesnip</translation>
    </message>
    <message>
        <source>terminate without action ..</source>
        <translation>Zakończ bez kopiowania</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>please enter the filename of which to
extract your preferred &quot;byte portion&quot; ..
(you can use the button right of the field to select)</source>
        <translation>Wpisz nazwę pliku, z którego
chcesz wyodrębnić fragment bajtów
(możesz go wybrać przyciskiem po prawej stronie pola)</translation>
    </message>
    <message>
        <source>please enter the position where the
extraction should begin from ( 0 = first byte )</source>
        <translation>Wpisz pozycję, od której
zaczyna się kopiowanie (0 = pierwszy bajt)</translation>
    </message>
    <message>
        <source>please enter the name under which
your requested file portion should be saved ..</source>
        <translation>Wpisz nazwę, pod którą
zostanie zapisany skopiowany fragment</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Error #%1 accessing %2.</source>
        <translation>Błąd nr %1 podczas dostępu do %2.</translation>
    </message>
    <message>
        <source>select the file of which to exctract a certain portion..</source>
        <translation>Wybierz plik, z którego ma zostać wyodrębniony fragment</translation>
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
        <translation>Nieoczekiwany błąd</translation>
    </message>
</context>
<context>
    <name>RememberedNames</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nie można zapisać do %1</translation>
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
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Succeeded.</source>
        <translation>Zakończono pomyślnie</translation>
    </message>
    <message>
        <source>Partial success.</source>
        <translation>Zakończono częściowo</translation>
    </message>
</context>
<context>
    <name>SpinArrow</name>
    <message>
        <source>Increase</source>
        <translation>Zwiększ</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Zmniejsz</translation>
    </message>
</context>
</TS>
