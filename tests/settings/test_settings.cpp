// The remembered names: which settings file, and what a start reads and a
// close writes in it.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "childrun.h"
#include "core/errors.h"
#include "settings/rememberednames.h"
#include "settingsfixture.h"
#include "tests/common/testfiles.h"

using testfiles::writeFile;

// Checks how two remembered names get from one run of the program to the next: which settings path
// belongs to a program path, whether the file beside the program or the per-user file is used, and
// which bytes a save leaves behind. Rows filled in by a _data method are fetched by the method of
// the same name, and the file tests each work in a fresh Sandbox. fileAfterSave and lineEnds share
// checkSave, which reads, saves, compares bytes and saves again. perUserStore does its reading and
// saving in a child process, because it changes the environment and gives up root. Paths and names
// stay QByteArray, since file names are bytes.
class TestSettings : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds the private slots by name and calls the one ending in _data first to fill the
    // table, so both halves of a pair have to be renamed together.
    void settingsPath_data();
    void settingsPath();
    void settingsPathOfRunningProgram();

    void roundTrip_data();
    void roundTrip();
    void fileText_data();
    void fileText();
    void readFile_data();
    void readFile();
    void runsInARow();
    void otherContentKept();

    void fileAfterSave_data();
    void fileAfterSave();
    void lineEnds_data();
    void lineEnds();
    void largeFile();

    void installedForEveryone_data();
    void installedForEveryone();
    void perUserStore_data();
    void perUserStore();
};

void TestSettings::settingsPath_data()
{
    // A row streams its values in the order of these columns and with exactly these types; QFETCH
    // then finds them by column name, so the local variables in settingsPath must be spelled the
    // same.
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QByteArray>("ini");

    // clang-format off
    QTest::newRow("no extension") << QByteArray("/opt/x/bytesnip") << QByteArray("/opt/x/bytesnip.ini");
    // The part from the last dot of the file name on is swapped: "app.exe" loses ".exe" and gains
    // ".ini".
    QTest::newRow("extension replaced") << QByteArray("/opt/x/app.exe") << QByteArray("/opt/x/app.ini");
    // The search for the dot has to stop at the last slash. Cutting at the last dot of the whole
    // path would give "/opt/my.ini".
    QTest::newRow("dot in a folder name") << QByteArray("/opt/my.tools/app") << QByteArray("/opt/my.tools/app.ini");
    // One extension goes, not both: "app.old.exe" becomes "app.old.ini".
    QTest::newRow("two extensions") << QByteArray("/opt/x/app.old.exe") << QByteArray("/opt/x/app.old.ini");
    // A dot with nothing after it counts as an extension too, so the result is "app.ini" and not
    // "app..ini".
    QTest::newRow("trailing dot") << QByteArray("/opt/x/app.") << QByteArray("/opt/x/app.ini");
    // A leading dot makes a hidden name, not an extension: the settings file
    // keeps the program's name instead of becoming a bare ".ini".
    QTest::newRow("hidden name") << QByteArray("/opt/x/.app") << QByteArray("/opt/x/.app.ini");
    // Only the leading dot is exempt; the second one starts an extension as usual, so ".app.exe"
    // becomes ".app.ini".
    QTest::newRow("hidden name with extension") << QByteArray("/opt/x/.app.exe") << QByteArray("/opt/x/.app.ini");
    // Without a slash the whole path is the file name, and the result stays relative.
    QTest::newRow("no folder") << QByteArray("bytesnip") << QByteArray("bytesnip.ini");
    // The settings file must never be the program file itself.
    QTest::newRow("program named .ini") << QByteArray("/opt/x/app.ini") << QByteArray("/opt/x/app.ini.ini");
    QTest::newRow("non-ASCII") << QByteArray("/opt/Größe/ǽpp.bin") << QByteArray("/opt/Größe/ǽpp.ini");
    // Folder and file names are bytes; they need not be UTF-8.
    QTest::newRow("not UTF-8") << QByteArray("/opt/caf\xe9/b\xff.x") << QByteArray("/opt/caf\xe9/b\xff.ini");
    // clang-format on
}

void TestSettings::settingsPath()
{
    QFETCH(QByteArray, program);
    QFETCH(QByteArray, ini);
    QCOMPARE(settingsFilePath(program), ini);
}

void TestSettings::settingsPathOfRunningProgram()
{
    // The running program is this test binary, so the expected name holds only while the
    // executable is called test_settings. encodeName turns the QString into file system bytes, the
    // form settingsFilePath returns.
    QCOMPARE(settingsFilePath(programFilePath()),
             QFile::encodeName(QCoreApplication::applicationDirPath() + "/test_settings.ini"));
}

