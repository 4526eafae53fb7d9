<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Program information</source>
        <translation>מידע על התוכנה</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>אתר</translation>
    </message>
    <message>
        <source>email</source>
        <translation>דוא״ל</translation>
    </message>
    <message>
        <source>Bytesnip website</source>
        <translation>אתר Bytesnip</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>Bytesnip will extract the specified portion
of a file and save it under its own file name.</source>
        <translation>התוכנה Bytesnip מחלצת את החלק המבוקש של קובץ
ושומרת אותו בשם קובץ משלו.</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>גרסה %1.%2</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>זכויות יוצרים</translation>
    </message>
    <message>
        <source>(c) 2026 The Bytesnip authors</source>
        <translation>© 2026 מחברי Bytesnip</translation>
    </message>
</context>
<context>
    <name>ByteCopy</name>
    <message>
        <source>No destination filename entered.</source>
        <translation>לא הוזן שם לקובץ היעד.</translation>
    </message>
    <message>
        <source>Could not open source file.</source>
        <translation>לא ניתן לפתוח את קובץ המקור.</translation>
    </message>
    <message>
        <source>Source and destination are the same file.</source>
        <translation>המקור והיעד הם אותו קובץ.</translation>
    </message>
    <message>
        <source>Could not open destination file.</source>
        <translation>לא ניתן לפתוח את קובץ היעד.</translation>
    </message>
    <message>
        <source>Error reading source file %1 ..</source>
        <translation>שגיאה בקריאת קובץ המקור ⁨%1⁩.</translation>
    </message>
    <message>
        <source>The end position lies before the start position.</source>
        <translation>מיקום הסוף נמצא לפני מיקום ההתחלה.</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes have been written.</source>
        <translation>
            <numerusform>נכתב %1 בית.</numerusform>
            <numerusform>נכתבו %1 בתים.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Copies one piece of a file into a new file.</source>
        <translation>העתקת חלק מקובץ לקובץ חדש.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>הצגת עזרה זו ויציאה.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>הצגת הגרסה ויציאה.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The usage&apos;s name for the file argument, in capitals as the usage of other commands writes it.</extracomment>
        <translation>קובץ</translation>
    </message>
    <message>
        <source>The file to copy from: it fills the source field, and the end field gets its size.</source>
        <translation>הקובץ שממנו מעתיקים: הוא ממלא את שדה המקור, ושדה הסוף מקבל את גודלו.</translation>
    </message>
    <message>
        <source>Only one FILE may be given.</source>
        <extracomment>FILE as the usage names the file argument.</extracomment>
        <translation>אפשר לציין קובץ אחד בלבד.</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>לא ניתן לכתוב לפלט התקני</translation>
    </message>
</context>
<context>
    <name>ConversionError</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&quot;%1&quot; אינו מספר שלם תקין</translation>
    </message>
</context>
<context>
    <name>DesktopJob</name>
    <message>
        <source>Copying %1</source>
        <extracomment>The job&apos;s title in the desktop&apos;s job list; %1 is the source file&apos;s name without its folder.</extracomment>
        <translation>העתקת ⁨%1⁩</translation>
    </message>
    <message>
        <source>Source</source>
        <extracomment>Label of the source file&apos;s path in the desktop&apos;s job list.</extracomment>
        <translation>מקור</translation>
    </message>
    <message>
        <source>Destination</source>
        <extracomment>Label of the destination file&apos;s path in the desktop&apos;s job list.</extracomment>
        <translation>יעד</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>The button of the notification at a long copy&apos;s end that brings Bytesnip&apos;s window back.</extracomment>
        <translation>הצגה</translation>
    </message>
</context>
<context>
    <name>GradientForm</name>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>ה&amp;זזה</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;סגירה</translation>
    </message>
</context>
<context>
    <name>IoError</name>
    <message>
        <source>I/O error %1</source>
        <translation>שגיאת קלט/פלט %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>הקובץ לא נמצא</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>שם קובץ לא תקין</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>יותר מדי קבצים פתוחים</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>הגישה לקובץ נדחתה</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>קריאה מעבר לסוף הקובץ</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>הדיסק מלא</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>קלט מספרי לא תקין</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>please enter the ending position</source>
        <translation>יש להזין את מיקום הסוף</translation>
    </message>
    <message>
        <source>Copy piece of a file:</source>
        <translation>העתקת חלק מקובץ:</translation>
    </message>
    <message>
        <source>&amp;Copy file:</source>
        <translation>&amp;מקור:</translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <translation>&amp;יעד:</translation>
    </message>
    <message>
        <source>&amp;from byte:</source>
        <translation>&amp;החל מבית:</translation>
    </message>
    <message>
        <source>t&amp;o:</source>
        <translation>&amp;עד:</translation>
    </message>
    <message>
        <source>start &quot;extraction&quot; ..</source>
        <translation>התחלת ההעתקה</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>select a file ..</source>
        <translation>בחירת קובץ</translation>
    </message>
    <message>
        <source>select a file</source>
        <translation>בחירת קובץ</translation>
    </message>
    <message>
        <source>a few notes about this program ..</source>
        <translation>מידע על התוכנה</translation>
    </message>
    <message>
        <source>About Bytesnip</source>
        <translation>אודות Bytesnip</translation>
    </message>
    <message>
        <source>terminate without action ..</source>
        <translation>יציאה ללא העתקה</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>please enter the filename of which to
extract your preferred &quot;byte portion&quot; ..
(you can use the button right of the field to select)</source>
        <translation>יש להזין את שם הקובץ שממנו
יחולץ קטע הבתים
(אפשר לבחור אותו בכפתור שמשמאל לשדה)</translation>
    </message>
    <message>
        <source>please enter the position where the
extraction should begin from ( 0 = first byte )</source>
        <translation>יש להזין את המיקום שממנו
מתחילה ההעתקה (0 = הבית הראשון)</translation>
    </message>
    <message>
        <source>please enter the name under which
your requested file portion should be saved ..</source>
        <translation>יש להזין את השם שתחתיו
יישמר החלק המועתק</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>התקדמות</translation>
    </message>
    <message>
        <source>Error #%1 accessing %2.</source>
        <translation>שגיאה מס׳ %1 בגישה אל ⁨%2⁩.</translation>
    </message>
    <message>
        <source>select the file of which to exctract a certain portion..</source>
        <translation>בחירת הקובץ שממנו יחולץ חלק</translation>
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
        <translation>שגיאה לא צפויה</translation>
    </message>
</context>
<context>
    <name>RememberedNames</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>לא ניתן לכתוב אל ⁨%1⁩</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Problem.</source>
        <translation>בעיה</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>Succeeded.</source>
        <translation>הצלחה</translation>
    </message>
    <message>
        <source>Partial success.</source>
        <translation>הצלחה חלקית</translation>
    </message>
</context>
<context>
    <name>SpinArrow</name>
    <message>
        <source>Increase</source>
        <translation>הגדלה</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>הקטנה</translation>
    </message>
</context>
</TS>
