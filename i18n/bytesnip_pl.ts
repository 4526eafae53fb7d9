<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Program information</source>
        <extracomment>The About window&apos;s title.</extracomment>
        <translation>Informacje o programie</translation>
    </message>
    <message>
        <source>Website</source>
        <extracomment>Label before the website&apos;s address.</extracomment>
        <translation>Strona WWW</translation>
    </message>
    <message>
        <source>email</source>
        <extracomment>Label before the support mail address.</extracomment>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Bytesnip website</source>
        <extracomment>The banner picture, a link to the website, as a screen reader names it.</extracomment>
        <translation>Strona WWW programu Bytesnip</translation>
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
        <translation>Bytesnip wyodrębnia wskazany fragment pliku
i zapisuje go w osobnym pliku.</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <extracomment>The About window: %1 and %2 are the major and minor version numbers.</extracomment>
        <translation>Wersja %1.%2</translation>
    </message>
    <message>
        <source>Copyright</source>
        <extracomment>The About window&apos;s heading above the copyright notice.</extracomment>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>(c) 2026 The Bytesnip authors</source>
        <extracomment>The About window&apos;s copyright notice, under &quot;Copyright&quot;. Right to left, &quot;©&quot; reads better than &quot;(c)&quot;.</extracomment>
        <translation>(c) 2026 Autorzy programu Bytesnip</translation>
    </message>
</context>
<context>
    <name>ByteCopy</name>
    <message>
        <source>No destination filename entered.</source>
        <extracomment>A report, titled &quot;Problem.&quot;: OK with an empty destination field.</extracomment>
        <translation>Nie podano nazwy pliku docelowego.</translation>
    </message>
    <message>
        <source>Could not open source file.</source>
        <extracomment>A report, titled &quot;Problem.&quot;: the source is missing or cannot be read.</extracomment>
        <translation>Nie można otworzyć pliku źródłowego.</translation>
    </message>
    <message>
        <source>Source and destination are the same file.</source>
        <extracomment>A report, titled &quot;Problem.&quot;: the destination is the source itself, also under another name.</extracomment>
        <translation>Źródło i cel to ten sam plik.</translation>
    </message>
    <message>
        <source>Could not open destination file.</source>
        <extracomment>A report, titled &quot;Problem.&quot;: the destination cannot be created or written.</extracomment>
        <translation>Nie można otworzyć pliku docelowego.</translation>
    </message>
    <message>
        <source>Error reading source file %1 ..</source>
        <extracomment>A report, titled &quot;Error&quot;: a read failed during the copy; %1 is the source field&apos;s text. In a right-to-left language set %1 apart with U+2068 ... U+2069.</extracomment>
        <translation>Błąd podczas odczytu pliku źródłowego %1.</translation>
    </message>
    <message>
        <source>The end position lies before the start position.</source>
        <extracomment>A report, titled &quot;Problem.&quot;: the end field&apos;s number is below the start field&apos;s.</extracomment>
        <translation>Pozycja końcowa znajduje się przed pozycją początkową.</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes have been written.</source>
        <extracomment>A report, titled &quot;Succeeded.&quot; or &quot;Partial success.&quot;: %1 is the number of bytes in plain digits, and chooses the plural form.</extracomment>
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
        <extracomment>--help: the program&apos;s description, under the usage line.</extracomment>
        <translation>Kopiuje fragment pliku do nowego pliku.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <extracomment>--help: what the option --help does.</extracomment>
        <translation>Wyświetla tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <extracomment>--help: what the option --version does.</extracomment>
        <translation>Wyświetla wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The usage&apos;s name for the file argument, in capitals as the usage of other commands writes it.</extracomment>
        <translation>PLIK</translation>
    </message>
    <message>
        <source>The file to copy from: it fills the source field, and the end field gets its size.</source>
        <extracomment>--help: the FILE argument. The source and end fields are the main window&apos;s &quot;&amp;Copy file:&quot; and &quot;t&amp;o:&quot;; name them as those labels do.</extracomment>
        <translation>Plik, z którego kopiować: trafia do pola źródła, a pole końca otrzymuje jego rozmiar.</translation>
    </message>
    <message>
        <source>Only one FILE may be given.</source>
        <extracomment>FILE as the usage names the file argument.</extracomment>
        <translation>Można podać tylko jeden PLIK.</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <extracomment>An error on standard error, after &quot;bytesnip: &quot;: lower case and no full stop, as command-line programs write them.</extracomment>
        <translation>nie można pisać do standardowego wyjścia</translation>
    </message>