void TestSettings::roundTrip_data()
{
    QTest::addColumn<RememberedNames>("names");

    // Each step adds 11 bytes, and the digit is the last one of the current length, so
    // neighbouring parts differ: 5, 6, 7 and so on. From 5 bytes it takes 273 steps to pass 3000,
    // ending at 3008.
    QByteArray longName("/tmp/");
    while (longName.size() < 3000) longName += "long-name" + QByteArray::number(longName.size() % 10) + '/';
    // Cuts the 3008 bytes to exactly 3000, in the middle of a path part.
    longName.truncate(3000);

    // clang-format off
    QTest::newRow("plain") << RememberedNames{"/home/user/in.bin", "/home/user/out.bin"};
    // Bare values lose the blanks at their ends when read, so these names survive only if the save
    // puts quotes around them.
    QTest::newRow("blanks") << RememberedNames{"  /tmp/a b.bin  ", " x "};
    // Without quotes both names would come back empty.
    QTest::newRow("only blanks") << RememberedNames{"   ", " "};
    // The first '=' of a line ends the key, and later ones belong to the name. A ';' at the start
    // of a value does not begin a comment.
    QTest::newRow("equals and semicolon") << RememberedNames{"/tmp/a=b;c.bin", ";/tmp/x=y"};
    // The reader strips one outer pair of quotes, so a name that has such a pair itself needs a
    // second one in the file. The other name has no matching pair and can stand bare.
    QTest::newRow("quotes") << RememberedNames{"\"/tmp/quoted.bin\"", "it's \"half"};
    QTest::newRow("hash") << RememberedNames{"#/tmp/hash.bin", "/tmp/a#b"};
    // The names hold single and double backslashes once the C++ literals are read; they must come
    // back in the same number, as the file knows no escapes.
    QTest::newRow("backslashes") << RememberedNames{"C:\\Temp\\x.bin", "\\\\server\\share\\"};
    // In the INI format of QSettings an unquoted comma makes a list and a leading '@' marks an
    // encoded value. Here both are ordinary bytes of a name.
    QTest::newRow("comma and at") << RememberedNames{"/tmp/a,b.bin", "@Variant(x)"};
    // The first value looks like a header but follows "FromName=" on its line, so it opens no
    // section. The second gives the line "ToName=ToName=/evil", of which only the first '='
    // splits.
    QTest::newRow("section and key look-alikes") << RememberedNames{"[Setup]", "ToName=/evil"};
    // A name with a line break is not written at all: see fileAfterSave.
    QTest::newRow("tab") << RememberedNames{"tab\there", "\t"};
    QTest::newRow("non-ASCII") << RememberedNames{"/tmp/Grüße/данные ✓ 日本.bin", "€"};
    // File names are bytes: a Latin-1 name from an old disk, a cut UTF-8 sequence.
    QTest::newRow("not UTF-8") << RememberedNames{"/tmp/caf\xe9.bin", "/x\xc3"};
    // The first three bytes have the UTF-8 pattern of the lone surrogate U+DCE9, which some
    // decoders use to stand for the byte 0xE9. They must come back as three bytes, not as that
    // one.
    QTest::newRow("bytes that read as escapes") << RememberedNames{"\xed\xb3\xa9\xff\xfe", "\x80"};
    // The second name is one byte longer, 3001. A fixed line or value buffer below that size would
    // cut one of them.
    QTest::newRow("3000 characters") << RememberedNames{longName, longName + "x"};
    QTest::newRow("empty") << RememberedNames{"", ""};
    // clang-format on
}

void TestSettings::roundTrip()
{
    QFETCH(RememberedNames, names);
    Sandbox box;
    // Nothing but the file carries the names from this write to the read below.
    writeNames(box.iniBytes(), names);
    QCOMPARE(readInNextRun(box.ini), names);
}

// roundTrip would pass with any encoding that can be undone. These rows fix the bytes themselves:
// no blanks around '=', "\n" after each line, and non-ASCII text as plain UTF-8.
void TestSettings::fileText_data()
{
    QTest::addColumn<RememberedNames>("names");
    QTest::addColumn<QByteArray>("text");

    // clang-format off
    QTest::newRow("plain") << RememberedNames{"/home/user/in.bin", "/home/user/out.bin"} << QByteArray("[Setup]\nFromName=/home/user/in.bin\nToName=/home/user/out.bin\n");
    // An empty name is saved as a key without a value, which replaces an older name instead of
    // leaving it in force.
    QTest::newRow("empty names keep their keys") << RememberedNames{"", ""} << QByteArray("[Setup]\nFromName=\nToName=\n");
    QTest::newRow("non-ASCII stays readable") << RememberedNames{"/tmp/Grüße ✓ 日本.bin", "€"} << QString("[Setup]\nFromName=/tmp/Grüße ✓ 日本.bin\nToName=€\n").toUtf8();
    // clang-format on
}

void TestSettings::fileText()
{
    QFETCH(RememberedNames, names);
    QFETCH(QByteArray, text);
    Sandbox box;
    writeNames(box.iniBytes(), names);
    QCOMPARE(testfiles::readFile(box.ini), text);
}

void TestSettings::readFile_data()
{
    QTest::addColumn<QByteArray>("content");  // null: no file
    QTest::addColumn<RememberedNames>("names");

    // clang-format off
    QTest::newRow("no file") << QByteArray() << RememberedNames{};
    // QByteArray("") is empty but not null, so readFile creates a file of zero bytes here, while
    // the row above creates none.
    QTest::newRow("empty file") << QByteArray("") << RememberedNames{};
    // Keys of the right name count only inside the section Setup.
    QTest::newRow("no section Setup") << QByteArray("[Other]\nFromName=/x\nToName=/y\n") << RememberedNames{};
    // Each key is looked up on its own: a missing one reads as an empty name and does not spoil
    // the other.
    QTest::newRow("no FromName") << QByteArray("[Setup]\nToName=/y\n") << RememberedNames{"", "/y"};
    QTest::newRow("no ToName") << QByteArray("[Setup]\nFromName=/x\n") << RememberedNames{"/x", ""};
    // Section and key names match without regard to case, as the profile functions have it.
    QTest::newRow("section in other case") << QByteArray("[setup]\nfromname=/x\n") << RememberedNames{"/x", ""};
    // The CR belongs to the line end; taken as part of the value it would make the name "/x\r".
    QTest::newRow("CRLF line ends") << QByteArray("[Setup]\r\nFromName=/x\r\nToName=/y\r\n") << RememberedNames{"/x", "/y"};
    QTest::newRow("unquoted comma") << QByteArray("[Setup]\nFromName=/tmp/a,b.bin\nToName=/y\n") << RememberedNames{"/tmp/a,b.bin", "/y"};
    // "[Setup" lacks its closing bracket and is no header. It is passed over, and the proper
    // header after it is still found.
    QTest::newRow("malformed line") << QByteArray("[Setup\n[Setup]\nFromName=/x\n") << RememberedNames{"/x", ""};
    // clang-format on
}

