<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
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
    <name>DesktopJob</name>
    <message>
        <source>Copying %1</source>
        <translation>Копирование %1</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Назначение</translation>
    </message>
    <message>
        <source>Show</source>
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
<context>
    <name>TForm1</name>
    <message>
        <source>please enter the ending position</source>
        <translation>Введите конечную позицию</translation>
    </message>
    <message>
        <source>Bytesnip</source>
        <translation>Bytesnip</translation>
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
        <source>0</source>
        <translation>0</translation>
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
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Program information</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Bytesnip</source>
        <translation>Bytesnip</translation>
    </message>
    <message>
        <source>Version</source>
        <comment>the numbers come from the project version</comment>
        <translation>Версия</translation>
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
</context>
</TS>