</context>
<context>
    <name>ConversionError</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>Error report: the start or end field&apos;s text (%1, as typed) is no whole number. In a right-to-left language set %1 apart with U+2068 ... U+2069.</extracomment>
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
        <extracomment>The caption bar&apos;s close box, as a screen reader names it.</extracomment>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <extracomment>The window menu (Alt+Space): move the window with the arrow keys. One access key, not that of &quot;&amp;Close&quot;.</extracomment>
        <translation>Prze&amp;nieś</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>The window menu: close the window (Alt+F4 shows beside it).</extracomment>
        <translation>&amp;Zamknij</translation>
    </message>
</context>
<context>
    <name>IoError</name>
    <message>
        <source>I/O error %1</source>
        <extracomment>Error report: a system error without words of its own; %1 is its number (errno). No full stop: the report adds one.</extracomment>
        <translation>Błąd wejścia/wyjścia %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <extracomment>Error report: the file or a folder of its path does not exist. No full stop: the report adds one.</extracomment>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <extracomment>Error report: the name is too long, or a part of its path is no folder.</extracomment>
        <translation>Nieprawidłowa nazwa pliku</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <extracomment>Error report: the program or the system has no file handle left.</extracomment>
        <translation>Zbyt wiele otwartych plików</translation>
    </message>
    <message>
        <source>File access denied</source>
        <extracomment>Error report: no permission, or a read-only file system.</extracomment>
        <translation>Odmowa dostępu do pliku</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <extracomment>Error report: a read past the end of a file.</extracomment>
        <translation>Odczyt poza końcem pliku</translation>
    </message>
    <message>
        <source>Disk full</source>
        <extracomment>Error report: the destination&apos;s disk is full.</extracomment>
        <translation>Dysk jest pełny</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <extracomment>Error report: a number that cannot be read.</extracomment>
        <translation>Nieprawidłowe dane liczbowe</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>please enter the ending position</source>
        <extracomment>The end field&apos;s tooltip, also shown over the labels and the progress bar: the copy stops before the byte at this position.</extracomment>
        <translation>Wpisz pozycję końcową</translation>
    </message>
    <message>
        <source>Copy piece of a file:</source>
        <extracomment>The main window&apos;s heading, in large letters above the fields.</extracomment>
        <translation>Kopiowanie fragmentu pliku:</translation>
    </message>
    <message>
        <source>&amp;Copy file:</source>
        <extracomment>Label of the source field, the file to copy from; also the field&apos;s name for screen readers. One access key, a letter that no other label or button of the main window marks.</extracomment>
        <translation>Ź&amp;ródło:</translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <extracomment>Label of the destination field, the new file. One access key, a letter that no other label or button of the main window marks.</extracomment>
        <translation>&amp;Cel:</translation>
    </message>
    <message>
        <source>&amp;from byte:</source>
        <extracomment>Label of the start field: the first byte to copy, counted from 0. One access key, a letter that no other label or button of the main window marks.</extracomment>
        <translation>Od &amp;bajtu:</translation>
    </message>
    <message>
        <source>t&amp;o:</source>
        <extracomment>Label of the end field: the byte the copy stops before. One access key, a letter that no other label or button of the main window marks.</extracomment>
        <translation>&amp;Do:</translation>
    </message>
    <message>
        <source>start &quot;extraction&quot; ..</source>
        <extracomment>OK&apos;s tooltip: OK starts the copy.</extracomment>
        <translation>Rozpocznij kopiowanie</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <extracomment>The button that starts the copy. One access key, a letter that no other label or button of the main window marks.</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>select a file ..</source>
        <extracomment>Tooltip of the button beside the source field, which opens the file dialog.</extracomment>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>select a file</source>
        <extracomment>The same button (a picture only) as a screen reader names it.</extracomment>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>a few notes about this program ..</source>
        <extracomment>Tooltip of the button that opens the About window.</extracomment>
        <translation>Informacje o tym programie</translation>
    </message>
    <message>
        <source>About Bytesnip</source>
        <extracomment>The same button (a picture only) as a screen reader names it.</extracomment>
        <translation>O programie Bytesnip</translation>
    </message>
    <message>
        <source>terminate without action ..</source>
        <extracomment>Cancel&apos;s tooltip: Cancel closes the program without copying.</extracomment>
        <translation>Zakończ bez kopiowania</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <extracomment>The button that closes the program. One access key, a letter that no other label or button of the main window marks.</extracomment>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>please enter the filename of which to