void TestSettings::readFile()
{
    QFETCH(QByteArray, content);
    QFETCH(RememberedNames, names);
    Sandbox box;
    if (!content.isNull()) writeFile(box.ini, content);
    QCOMPARE(readInNextRun(box.ini), names);
    // Reading must leave the folder as it was: no settings file created where there was none, and
    // no helper file beside an existing one.
    QCOMPARE(listing(box.prog), content.isNull() ? QStringList() : QStringList{"bytesnip.ini"});
}

void TestSettings::runsInARow()
{
    Sandbox box;
    const RememberedNames first{"/tmp/first.bin", "/tmp/first.out"};
    const RememberedNames second{"/tmp/second.bin", ""};

    // The result holds a value only when the save failed, so the '!' asks for a save without an
    // error.
    QVERIFY(!writeInNextRun(box.ini, first, Privileges::Keep));
    QCOMPARE(readInNextRun(box.ini), first);
    // The second run saves an empty ToName. It has to clear "/tmp/first.out", not leave it for the
    // next start.
    QVERIFY(!writeInNextRun(box.ini, second, Privileges::Keep));
    QCOMPARE(readInNextRun(box.ini), second);
}

void TestSettings::otherContentKept()
{
    Sandbox box;
    // Two sections match Setup without regard to case, and the save works on the first. FromName
    // is changed in place, the missing ToName goes after the section's last line that is not
    // blank, and the lower-case section keeps its bytes.
    writeFile(box.ini, "[Other]\nx=1\n\n[Setup]\nExtra=keep me\nFromName=/old\n\n[setup]\nfromname=lower\n");
    writeNames(box.iniBytes(), {"/new", "/out"});

    QCOMPARE(testfiles::readFile(box.ini),
             QByteArray("[Other]\nx=1\n\n[Setup]\nExtra=keep me\nFromName=/new\nToName=/out\n\n"
                        "[setup]\nfromname=lower\n"));
    // Reading must pick the same section as writing, or this would give "lower".
    QCOMPARE(readInNextRun(box.ini), (RememberedNames{"/new", "/out"}));
}

namespace {

// One line of random bytes, any but the line ends, that is no section header.
QByteArray noise(int size, quint32 seed)
{
    // A fixed seed gives the same bytes in every run, so a failure can be repeated.
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char& c : bytes) {
        // The bound is exclusive: values run from 0 to 255, so NUL, '=', quotes and bytes that are
        // not UTF-8 can all turn up.
        c = char(random.bounded(256));
        if (c == '\n' || c == '\r') c = '\0';
    }
    // With 'x' in front, the line can be neither a header nor one of the two keys, even if '[' or
    // '=' follows further on. This needs a size of at least 1.
    bytes[0] = 'x';
    return bytes;
}

}  // namespace

