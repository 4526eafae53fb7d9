<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Program information</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Веб-сайт</translation>
    </message>
    <message>
        <source>email</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Bytesnip website</source>
        <translation>Веб-сайт Bytesnip</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Bytesnip will extract the specified portion
of a file and save it under its own file name.</source>
        <translation>Bytesnip извлекает указанную часть файла
и сохраняет её в файл с собственным именем.</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Версия %1.%2</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Авторские права</translation>
    </message>
    <message>
        <source>(c) 2026 The Bytesnip authors</source>
        <translation>(c) 2026 Авторы Bytesnip</translation>
    </message>
</context>
<context>
    <name>ByteCopy</name>
    <message>
        <source>No destination filename entered.</source>
        <translation>Не указано имя файла назначения.</translation>
    </message>
    <message>
        <source>Could not open source file.</source>
        <translation>Не удалось открыть исходный файл.</translation>
    </message>
    <message>
        <source>Source and destination are the same file.</source>
        <translation>Источник и назначение — один и тот же файл.</translation>
    </message>
    <message>
        <source>Could not open destination file.</source>
        <translation>Не удалось открыть файл назначения.</translation>
    </message>
    <message>
        <source>Error reading source file %1 ..</source>
        <translation>Ошибка чтения исходного файла %1.</translation>
    </message>
    <message>
        <source>The end position lies before the start position.</source>
        <translation>Конечная позиция находится перед начальной.</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes have been written.</source>
        <translation>
            <numerusform>Записан %1 байт.</numerusform>
            <numerusform>Записано %1 байта.</numerusform>
            <numerusform>Записано %1 байт.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Copies one piece of a file into a new file.</source>
        <translation>Копирует часть файла в новый файл.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Показывает эту справку и завершает работу.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Показывает версию и завершает работу.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The usage&apos;s name for the file argument, in capitals as the usage of other commands writes it.</extracomment>
        <translation>ФАЙЛ</translation>
    </message>
    <message>
        <source>The file to copy from: it fills the source field, and the end field gets its size.</source>
        <translation>Файл, из которого копировать: он заносится в поле источника, а в поле конца — его размер.</translation>
    </message>
    <message>
        <source>Only one FILE may be given.</source>
        <extracomment>FILE as the usage names the file argument.</extracomment>
        <translation>Можно указать только один ФАЙЛ.</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>не удаётся записать в стандартный вывод</translation>
    </message>
</context>
<context>
    <name>ConversionError</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» не является допустимым целым числом</translation>
    </message>
</context>
<context>
    <name>DesktopJob</name>
    <message>
        <source>Copying %1</source>
        <extracomment>The job&apos;s title in the desktop&apos;s job list; %1 is the source file&apos;s name without its folder.</extracomment>
        <translation>Копирование %1</translation>
    </message>
    <message>
        <source>Source</source>
        <extracomment>Label of the source file&apos;s path in the desktop&apos;s job list.</extracomment>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Destination</source>
        <extracomment>Label of the destination file&apos;s path in the desktop&apos;s job list.</extracomment>
        <translation>Назначение</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>The button of the notification at a long copy&apos;s end that brings Bytesnip&apos;s window back.</extracomment>
        <translation>Показать</translation>
    </message>
</context>
<context>
    <name>GradientForm</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Переместить</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>IoError</name>
    <message>
        <source>I/O error %1</source>
        <translation>Ошибка ввода-вывода %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Недопустимое имя файла</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Слишком много открытых файлов</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Доступ к файлу запрещён</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Чтение за концом файла</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Диск заполнен</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Недопустимый числовой ввод</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>please enter the ending position</source>
        <translation>Введите конечную позицию</translation>
    </message>
    <message>
        <source>Copy piece of a file:</source>
        <translation>Копирование части файла:</translation>
    </message>
    <message>
        <source>&amp;Copy file:</source>
        <translation>&amp;Источник:</translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <translation>&amp;Назначение:</translation>
    </message>
    <message>
        <source>&amp;from byte:</source>
        <translation>С &amp;байта:</translation>
    </message>
    <message>
        <source>t&amp;o:</source>
        <translation>&amp;До:</translation>
    </message>
    <message>
        <source>start &quot;extraction&quot; ..</source>
        <translation>Начать копирование</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>select a file ..</source>
        <translation>Выбрать файл</translation>
    </message>
    <message>
        <source>select a file</source>
        <translation>Выбрать файл</translation>
    </message>
    <message>
        <source>a few notes about this program ..</source>
        <translation>Сведения о программе</translation>
    </message>
    <message>
        <source>About Bytesnip</source>
        <translation>О программе Bytesnip</translation>
    </message>
    <message>
        <source>terminate without action ..</source>
        <translation>Выйти без копирования</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>please enter the filename of which to
extract your preferred &quot;byte portion&quot; ..
(you can use the button right of the field to select)</source>
        <translation>Введите имя файла, из которого
нужно извлечь фрагмент байтов
(файл можно выбрать кнопкой справа от поля)</translation>
    </message>
    <message>
        <source>please enter the position where the
extraction should begin from ( 0 = first byte )</source>
        <translation>Введите позицию, с которой
начинается копирование (0 = первый байт)</translation>
    </message>
    <message>
        <source>please enter the name under which
your requested file portion should be saved ..</source>
        <translation>Введите имя, под которым
будет сохранён скопированный фрагмент</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Error #%1 accessing %2.</source>
        <translation>Ошибка № %1 при обращении к %2.</translation>
    </message>
    <message>
        <source>select the file of which to exctract a certain portion..</source>
        <translation>Выберите файл, из которого нужно извлечь часть</translation>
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
        <translation>Непредвиденная ошибка</translation>
    </message>
</context>
<context>
    <name>RememberedNames</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удаётся записать в %1</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Problem.</source>
        <translation>Проблема</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Succeeded.</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Partial success.</source>
        <translation>Выполнено частично</translation>
    </message>
</context>
<context>
    <name>SpinArrow</name>
    <message>
        <source>Increase</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Уменьшить</translation>
    </message>
</context>
</TS>