extract your preferred &quot;byte portion&quot; ..
(you can use the button right of the field to select)</source>
        <extracomment>The source field&apos;s tooltip; line breaks are free. The button is right of the field, left of it in a right-to-left language, whose window is mirrored.</extracomment>
        <translation>Wpisz nazwę pliku, z którego
chcesz wyodrębnić fragment bajtów
(możesz go wybrać przyciskiem po prawej stronie pola)</translation>
    </message>
    <message>
        <source>please enter the position where the
extraction should begin from ( 0 = first byte )</source>
        <extracomment>The start field&apos;s tooltip: the first byte to copy, counted from 0; line breaks are free.</extracomment>
        <translation>Wpisz pozycję, od której
zaczyna się kopiowanie (0 = pierwszy bajt)</translation>
    </message>
    <message>
        <source>please enter the name under which
your requested file portion should be saved ..</source>
        <extracomment>The destination field&apos;s tooltip: the new file&apos;s name; line breaks are free.</extracomment>
        <translation>Wpisz nazwę, pod którą
zostanie zapisany skopiowany fragment</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>The copy&apos;s progress bar, as a screen reader names it.</extracomment>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Error #%1 accessing %2.</source>
        <extracomment>A report, titled &quot;Problem.&quot;, when the source field is left: %1 is the system&apos;s error number, %2 the field&apos;s text. In a right-to-left language set %2 apart with U+2068 ... U+2069.</extracomment>
        <translation>Błąd nr %1 przy próbie dostępu do %2.</translation>
    </message>
    <message>
        <source>select the file of which to exctract a certain portion..</source>
        <extracomment>The title of the file dialog that picks the source (the button beside the source field).</extracomment>
        <translation>Wybierz plik, z którego ma zostać wyodrębniony fragment</translation>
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
        <translation>Nieoczekiwany błąd</translation>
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
        <translation>Nie można zapisać do %1</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Problem.</source>
        <extracomment>A report&apos;s title: the copy or the check of the source was refused. Window titles have no full stop.</extracomment>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>A report&apos;s title: the source could not be read.</extracomment>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Succeeded.</source>
        <extracomment>A report&apos;s title: the copy is complete.</extracomment>
        <translation>Zakończono pomyślnie</translation>
    </message>
    <message>
        <source>Partial success.</source>
        <extracomment>A report&apos;s title: the copy stopped before the end (the window was closed, a write fell short); its text says how many bytes were written.</extracomment>
        <translation>Zakończono częściowo</translation>
    </message>
</context>
<context>
    <name>SessionBus</name>
    <message>
        <source>the session bus did not answer; running without it, so screen readers and the taskbar&apos;s progress are not available</source>
        <extracomment>On standard error at start, after &quot;bytesnip: &quot;, when the desktop&apos;s session bus (DBUS_SESSION_BUS_ADDRESS) did not answer; the program then runs without it.</extracomment>
        <translation>magistrala sesji nie odpowiedziała; program działa bez niej, więc czytniki ekranu i postęp na pasku zadań są niedostępne</translation>
    </message>
</context>
<context>
    <name>SpinArrow</name>
    <message>
        <source>Increase</source>
        <extracomment>A number field&apos;s up arrow, as a screen reader names it.</extracomment>
        <translation>Zwiększ</translation>
    </message>
    <message>
        <source>Decrease</source>
        <extracomment>A number field&apos;s down arrow, as a screen reader names it.</extracomment>
        <translation>Zmniejsz</translation>
    </message>
</context>
</TS>