void TestSettings::fileAfterSave_data()
{
    QTest::addColumn<QByteArray>("content");  // null: no file
    QTest::addColumn<RememberedNames>("read");
    QTest::addColumn<RememberedNames>("saved");
    QTest::addColumn<QByteArray>("after");

    const RememberedNames cd{"/c", "/d"};
    // The complete file when nothing but the two saved names is in it. Rows with other content
    // append it or spell out their own result.
    const QByteArray setupCd("[Setup]\nFromName=/c\nToName=/d\n");

    // clang-format off
    QTest::newRow("no file") << QByteArray() << RememberedNames{} << cd << setupCd;
    QTest::newRow("normal") << QByteArray("[Setup]\nFromName=/a\nToName=/b\n") << RememberedNames{"/a", "/b"} << cd << setupCd;
    // The file's own spelling of section and keys stays.
    QTest::newRow("mixed case") << QByteArray("[SETUP]\nfromname=/a\nTONAME=/b\n") << RememberedNames{"/a", "/b"} << cd << QByteArray("[SETUP]\nfromname=/c\nTONAME=/d\n");
    // A matching outer pair of double or single quotes is dropped on reading, and blanks inside it
    // are kept. On saving, " /d " gets quotes because its end blanks would be trimmed, while "/c"
    // needs none.
    QTest::newRow("quoted values") << QByteArray("[Setup]\nFromName=\"  /a b  \"\nToName='/q'\n") << RememberedNames{"  /a b  ", "/q"} << RememberedNames{"/c", " /d "} << QByteArray("[Setup]\nFromName=/c\nToName=\" /d \"\n");
    // An opening quote without a partner is part of the name, and of "/b"c" only the outer pair
    // goes. Saving "q" with its own quotes therefore writes a second pair; a lone ' is no pair and
    // stays bare.
    QTest::newRow("quotes kept inside") << QByteArray("[Setup]\nFromName=\"/a\nToName=\"/b\"c\"\n") << RememberedNames{"\"/a", "/b\"c"} << RememberedNames{"\"q\"", "'"} << QByteArray("[Setup]\nFromName=\"\"q\"\"\nToName='\n");
    // A save replaces everything after the '=', old blanks included, and leaves what stands before
    // it: "  FromName  =" keeps its spacing. Tabs around a value are trimmed like spaces.
    QTest::newRow("blanks around") << QByteArray("[Setup]\n  FromName  =   /a b   \nToName=\t/b\t\n") << RememberedNames{"/a b", "/b"} << cd << QByteArray("[Setup]\n  FromName  =/c\nToName=/d\n");
    QTest::newRow("equals, semicolon, hash") << QByteArray("[Setup]\nFromName=/a=b;c#d\nToName=;x # y\n") << RememberedNames{"/a=b;c#d", ";x # y"} << RememberedNames{"#/x=1;", "a=b"} << QByteArray("[Setup]\nFromName=#/x=1;\nToName=a=b\n");
    QTest::newRow("non-ASCII") << QString("[Setup]\nFromName=/tmp/Grüße ✓\nToName=/日本\n").toUtf8() << RememberedNames{"/tmp/Grüße ✓", "/日本"} << RememberedNames{"/данные", "€"} << QString("[Setup]\nFromName=/данные\nToName=€\n").toUtf8();
    // The bytes \0 and \n in these values are a backslash and a character, not a NUL or a line
    // break, both when read and when saved.
    QTest::newRow("no escapes") << QByteArray("[Setup]\nFromName=/a\\0.bak\nToName=C:\\\\x\\n\n") << RememberedNames{"/a\\0.bak", "C:\\\\x\\n"} << RememberedNames{"\\x", "/d"} << QByteArray("[Setup]\nFromName=\\x\nToName=/d\n");
    // FromName under [Other] is ignored. "no equals" holds no key but is not blank, so the new
    // ToName line goes after it and before the two blank lines that set off [Last].
    QTest::newRow("comments and other sections") << QByteArray("; comment\n[Other]\nFromName=/no\n\n[Setup]\n# note\nFromName=/a\nno equals\n\n\n[Last]\nk=v\n") << RememberedNames{"/a", ""} << cd << QByteArray( "; comment\n[Other]\nFromName=/no\n\n[Setup]\n# note\nFromName=/c\nno equals\nToName=/d\n\n\n" "[Last]\nk=v\n");
    QTest::newRow("CRLF") << QByteArray("[Setup]\r\nFromName=/a\r\n[Other]\r\nx=1\r\n") << RememberedNames{"/a", ""} << cd << QByteArray("[Setup]\r\nFromName=/c\r\nToName=/d\r\n[Other]\r\nx=1\r\n");
    // "x=1" has no line end, so it is given one before the new section is appended. All added line
    // ends follow the file's first, "\r\n".
    QTest::newRow("CRLF, new section") << QByteArray("[Other]\r\nx=1") << RememberedNames{} << cd << QByteArray("[Other]\r\nx=1\r\n[Setup]\r\nFromName=/c\r\nToName=/d\r\n");
    // The last line needs its line end before a key can follow, or the two would run together as
    // "FromName=/cToName=/d".
    QTest::newRow("last line without line end") << QByteArray("[Setup]\nFromName=/a") << RememberedNames{"/a", ""} << cd << setupCd;
    // The missing ToName is not looked for in the second section: it reads as empty, not "/y", and
    // is added to the first section.
    QTest::newRow("first section counts") << QByteArray("[Setup]\nFromName=/a\n[setup]\nFromName=/x\nToName=/y\n") << RememberedNames{"/a", ""} << cd << QByteArray( "[Setup]\nFromName=/c\nToName=/d\n[setup]\nFromName=/x\n" "ToName=/y\n");
    // The mark in front must not hide the header, or the names would read as empty and the save
    // would append a second Setup section. Its three bytes stay in place.
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF[Setup]\nFromName=/a\n") << RememberedNames{"/a", ""} << cd << QByteArray("\xEF\xBB\xBF[Setup]\nFromName=/c\nToName=/d\n");
    QTest::newRow("broken lines") << QByteArray("[Setup\n=\nFromName\n[Setup]\nFromName=/a\n") << RememberedNames{"/a", ""} << cd << QByteArray("[Setup\n=\nFromName\n[Setup]\nFromName=/c\nToName=/d\n");
    const QByteArray junk = noise(3000, 11);
    // The content has no line end to copy, so "\n" is used, first to close the random line and
    // then for the new section.
    QTest::newRow("random bytes") << junk << RememberedNames{} << cd << junk + "\n" + setupCd;
    const QByteArray junk2 = noise(500, 12);
    // The random line after FromName is not blank, so it counts as content of the section and
    // ToName is added behind it.
    QTest::newRow("random lines in the section") << QByteArray("[Setup]\n" + junk + "\nFromName=/a\n" + junk2 + "\n") << RememberedNames{"/a", ""} << cd << QByteArray("[Setup]\n" + junk + "\nFromName=/c\n" + junk2 + "\nToName=/d\n");
    // A file written on another system in a legacy code page: its names are file names all the same.
    QTest::newRow("value not UTF-8") << QByteArray("[Setup]\nFromName=/caf\xe9\nToName=/b\xc3\n") << RememberedNames{"/caf\xe9", "/b\xc3"} << cd << setupCd;
    // The value with the NUL reads as an empty name, not as "/a", and the other key is unaffected.
    // The save then replaces the whole line, including what follows the NUL. The content is joined
    // with '+' because a plain literal would end at the NUL.
    QTest::newRow("value with a NUL") << QByteArray("[Setup]\nFromName=/a") + '\0' + ".bak\nToName=/b\n" << RememberedNames{"", "/b"} << cd << setupCd;
    // A name that cannot be one line keeps its key's old value; the other is written.
    QTest::newRow("name with a line break") << QByteArray("[Setup]\nFromName=/old\nToName=/b\n") << RememberedNames{"/old", "/b"} << RememberedNames{"/a\nToName=/evil", "/d"} << QByteArray("[Setup]\nFromName=/old\nToName=/d\n");
    // Neither name can be written, yet the save reports no error and leaves a file of zero bytes.
    // The length 4 is passed because QByteArray would otherwise stop at the NUL.
    QTest::newRow("names with CR and NUL") << QByteArray() << RememberedNames{} << RememberedNames{"/a\r", QByteArray("/b\0c", 4)} << QByteArray("");
    QTest::newRow("name not UTF-8") << QByteArray() << RememberedNames{} << RememberedNames{"/caf\xe9.bin", "/d"} << QByteArray("[Setup]\nFromName=/caf\xe9.bin\nToName=/d\n");
    // clang-format on
}

