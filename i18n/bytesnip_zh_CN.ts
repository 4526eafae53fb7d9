<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Program information</source>
        <translation>程序信息</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>网站</translation>
    </message>
    <message>
        <source>email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Bytesnip website</source>
        <translation>Bytesnip 网站</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Bytesnip will extract the specified portion
of a file and save it under its own file name.</source>
        <translation>Bytesnip 提取文件中的指定部分，
并以单独的文件名保存。</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>版本 %1.%2</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>版权所有</translation>
    </message>
    <message>
        <source>(c) 2026 The Bytesnip authors</source>
        <translation>(c) 2026 Bytesnip 作者</translation>
    </message>
</context>
<context>
    <name>ByteCopy</name>
    <message>
        <source>No destination filename entered.</source>
        <translation>未输入目标文件名。</translation>
    </message>
    <message>
        <source>Could not open source file.</source>
        <translation>无法打开源文件。</translation>
    </message>
    <message>
        <source>Source and destination are the same file.</source>
        <translation>源文件和目标文件是同一个文件。</translation>
    </message>
    <message>
        <source>Could not open destination file.</source>
        <translation>无法打开目标文件。</translation>
    </message>
    <message>
        <source>Error reading source file %1 ..</source>
        <translation>读取源文件 %1 时出错。</translation>
    </message>
    <message>
        <source>The end position lies before the start position.</source>
        <translation>结束位置在起始位置之前。</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes have been written.</source>
        <translation>
            <numerusform>已写入 %1 个字节。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Copies one piece of a file into a new file.</source>
        <translation>将文件的一部分复制到新文件中。</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The usage&apos;s name for the file argument, in capitals as the usage of other commands writes it.</extracomment>
        <translation>文件</translation>
    </message>
    <message>
        <source>The file to copy from: it fills the source field, and the end field gets its size.</source>
        <translation>要从中复制的文件：它会填入源字段，结束字段则填入其大小。</translation>
    </message>
    <message>
        <source>Only one FILE may be given.</source>
        <extracomment>FILE as the usage names the file argument.</extracomment>
        <translation>只能指定一个文件。</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>无法写入标准输出</translation>
    </message>
</context>
<context>
    <name>ConversionError</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1”不是有效的整数</translation>
    </message>
</context>
<context>
    <name>DesktopJob</name>
    <message>
        <source>Copying %1</source>
        <extracomment>The job&apos;s title in the desktop&apos;s job list; %1 is the source file&apos;s name without its folder.</extracomment>
        <translation>正在复制 %1</translation>
    </message>
    <message>
        <source>Source</source>
        <extracomment>Label of the source file&apos;s path in the desktop&apos;s job list.</extracomment>
        <translation>源文件</translation>
    </message>
    <message>
        <source>Destination</source>
        <extracomment>Label of the destination file&apos;s path in the desktop&apos;s job list.</extracomment>
        <translation>目标文件</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>The button of the notification at a long copy&apos;s end that brings Bytesnip&apos;s window back.</extracomment>
        <translation>显示</translation>
    </message>
</context>
<context>
    <name>GradientForm</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>移动(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>IoError</name>
    <message>
        <source>I/O error %1</source>
        <translation>I/O 错误 %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>文件名无效</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>打开的文件过多</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>拒绝访问文件</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>读取超出文件末尾</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>数字输入无效</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>please enter the ending position</source>
        <translation>请输入结束位置</translation>
    </message>
    <message>
        <source>Copy piece of a file:</source>
        <translation>复制文件的一部分：</translation>
    </message>
    <message>
        <source>&amp;Copy file:</source>
        <translation>源文件(&amp;S)：</translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <translation>目标文件(&amp;D)：</translation>
    </message>
    <message>
        <source>&amp;from byte:</source>
        <translation>起始字节(&amp;F)：</translation>
    </message>
    <message>
        <source>t&amp;o:</source>
        <translation>结束字节(&amp;T)：</translation>
    </message>
    <message>
        <source>start &quot;extraction&quot; ..</source>
        <translation>开始复制</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>select a file ..</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>select a file</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>a few notes about this program ..</source>
        <translation>关于本程序</translation>
    </message>
    <message>
        <source>About Bytesnip</source>
        <translation>关于 Bytesnip</translation>
    </message>
    <message>
        <source>terminate without action ..</source>
        <translation>不复制，直接退出</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>please enter the filename of which to
extract your preferred &quot;byte portion&quot; ..
(you can use the button right of the field to select)</source>
        <translation>请输入要从中提取
字节片段的文件名
（也可以使用字段右侧的按钮选择）</translation>
    </message>
    <message>
        <source>please enter the position where the
extraction should begin from ( 0 = first byte )</source>
        <translation>请输入开始复制的位置
（0 = 第一个字节）</translation>
    </message>
    <message>
        <source>please enter the name under which
your requested file portion should be saved ..</source>
        <translation>请输入保存所复制片段
时使用的文件名</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Error #%1 accessing %2.</source>
        <translation>访问 %2 时出错（错误号 %1）。</translation>
    </message>
    <message>
        <source>select the file of which to exctract a certain portion..</source>
        <translation>选择要从中提取部分内容的文件</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>%1.</source>
        <comment>the error report: a message that ends in a letter or digit, and its full stop</comment>
        <translation>%1。</translation>
    </message>
    <message>
        <source>Byte Snip</source>
        <translation>Bytesnip</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>意外错误</translation>
    </message>
</context>
<context>
    <name>RememberedNames</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>无法写入 %1</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Problem.</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Succeeded.</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Partial success.</source>
        <translation>部分成功</translation>
    </message>
</context>
<context>
    <name>SpinArrow</name>
    <message>
        <source>Increase</source>
        <translation>增加</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>减少</translation>
    </message>
</context>
</TS>
