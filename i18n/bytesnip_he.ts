<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL" sourcelanguage="en">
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
    <name>DesktopJob</name>
    <message>
        <source>Copying %1</source>
        <translation>העתקת %1</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>מקור</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>יעד</translation>
    </message>
    <message>
        <source>Show</source>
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
<context>
    <name>TForm1</name>
    <message>
        <source>please enter the ending position</source>
        <translation>יש להזין את מיקום הסוף</translation>
    </message>
    <message>
        <source>Bytesnip</source>
        <translation>Bytesnip</translation>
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
        <source>0</source>
        <translation>0</translation>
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
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Program information</source>
        <translation>מידע על התוכנה</translation>
    </message>
    <message>
        <source>Bytesnip</source>
        <translation>Bytesnip</translation>
    </message>
    <message>
        <source>Version</source>
        <comment>the numbers come from the project version</comment>
        <translation>גרסה</translation>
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
</context>
</TS>