namespace {

// A start reads `read` from a settings file holding content (null: none), and
// its close saving `saved` leaves exactly `after`; the next close saving the
// same names again changes nothing.
void checkSave(const QByteArray& content, const RememberedNames& read, const RememberedNames& saved,
               const QByteArray& after)
{
    // A failed QCOMPARE returns from this helper alone, not from the test slot, so callers should
    // do nothing after calling it.
    Sandbox box;
    if (!content.isNull()) writeFile(box.ini, content);

    // The read comes before the first save, which replaces the content it is checked against.
    QCOMPARE(readInNextRun(box.ini), read);
    // std::nullopt means that no error came back from the save.
    QCOMPARE(writeInNextRun(box.ini, saved, Privileges::Keep), std::nullopt);
    QCOMPARE(testfiles::readFile(box.ini), after);
    // The save must leave no temporary file beside the settings file.
    QCOMPARE(listing(box.prog), QStringList{"bytesnip.ini"});
    // Saving the same names again would show a key added twice, quotes piling up or blank lines
    // growing.
    QCOMPARE(writeInNextRun(box.ini, saved, Privileges::Keep), std::nullopt);
    QCOMPARE(testfiles::readFile(box.ini), after);
}

}  // namespace

void TestSettings::fileAfterSave()
{
    QFETCH(QByteArray, content);
    QFETCH(RememberedNames, read);
    QFETCH(RememberedNames, saved);
    QFETCH(QByteArray, after);
    checkSave(content, read, saved, after);
}

void TestSettings::lineEnds_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<RememberedNames>("read");
    QTest::addColumn<QByteArray>("after");  // once "/c" and "/d" are saved

    // A lone CR ends a line as "\r\n" and "\n" do (old Mac editors, some
    // generators, a CRLF file cut after its last CR); new lines take the
    // file's first line end.
    // clang-format off
    QTest::newRow("lone CR") << QByteArray("[Setup]\rFromName=/mac/a\rToName=/mac/b\r") << RememberedNames{"/mac/a", "/mac/b"} << QByteArray("[Setup]\rFromName=/c\rToName=/d\r");
    // The new line goes to the end of the section, before [Other], and ends in CR as the rest of
    // the file does.
    QTest::newRow("lone CR, key added") << QByteArray("[Setup]\rFromName=/a\r[Other]\rx=1\r") << RememberedNames{"/a", ""} << QByteArray("[Setup]\rFromName=/c\rToName=/d\r[Other]\rx=1\r");
    QTest::newRow("lone CR, section added") << QByteArray("[Other]\rx=1") << RememberedNames{} << QByteArray("[Other]\rx=1\r[Setup]\rFromName=/c\rToName=/d\r");
    QTest::newRow("lone CR, last line without line end") << QByteArray("[Setup]\rFromName=/a") << RememberedNames{"/a", ""} << QByteArray("[Setup]\rFromName=/c\rToName=/d\r");
    // Two CRs in a row are a line end and a blank line. ToName goes straight after FromName, and
    // the blank line stays behind it.
    QTest::newRow("lone CR, blank lines") << QByteArray("\r\r[Setup]\r\rFromName=/a\r\r") << RememberedNames{"/a", ""} << QByteArray("\r\r[Setup]\r\rFromName=/c\rToName=/d\r\r");
    QTest::newRow("lone CR, byte-order mark") << QByteArray("\xEF\xBB\xBF[Setup]\rFromName=/a\rToName=/b\r") << RememberedNames{"/a", "/b"} << QByteArray("\xEF\xBB\xBF[Setup]\rFromName=/c\rToName=/d\r");
    // An existing line keeps its own line end when its value changes, so the last line still ends
    // in the bare CR.
    QTest::newRow("CRLF cut after its last CR") << QByteArray("[Setup]\r\nFromName=/a\r\nToName=/b\r") << RememberedNames{"/a", "/b"} << QByteArray("[Setup]\r\nFromName=/c\r\nToName=/d\r");
    // Both rules meet here: the changed FromName line keeps its CR, while the added ToName line
    // takes "\r\n" from the first line.
    QTest::newRow("CRLF cut, key added") << QByteArray("[Setup]\r\nFromName=/a\r") << RememberedNames{"/a", ""} << QByteArray("[Setup]\r\nFromName=/c\rToName=/d\r\n");
    QTest::newRow("CRLF cut, section added") << QByteArray("[Other]\r\nx=1\r") << RememberedNames{} << QByteArray("[Other]\r\nx=1\r[Setup]\r\nFromName=/c\r\nToName=/d\r\n");
    QTest::newRow("LF, last line ends in CR") << QByteArray("[Setup]\nFromName=/a\nToName=/b\r") << RememberedNames{"/a", "/b"} << QByteArray("[Setup]\nFromName=/c\nToName=/d\r");
    // Three kinds of line end stand in one file, and each line keeps its own; the file is not made
    // uniform.
    QTest::newRow("mixed line ends") << QByteArray("[Setup]\nFromName=/a\r\nToName=/b\rx=1\n") << RememberedNames{"/a", "/b"} << QByteArray("[Setup]\nFromName=/c\r\nToName=/d\rx=1\n");
    // By the first line end the new line would end in CR, but the "\n" of the blank line follows.
    // The two bytes would then read as one line end and the blank line would be gone, so "\r\n" is
    // used here.
    QTest::newRow("lone CR, then a blank LF line") << QByteArray("[Setup]\rFromName=/a\r\n\n[Other]\r") << RememberedNames{"/a", ""} << QByteArray("[Setup]\rFromName=/c\r\nToName=/d\r\n\n[Other]\r");
    // clang-format on
}

void TestSettings::lineEnds()
{
    QFETCH(QByteArray, content);
    QFETCH(RememberedNames, read);
    QFETCH(QByteArray, after);
    checkSave(content, read, {"/c", "/d"}, after);
}

