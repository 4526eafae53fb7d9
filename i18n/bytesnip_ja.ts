<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Program information</source>
        <translation>プログラム情報</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>ウェブサイト</translation>
    </message>
    <message>
        <source>email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Bytesnip website</source>
        <translation>Bytesnip のウェブサイト</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Bytesnip will extract the specified portion
of a file and save it under its own file name.</source>
        <translation>Bytesnip はファイルの指定した部分を取り出し、
別の名前のファイルとして保存します。</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>バージョン %1.%2</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>著作権</translation>
    </message>
    <message>
        <source>(c) 2026 The Bytesnip authors</source>
        <translation>(c) 2026 Bytesnip の作者</translation>
    </message>
</context>
<context>
    <name>ByteCopy</name>
    <message>
        <source>No destination filename entered.</source>
        <translation>コピー先のファイル名が入力されていません。</translation>
    </message>
    <message>
        <source>Could not open source file.</source>
        <translation>コピー元のファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>Source and destination are the same file.</source>
        <translation>コピー元とコピー先が同じファイルです。</translation>
    </message>
    <message>
        <source>Could not open destination file.</source>
        <translation>コピー先のファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>Error reading source file %1 ..</source>
        <translation>コピー元のファイル %1 の読み込み中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>The end position lies before the start position.</source>
        <translation>終了位置が開始位置より前にあります。</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes have been written.</source>
        <translation>
            <numerusform>%1 バイトを書き込みました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Copies one piece of a file into a new file.</source>
        <translation>ファイルの一部を新しいファイルにコピーします。</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The usage&apos;s name for the file argument, in capitals as the usage of other commands writes it.</extracomment>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>The file to copy from: it fills the source field, and the end field gets its size.</source>
        <translation>コピー元のファイル。コピー元の欄に入り、終了の欄にはそのサイズが入ります。</translation>
    </message>
    <message>
        <source>Only one FILE may be given.</source>
        <extracomment>FILE as the usage names the file argument.</extracomment>
        <translation>ファイルは 1 つだけ指定できます。</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>標準出力に書き込めません</translation>
    </message>
</context>
<context>
    <name>ConversionError</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>「%1」は有効な整数ではありません</translation>
    </message>
</context>
<context>
    <name>DesktopJob</name>
    <message>
        <source>Copying %1</source>
        <extracomment>The job&apos;s title in the desktop&apos;s job list; %1 is the source file&apos;s name without its folder.</extracomment>
        <translation>%1 をコピー中</translation>
    </message>
    <message>
        <source>Source</source>
        <extracomment>Label of the source file&apos;s path in the desktop&apos;s job list.</extracomment>
        <translation>コピー元</translation>
    </message>
    <message>
        <source>Destination</source>
        <extracomment>Label of the destination file&apos;s path in the desktop&apos;s job list.</extracomment>
        <translation>コピー先</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>The button of the notification at a long copy&apos;s end that brings Bytesnip&apos;s window back.</extracomment>
        <translation>表示</translation>
    </message>
</context>
<context>
    <name>GradientForm</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>移動(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
</context>
<context>
    <name>IoError</name>
    <message>
        <source>I/O error %1</source>
        <translation>I/O エラー %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>ファイル名が無効です</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>ファイルへのアクセスが拒否されました</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>ファイルの終わりを越えて読み込みました</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>数値の入力が無効です</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>please enter the ending position</source>
        <translation>終了位置を入力してください</translation>
    </message>
    <message>
        <source>Copy piece of a file:</source>
        <translation>ファイルの一部をコピー:</translation>
    </message>
    <message>
        <source>&amp;Copy file:</source>
        <translation>コピー元(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <translation>コピー先(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;from byte:</source>
        <translation>開始バイト(&amp;F):</translation>
    </message>
    <message>
        <source>t&amp;o:</source>
        <translation>終了バイト(&amp;T):</translation>
    </message>
    <message>
        <source>start &quot;extraction&quot; ..</source>
        <translation>コピーを開始します</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>select a file ..</source>
        <translation>ファイルを選択します</translation>
    </message>
    <message>
        <source>select a file</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>a few notes about this program ..</source>
        <translation>このプログラムについて</translation>
    </message>
    <message>
        <source>About Bytesnip</source>
        <translation>Bytesnip について</translation>
    </message>
    <message>
        <source>terminate without action ..</source>
        <translation>コピーせずに終了します</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>please enter the filename of which to
extract your preferred &quot;byte portion&quot; ..
(you can use the button right of the field to select)</source>
        <translation>バイト範囲を取り出す
ファイルの名前を入力してください
（欄の右のボタンで選択することもできます）</translation>
    </message>
    <message>
        <source>please enter the position where the
extraction should begin from ( 0 = first byte )</source>
        <translation>コピーを開始する位置を入力してください
（0 = 先頭のバイト）</translation>
    </message>
    <message>
        <source>please enter the name under which
your requested file portion should be saved ..</source>
        <translation>コピーした部分を保存する
ファイルの名前を入力してください</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Error #%1 accessing %2.</source>
        <translation>%2 へのアクセス中にエラー #%1 が発生しました。</translation>
    </message>
    <message>
        <source>select the file of which to exctract a certain portion..</source>
        <translation>一部を取り出すファイルを選択</translation>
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
        <translation>予期しないエラー</translation>
    </message>
</context>
<context>
    <name>RememberedNames</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Problem.</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Succeeded.</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Partial success.</source>
        <translation>一部成功</translation>
    </message>
</context>
<context>
    <name>SpinArrow</name>
    <message>
        <source>Increase</source>
        <translation>増やす</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>減らす</translation>
    </message>
</context>
</TS>