// Times are printed, not checked.
void TestSettings::largeFile()
{
    Sandbox box;
    QByteArray big;
    // The loop stops at the first line that reaches 50 MiB and so overshoots by less than one line
    // of about 33 bytes. The 100 spare bytes keep that line from forcing a reallocation.
    big.reserve(50 * 1024 * 1024 + 100);
    big += "[Other]\n";
    for (int i = 0; big.size() < 50 * 1024 * 1024; ++i)
        big += "key" + QByteArray::number(i) + "=some value of the key\n";
    // The section stands at the very end, so a read has to get past all the other keys first. The
    // comment line after the keys shows whether the save keeps what follows them.
    const QByteArray tail("[Setup]\nFromName=/a\nToName=/b\n; end\n");
    writeFile(box.ini, big + tail);

    QElapsedTimer timer;
    timer.start();
    // Called directly, not through readInNextRun, so that the time covers the read alone.
    const RememberedNames names = readNames(box.iniBytes());
    const qint64 loadMs = timer.elapsed();
    QCOMPARE(names, (RememberedNames{"/a", "/b"}));
    timer.restart();
    writeNames(box.iniBytes(), {"/c", "/d"});
    const qint64 saveMs = timer.elapsed();
    qInfo("50 MB settings file: load %lld ms, save %lld ms", loadMs, saveMs);

    const QByteArray now = testfiles::readFile(box.ini);
    // The new names are as long as the old ones, so the size must not change. This check also
    // keeps the sliced call below within range.
    QCOMPARE(now.size(), big.size() + tail.size());
    QVERIFY(now.startsWith(big));
    QCOMPARE(now.sliced(big.size()), QByteArray("[Setup]\nFromName=/c\nToName=/d\n; end\n"));
}

namespace {

// The two files a name can be in: the one in the program's folder, and bytesnip/bytesnip.ini under
// the config folder. perUserStore turns a value into the path through pathOf.
enum class Place { Beside, PerUser };

}  // namespace

void TestSettings::perUserStore_data()
{
    QTest::addColumn<QByteArray>("linkTo");  // null: the program file is the folder's own, else a link to this
    // For a folder owned by root, the child falls under the last digit, as it runs without root.
    // Where an ordinary user runs the test, the first digit applies, so modes such as 0555 and
    // 0333 repeat the digit to give the same outcome either way.
    QTest::addColumn<int>("folderMode");     // the program's folder
    QTest::addColumn<bool>("usersFolder");   // the folder and the file beside are the user's, else root's
    QTest::addColumn<QByteArray>("beside");  // null: no file
    QTest::addColumn<int>("besideMode");
    QTest::addColumn<QByteArray>("perUser");  // null: no file
    QTest::addColumn<bool>("xdgSet");         // else XDG_CONFIG_HOME is empty and HOME leads
    QTest::addColumn<Place>("readFrom");
    QTest::addColumn<RememberedNames>("names");
    QTest::addColumn<Place>("writeTo");

    // The two files hold different names, so the names read show which file was used. Neither has
    // a ToName, which therefore reads as empty until the save.
    const QByteArray besideFile("[Setup]\nFromName=/beside\n");
    const QByteArray perUserFile("[Setup]\nFromName=/per-user\n");

    // clang-format off
    // A portable copy: everything beside the program, nothing under the config folder.
    QTest::newRow("portable, first run") << QByteArray() << 0777 << false << QByteArray() << 0 << QByteArray() << true << Place::Beside << RememberedNames{} << Place::Beside;
    QTest::newRow("portable") << QByteArray() << 0777 << false << besideFile << 0666 << QByteArray() << true << Place::Beside << RememberedNames{"/beside", ""} << Place::Beside;
    // The per-user file of an installed copy is not this copy's: it would
    // never read back what it saved.
    QTest::newRow("portable beside an installed copy's file") << QByteArray() << 0777 << false << besideFile << 0666 << perUserFile << true << Place::Beside << RememberedNames{"/beside", ""} << Place::Beside;
    QTest::newRow("portable, no file, folder writable") << QByteArray() << 0777 << false << QByteArray() << 0 << perUserFile << true << Place::Beside << RememberedNames{} << Place::Beside;
    // Installed where the user may not write.
    QTest::newRow("installed, first run") << QByteArray() << 0555 << false << QByteArray() << 0 << QByteArray() << true << Place::Beside << RememberedNames{} << Place::PerUser;
    // The shipped names serve until the first save creates the per-user file; from then on that
    // file is the one read.
    QTest::newRow("installed with shipped names") << QByteArray() << 0555 << false << besideFile << 0444 << QByteArray() << true << Place::Beside << RememberedNames{"/beside", ""} << Place::PerUser;
    // The same installation after such a save: the per-user file wins over the shipped one.
    QTest::newRow("installed, saved before") << QByteArray() << 0555 << false << besideFile << 0444 << perUserFile << true << Place::PerUser << RememberedNames{"/per-user", ""} << Place::PerUser;
    // An empty XDG_CONFIG_HOME counts as not set, so the config folder is .config under HOME.
    QTest::newRow("installed, no XDG_CONFIG_HOME") << QByteArray() << 0555 << false << QByteArray() << 0 << perUserFile << false << Place::PerUser << RememberedNames{"/per-user", ""} << Place::PerUser;
    // The file is replaced by a rename, so its folder must take a new file too.
    QTest::newRow("writable file in a read-only folder") << QByteArray() << 0555 << false << besideFile << 0666 << QByteArray() << true << Place::Beside << RememberedNames{"/beside", ""} << Place::PerUser;
    // A rename could replace this file, since that depends on the folder, but a read-only file is
    // still left alone and the names go to the per-user file.
    QTest::newRow("read-only file in a writable folder") << QByteArray() << 0777 << false << besideFile << 0444 << perUserFile << true << Place::PerUser << RememberedNames{"/per-user", ""} << Place::PerUser;
    // Installed for everyone (its real path under /usr): every user's names,
    // root's included, only per user, even where the user may write beside it.
    const QByteArray system("/usr/bin/env");
    // The file beside is not even read here, unlike shipped names in a read-only folder: the names
    // come back empty although "/beside" is there.
    QTest::newRow("under /usr, folder writable") << system << 0777 << false << besideFile << 0666 << QByteArray() << true << Place::PerUser << RememberedNames{} << Place::PerUser;
    QTest::newRow("under /usr, saved before") << system << 0777 << false << besideFile << 0666 << perUserFile << true << Place::PerUser << RememberedNames{"/per-user", ""} << Place::PerUser;
    QTest::newRow("under /usr, folder read-only") << system << 0555 << false << besideFile << 0444 << QByteArray() << false << Place::PerUser << RememberedNames{} << Place::PerUser;
    // A folder that may be written but not listed (a drop box): the lock
    // needs it open for reading, the save does not.
    QTest::newRow("writable, not listable") << QByteArray() << 0333 << false << besideFile << 0666 << QByteArray() << true << Place::Beside << RememberedNames{"/beside", ""} << Place::Beside;
    QTest::newRow("writable, not listable, first run") << QByteArray() << 0333 << false << QByteArray() << 0 << QByteArray() << true << Place::Beside << RememberedNames{} << Place::Beside;
    // Mode 0300 lets the owner alone enter and write, which is enough to read a file of known name
    // and to replace it.
    QTest::newRow("own folder, not listable") << QByteArray() << 0300 << true << besideFile << 0644 << QByteArray() << true << Place::Beside << RememberedNames{"/beside", ""} << Place::Beside;
    // Another's folder of that mode cannot even be searched: the file beside is out of reach.
    QTest::newRow("another's folder, not listable") << QByteArray() << 0300 << false << besideFile << 0666 << QByteArray() << true << Place::Beside << RememberedNames{} << Place::PerUser;
    // clang-format on
}

void TestSettings::perUserStore()
{
    QFETCH(QByteArray, linkTo);
    QFETCH(int, folderMode);
    QFETCH(bool, usersFolder);
    QFETCH(QByteArray, beside);
    QFETCH(int, besideMode);
    QFETCH(QByteArray, perUser);
    QFETCH(bool, xdgSet);
    QFETCH(Place, readFrom);
    QFETCH(RememberedNames, names);
    QFETCH(Place, writeTo);
    // Compares the owner's digit with that of the others. For 0300 these are 3 and 0, so the row
    // needs a folder that truly belongs to someone else, and only root can arrange that. For 0333
    // they are equal and anyone can run it.
    if (!usersFolder && ((folderMode >> 6) & 7) != (folderMode & 7) && ::geteuid() != 0)
        QSKIP("needs root to give the program's folder to another user");

    Sandbox box;
    // The user's own folders: home, and the config folder within it.
    const QString home = box.root.filePath("home");
    const QString config = xdgSet ? box.root.filePath("xdg") : home + "/.config";
    QVERIFY(QDir().mkpath(home));
    QVERIFY(QDir().mkpath(config));
    for (const QString& folder : {home, config}) {
        const QByteArray path = QFile::encodeName(folder);
        // The child gives up root and must be able to create folders here, so these have to belong
        // to the user it becomes. An ordinary user owns them already.
        if (::geteuid() == 0) QCOMPARE(::chown(path.constData(), testfiles::kNobody, testfiles::kNobody), 0);
        QCOMPARE(::chmod(path.constData(), 0755), 0);
    }
    const QString perUserPath = config + "/bytesnip/bytesnip.ini";
    if (!perUser.isNull()) {
        QVERIFY(QDir().mkpath(config + "/bytesnip"));
        writeFile(perUserPath, perUser);
        // Set up by root, this file and its folder stay root's, so the child needs the open modes
        // to replace the file. They are set by chmod because the umask trims the modes given at
        // creation.
        QCOMPARE(::chmod(QFile::encodeName(perUserPath).constData(), 0666), 0);
        QCOMPARE(::chmod(QFile::encodeName(config + "/bytesnip").constData(), 0777), 0);
    }
    if (!beside.isNull()) {
        writeFile(box.ini, beside);
        // The mode is set after the content is written: with 0444 in place an ordinary user could
        // no longer write it.
        QCOMPARE(::chmod(box.iniBytes().constData(), mode_t(besideMode)), 0);
    }
    const QByteArray program = QFile::encodeName(box.prog + "/bytesnip");
    // Only the rows with a link put an entry at the program's path; for the others the path alone
    // is enough to choose the settings file.
    if (!linkTo.isNull()) QCOMPARE(::symlink(linkTo.constData(), program.constData()), 0);
    const QByteArray prog = QFile::encodeName(box.prog);
    if (usersFolder && ::geteuid() == 0) {
        QCOMPARE(::chown(prog.constData(), testfiles::kNobody, testfiles::kNobody), 0);
        if (!beside.isNull()) QCOMPARE(::chown(box.iniBytes().constData(), testfiles::kNobody, testfiles::kNobody), 0);
    }
    // Taken before the mode changes, since an ordinary user cannot list a folder of mode 0333 or
    // 0300. The chmod comes last because setting up files in a read-only folder would fail.
    const QStringList besideListing = listing(box.prog);
    QCOMPARE(::chmod(prog.constData(), mode_t(folderMode)), 0);

    const RememberedNames saved{"/saved", "/saved.out"};
    // The environment and the loss of root stay within the child. Its findings come back as bytes
    // and are compared in the parent.
    const ChildResult child = runInChild(
        [&](int& code) {
            ::setenv("HOME", QFile::encodeName(home).constData(), 1);
            ::setenv("XDG_CONFIG_HOME", xdgSet ? QFile::encodeName(config).constData() : "", 1);
            const QByteArray readPath = settingsFileToRead(program);
            const RememberedNames read = readNames(readPath);
            // Asked for after the read, in the order of a start and a later close.
            const QByteArray writePath = settingsFileToWrite(program);
            QByteArray error;
            try {
                writeNames(writePath, saved);
            } catch (const SettingsError& e) {
                // An error must not leave the lambda as an exception: the exit code reports the
                // failure, and the message travels in the output.
                code = 1;
                error = e.what();
            }
            // And the next start reads what this close saved.
            const RememberedNames next = readNames(settingsFileToRead(program));
            // Neither a path nor a name read from the file can hold a NUL, so it is free to
            // separate the fields. Positions 0 to 6 are the read path, two names, the write path,
            // the error text and the two names of the next start.
            return QByteArrayList{readPath, read.from, read.to, writePath, error, next.from, next.to}.join('\0');
        },
        Privileges::DropRoot);
    // Checked before the output is used: root passes permission checks regardless of mode, so the
    // results would mean nothing.
    QVERIFY2(child.exitCode != kStillRoot, "could not give up root for the permission check");
    const QByteArrayList out = child.output.split('\0');
    // The later lines index up to 6, and the failure message below takes the error text from
    // position 4.
    QCOMPARE(out.size(), 7);
    QVERIFY2(child.exitCode == 0, out[4].constData());

    const auto pathOf = [&](Place place) { return QFile::encodeName(place == Place::Beside ? box.ini : perUserPath); };
    QCOMPARE(out[0], pathOf(readFrom));
    QCOMPARE((RememberedNames{out[1], out[2]}), names);
    QCOMPARE(out[3], pathOf(writeTo));
    // A save must go where the next start looks, even when the first read came from the other
    // file.
    QCOMPARE((RememberedNames{out[5], out[6]}), saved);

    QCOMPARE(::chmod(prog.constData(), 0755), 0);  // so that a test run by a user can list it
    if (writeTo == Place::Beside) {
        // Only the settings file beside the program: no new file left there.
        QStringList besideNow = besideListing;
        // The save adds a file to the folder only when there was none; otherwise it replaces the
        // one already listed.
        if (beside.isNull()) besideNow << "bytesnip.ini";
        besideNow.sort();
        QCOMPARE(listing(box.prog), besideNow);
        // Nothing under the config folder that was not there.
        QCOMPARE(QFileInfo::exists(perUserPath), !perUser.isNull());
        // An existing per-user file of another copy keeps its content byte for byte.
        if (!perUser.isNull()) QCOMPARE(testfiles::readFile(perUserPath), perUser);
        QCOMPARE(listing(config), perUser.isNull() ? QStringList() : QStringList{"bytesnip"});
    } else {
        // A save to the per-user file must leave no trace beside the program, not even from
        // finding out whether that folder can be written.
        QCOMPARE(listing(box.prog), besideListing);
        if (!beside.isNull()) QCOMPARE(testfiles::readFile(box.ini), beside);
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(config + "/bytesnip").constData(), &st), 0);
        // The save itself creates the missing folder, open to its owner alone. Where the row
        // brought a per-user file, the setup above gave the folder 0777, so nothing is checked.
        // The mask drops the file type bits from st_mode.
        if (perUser.isNull()) QCOMPARE(int(st.st_mode & 0777), 0700);
    }
}

void TestSettings::installedForEveryone_data()
{
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<bool>("throughLink");  // asked about a link to the program in a folder of the test's
    QTest::addColumn<bool>("installed");

    // clang-format off
    QTest::newRow("the package") << QByteArray("/usr/bin/bytesnip") << false << true;
    // These programs need not exist on the machine running the test: the answer follows from the
    // path.
    QTest::newRow("a system-wide make install") << QByteArray("/usr/local/bin/bytesnip") << false << true;
    QTest::newRow("unpacked in /opt") << QByteArray("/opt/bytesnip/bytesnip") << false << true;
    // The match has to end at a slash; comparing the first four characters alone would accept
    // "/usrx".
    QTest::newRow("a folder that only begins like /usr") << QByteArray("/usrx/bin/bytesnip") << false << false;
    QTest::newRow("a user's own install") << QByteArray("/home/u/.local/bin/bytesnip") << false << false;
    // Both folder names occur here, but not at the root, so neither counts.
    QTest::newRow("/usr further down") << QByteArray("/tmp/opt/usr/bytesnip") << false << false;
    QTest::newRow("a bare name") << QByteArray("bytesnip") << false << false;
    // The real path counts: a link elsewhere to a program under /usr, and back.
    QTest::newRow("a link to a program under /usr") << QByteArray("/usr/bin/env") << true << true;
    // The target is this test's own binary, which surely exists. The row expects the build folder
    // to lie outside /usr and /opt.
    QTest::newRow("a link to a program elsewhere") << QFile::encodeName(QCoreApplication::applicationFilePath()) << true << false;
    // clang-format on
}

void TestSettings::installedForEveryone()
{
    QFETCH(QByteArray, program);
    QFETCH(bool, throughLink);
    QFETCH(bool, installed);
    // Removed with its content at the end of each row. The link is made here so that its own path
    // does not say where the program really is.
    QTemporaryDir dir;
    QByteArray asked = program;
    if (throughLink) {
        asked = QFile::encodeName(dir.filePath("bytesnip"));
        QCOMPARE(::symlink(program.constData(), asked.constData()), 0);
    }
    // The leading "::" is needed: inside this class the bare name means the test slot, not the
    // function under test.
    QCOMPARE(::installedForEveryone(asked), installed);
}

// Supplies main with a QCoreApplication, which applicationDirPath needs, but without a display.
// The include below brings in the meta-object code that Q_OBJECT requires for a class defined in a
// .cpp file.
QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
