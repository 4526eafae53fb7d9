// The program in the user's language: which catalogs the desktop's language
// list chooses, Qt's own catalog beside ours, the direction, the windows'
// texts and access keys in every shipped language, the reports of a copy and
// of errors, the plural forms of a count, the screen reader's names, the
// catalogs' texts keeping their placeholders and access keys, and the usage
// printed by the real program.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWindow>
#include <QtTest>

#include <cerrno>

#include "app/language.h"
#include "app/startup.h"
#include "copy/rawfault.h"
#include "platform/filename.h"
#include "platform/platform.h"
#include "settings/rememberednames.h"
#include "tests/i18n/catalogs.h"
#include "tests/platform/recordingplatform.h"
#include "ui/mainwindow.h"
#include "ui/aboutwindow.h"

using catalogs::Message;
using catalogs::shippedLanguages;

namespace {

// The placeholders of a text, %1 to %99 and %n, each as often as it comes.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%(?:L?\\d{1,2}|L?n)"));
    QStringList found;
    for (const auto& match : marker.globalMatch(text)) found << match.captured();
    found.sort();
    return found;
}

// The access keys a text marks ("&&" is a literal "&").
QStringList accessKeys(const QString& text)
{
    QStringList keys;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] != u'&') keys << text.mid(i + 1, 1).toLower();
        ++i;
    }
    return keys;
}

QString withoutAccessKey(QString text) { return text.remove(QRegularExpression(QStringLiteral("&(?!&)"))); }

// A text as the catalog of `code` holds it, in the plural form `form`; in
// English, the source itself.
QString catalogText(const QString& code, const char* context, const char* source, int form = 0)
{
    if (code == u"en") return QString::fromUtf8(source);
    for (const Message& message : catalogs::read(code)) {
        if (message.context == QLatin1String(context) && message.source == QString::fromUtf8(source))
            return message.translations.value(form);
    }
    return QStringLiteral("(not in the catalog: %1)").arg(source);
}

// The plural form a count takes in a language, by the language's own rule
// applied to the whole 64-bit count, as the catalog's forms are ordered.
int pluralForm(const QString& code, qint64 n)
{
    const qint64 last = n % 10, lastTwo = n % 100;
    const bool few = last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14);
    if (code == u"en" || code == u"de" || code == u"es" || code == u"it" || code == u"he") return n == 1 ? 0 : 1;
    if (code == u"fr" || code == u"pt_BR") return n <= 1 ? 0 : 1;
    if (code == u"pl") return n == 1 ? 0 : few ? 1 : 2;
    if (code == u"ru") return last == 1 && lastTwo != 11 ? 0 : few ? 1 : 2;
    if (code == u"zh_CN" || code == u"ja") return 0;
    qFatal("no plural rule for %s: add the language's rule here", qPrintable(code));
}

// The copy's reads fail, as a failing disk makes them.
rawfault::Injection failingRead(rawfault::Op op, void*) { return {op == rawfault::Op::Read ? EIO : 0, -1}; }

}  // namespace

class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void choosesCatalog_data();
    void choosesCatalog();
    void loadsQtCatalog_data();
    void loadsQtCatalog();
    void ownTextsWithoutQtCatalog();
    void directionFromCatalog_data();
    void directionFromCatalog();
    void windowsInLanguage_data();
    void windowsInLanguage();
    void reportsInLanguage_data();
    void reportsInLanguage();
    void pluralForms_data();
    void pluralForms();
    void pluralStandIn_data();
    void pluralStandIn();
    void nameBytesShownAsTheFieldShowsThem();
    void screenReaderNamesInGerman();
    void catalogKeepsMarkers_data();
    void catalogKeepsMarkers();
    void usageInLanguage_data();
    void usageInLanguage();

private:
    void languageRows();
};

void TestLanguages::initTestCase()
{
    // The suite's own environment is English.
    setUpApplication();
    QCOMPARE(QCoreApplication::translate("MainWindow", "&Cancel"), QStringLiteral("&Cancel"));
}

void TestLanguages::cleanup() { useLanguage({}); }

void TestLanguages::languageRows()
{
    QTest::addColumn<QString>("code");
    for (const QString& code : shippedLanguages()) QTest::newRow(qPrintable(code)) << code;
}

void TestLanguages::choosesCatalog_data()
{
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    const auto ltr = Qt::LeftToRight;
    const QString english = QStringLiteral("&Cancel");
    QTest::newRow("de") << QStringList{"de", "de-Latn-DE", "de-DE"} << "de"
                        << "&Abbrechen" << ltr;
    QTest::newRow("de_AT finds de") << QStringList{"de-AT", "de-Latn-AT", "de"} << "de"
                                    << "&Abbrechen" << ltr;
    QTest::newRow("fr_FR from LANG") << QStringList{"fr-FR", "fr-Latn-FR", "fr"} << "fr"
                                     << "&Annuler" << ltr;
    QTest::newRow("pt_BR") << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << "pt_BR"
                           << "&Cancelar" << ltr;
    QTest::newRow("zh_CN") << QStringList{"zh-CN", "zh-Hans-CN", "zh"} << "zh_CN"
                           << "取消(&C)" << ltr;
    QTest::newRow("he right to left") << QStringList{"he", "he-Hebr-IL", "he-IL"} << "he"
                                      << "&ביטול" << Qt::RightToLeft;
    QTest::newRow("an unspoken language first") << QStringList{"nl-NL", "nl", "it"} << "it"
                                                << "&Annulla" << ltr;
    // European Portuguese and Traditional Chinese are other languages, not fallbacks
    // (the lists as QLocale::system() gives them for LANG=pt_PT.UTF-8 and zh_TW.UTF-8).
    QTest::newRow("pt_PT is not pt_BR") << QStringList{QStringLiteral("pt-PT"), QStringLiteral("pt-Latn-PT")}
                                        << QString() << english << ltr;
    QTest::newRow("zh_TW is not zh_CN") << QStringList{QStringLiteral("zh-TW"), QStringLiteral("zh-Hant-TW")}
                                        << QString() << english << ltr;
    // A language alone is its most common form, as Qt reads it.
    QTest::newRow("pt alone") << QStringList{QStringLiteral("pt")} << QStringLiteral("pt_BR")
                              << QStringLiteral("&Cancelar") << ltr;
    QTest::newRow("zh alone") << QStringList{QStringLiteral("zh")} << QStringLiteral("zh_CN")
                              << QStringLiteral("取消(&C)") << ltr;
    QTest::newRow("British English first wins")
        << QStringList{QStringLiteral("en-GB"), QStringLiteral("en-Latn-GB"), QStringLiteral("de")} << QString()
        << english << ltr;
    QTest::newRow("C locale") << QStringList{"C"} << "" << english << ltr;
    QTest::newRow("nothing") << QStringList{} << "" << english << ltr;
}

void TestLanguages::choosesCatalog()
{
    QFETCH(QStringList, desktop);
    QFETCH(QString, code);
    QFETCH(QString, cancel);
    QFETCH(Qt::LayoutDirection, direction);
    // From another language first: the choice replaces what was in use.
    useLanguage({QStringLiteral("he")});
    QCOMPARE(useLanguage(desktop), code);
    QCOMPARE(QCoreApplication::translate("MainWindow", "&Cancel"), cancel);
    QCOMPARE(QGuiApplication::layoutDirection(), direction);
}

void TestLanguages::loadsQtCatalog_data() { languageRows(); }

void TestLanguages::loadsQtCatalog()
{
    QFETCH(QString, code);
    QTranslator qt;
    QVERIFY2(qt.load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
             "Qt's catalog is missing: qt6-translations-l10n");
    const QString cancel = qt.translate("QPlatformTheme", "Cancel");
    QVERIFY(!cancel.isEmpty());
    QCOMPARE(useLanguage({code}), code);
    // The message boxes' and the file dialog's buttons.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
}

void TestLanguages::ownTextsWithoutQtCatalog()
{
    QTemporaryDir noCatalogs;
    QVERIFY(noCatalogs.isValid());
    QCOMPARE(useLanguage({QStringLiteral("de")}, noCatalogs.path()), QStringLiteral("de"));
    QCOMPARE(QCoreApplication::translate("MainWindow", "&Cancel"), QStringLiteral("&Abbrechen"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

void TestLanguages::directionFromCatalog_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("qtCatalog");
    for (const QString& code : shippedLanguages()) {
        QTest::addRow("%s", qPrintable(code)) << code << true;
        QTest::addRow("%s without Qt's catalog", qPrintable(code)) << code << false;
    }
}

// The direction is the program's catalog's, also where Qt's catalog is
// missing, for a window already open and after a direction set by hand; and
// left to right again in English.
void TestLanguages::directionFromCatalog()
{
    QFETCH(QString, code);
    QFETCH(bool, qtCatalog);
    const Qt::LayoutDirection direction = QLocale(code).textDirection();
    const Qt::LayoutDirection other = direction == Qt::LeftToRight ? Qt::RightToLeft : Qt::LeftToRight;
    QTemporaryDir noCatalogs;
    QVERIFY(noCatalogs.isValid());
    QWidget open;
    QGuiApplication::setLayoutDirection(other);
    QCOMPARE(useLanguage({code}, qtCatalog ? QString() : noCatalogs.path()), code);
    QCOMPARE(QGuiApplication::layoutDirection(), direction);
    QCOMPARE(open.layoutDirection(), direction);
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QCOMPARE(useLanguage({}), QString());
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QCOMPARE(open.layoutDirection(), Qt::LeftToRight);
}

void TestLanguages::windowsInLanguage_data() { languageRows(); }

void TestLanguages::windowsInLanguage()
{
    QFETCH(QString, code);
    QCOMPARE(useLanguage({code}), code);
    // The English texts this language translates otherwise; none may be left.
    QSet<QString> english;
    for (const Message& message : catalogs::read(code)) {
        if (message.translations.value(0) == message.source) continue;
        english << message.source << withoutAccessKey(message.source);
    }
    QTemporaryDir dir;
    RecordingPlatform platform;
    MainWindow main(platform, QFile::encodeName(dir.filePath(QStringLiteral("bytesnip"))));
    AboutWindow about(&main, platform);
    for (QWidget* window : {static_cast<QWidget*>(&main), static_cast<QWidget*>(&about)}) {
        QStringList left;
        QStringList keys;
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* widget : widgets) {
            QStringList texts{widget->toolTip(), widget->accessibleName(), widget->windowTitle()};
            if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
            if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget))
                texts << face->text(QAccessible::Name);
            for (QAction* action : widget->actions()) texts << action->text();
            for (const QString& text : texts) {
                if (english.contains(text)) left << widget->objectName() + ": " + text;
            }
            // In each window, every label's and button's access key moves to its own control.
            if (widget->window() != window) continue;
            if (auto* label = qobject_cast<QLabel*>(widget)) keys << accessKeys(label->text());
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) keys << accessKeys(button->text());
        }
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
        QVERIFY2(QSet<QString>(keys.begin(), keys.end()).size() == keys.size(), qPrintable(keys.join(u' ')));
        QCOMPARE(window->layoutDirection(), QLocale(code).textDirection());
    }
    QCOMPARE(platform.log, QStringList());
    QCOMPARE(platform.desktopLog, QStringList());
}

void TestLanguages::reportsInLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("en") << QStringLiteral("en");
    for (const QString& code : shippedLanguages()) QTest::newRow(qPrintable(code)) << code;
}

// The reports of a copy, of the source probe and of the errors no handler
// deals with, each as the catalog words it, its values filled in once: the
// names hold placeholders of their own.
void TestLanguages::reportsInLanguage()
{
    QFETCH(QString, code);
    QCOMPARE(useLanguage({code}), code == u"en" ? QString() : code);
    const auto text = [&code](const char* context, const char* source, int form = 0) {
        return catalogText(code, context, source, form);
    };
    const auto errorText = [&text](const QString& message) { return "error " + text("Platform", "%1.").arg(message); };
    const char* written = "%1 bytes have been written.";
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("src %1%2.bin"));
    const QString missing = dir.filePath(QStringLiteral("none %2%1.bin"));
    const QString unwritable = dir.filePath(QStringLiteral("gone %1/bytesnip.ini"));
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("12345") == 5);
    file.close();
    RecordingPlatform platform;
    MainWindow main(platform, QFile::encodeName(dir.filePath(QStringLiteral("bytesnip"))));
    main.show();
    const auto field = [&main](const char* name) { return main.findChild<QLineEdit*>(QLatin1String(name)); };
    const auto copy = [&](const QString& start) {
        field("sourceField")->setText(source);
        field("destinationField")->setText(dir.filePath(QStringLiteral("dst.bin")));
        field("startField")->setText(start);
        field("endField")->setText(QStringLiteral("5"));
        main.findChild<QAbstractButton*>(QStringLiteral("okButton"))->click();
    };

    copy(QStringLiteral("0"));
    rawfault::setHook(failingRead, nullptr);
    copy(QStringLiteral("0"));
    rawfault::setHook(nullptr, nullptr);
    copy(QStringLiteral("x%1"));
    copy(QStringLiteral("-1"));
    field("sourceField")->setText(missing);
    main.probeSourceField();
    guarded(platform, &main, [&unwritable] { writeNames(QFile::encodeName(unwritable), {}); });
    main.browseForSource();

    const QStringList expected{
        "report " + text("Report", "Succeeded.") + " | " + text("ByteCopy", written, pluralForm(code, 5)).arg(5),
        "report " + text("Report", "Error") + " | " + text("ByteCopy", "Error reading source file %1 ..").arg(source) +
            " | error",
        "report " + text("Report", "Partial success.") + " | " + text("ByteCopy", written, pluralForm(code, 0)).arg(0),
        errorText(text("ConversionError", "'%1' is not a valid integer value").arg("x%1")),
        errorText(text("IoError", "I/O error %1").arg(EINVAL)),
        "report " + text("Report", "Problem.") + " | " +
            text("MainWindow", "Error #%1 accessing %2.").arg("2", missing),
        errorText(text("RememberedNames", "Unable to write to %1").arg(unwritable)),
        "open " + text("MainWindow", "select the file of which to exctract a certain portion..") + " | " + missing,
    };
    QCOMPARE(platform.log, expected);
    // The desktop hears each copy's end in the same words, and how it ended.
    const QStringList ends = platform.desktopLog.filter(QRegularExpression(QStringLiteral("^finished ")));
    QCOMPARE(ends.mid(0, 2), (QStringList{"finished succeeded | " + expected[0].mid(7),
                                          "finished partial | " + expected[1].mid(7).chopped(8)}));
    // The error report's title, and the taskbar's.
    QCOMPARE(applicationTitle(), text("Platform", "Byte Snip"));
    QCOMPARE(main.windowHandle()->title(), applicationTitle());
}

void TestLanguages::pluralForms_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<qint64>("count");
    // Past 2^31 too, where Qt's int no longer holds the count: the last
    // digits still choose each form (51, 52 and 11 at the end in Russian).
    const qint64 counts[] = {0,
                             1,
                             2,
                             5,
                             22,
                             (qint64(1) << 31) + 1,
                             (qint64(1) << 31) + 3,
                             (qint64(1) << 31) + 4,
                             (qint64(1) << 31) + 63,
                             qint64(1) << 40};
    for (const QString& code : QStringList{QStringLiteral("en")} + shippedLanguages()) {
        for (const qint64 count : counts)
            QTest::addRow("%s %lld", qPrintable(code), static_cast<long long>(count)) << code << count;
    }
}

void TestLanguages::pluralForms()
{
    QFETCH(QString, code);
    QFETCH(qint64, count);
    useLanguage({code});
    const char* source = "%1 bytes have been written.";
    // The count in full digits, in the form the language gives it.
    const QString expected = catalogText(code, "ByteCopy", source, pluralForm(code, count)).arg(count);
    QCOMPARE(translated(BYTESNIP_COUNT_TEXT("ByteCopy", source).counting(count)), expected);
}

void TestLanguages::pluralStandIn_data() { languageRows(); }

// Past 2^31 a count's plural form comes from a stand-in number: in each
// language the form of the smaller counts that end in the same six digits,
// whatever the language's rule.
void TestLanguages::pluralStandIn()
{
    QFETCH(QString, code);
    QCOMPARE(useLanguage({code}), code);
    const auto form = [](int n) {
        return QCoreApplication::translate("ByteCopy", "%1 bytes have been written.", nullptr, n);
    };
    QStringList faults;
    for (qint64 end = 0; end < 1000000; end = end < 2000 ? end + 1 : end * 3) {
        const qint64 count = qint64(3) * 1000000000 + end;
        for (const qint64 smaller : {end, end + 2000000000}) {
            if (smaller >= 20 && form(pluralNumber(count)) != form(int(smaller)))
                faults << QStringLiteral("%1 takes another form than %2").arg(count).arg(smaller);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 10).join(u'\n')));
}

// A name's bytes, also those that are no UTF-8 and a "%2" of its own, come
// out as the source field shows them, filled in once.
void TestLanguages::nameBytesShownAsTheFieldShowsThem()
{
    QCOMPARE(useLanguage({QStringLiteral("de")}), QStringLiteral("de"));
    const QByteArray name("/tmp/a\xff\xfe %2 %1.bin");
    const QString shown = fileNameText(name);
    QVERIFY(shown.contains(QLatin1String("%2 %1")));
    const char* source = "Error reading source file %1 ..";
    QCOMPARE(translated(BYTESNIP_TEXT("ByteCopy", source).with(name.toStdString())),
             catalogText(QStringLiteral("de"), "ByteCopy", source).arg(shown));
    // And back: the field's text gives the very same bytes.
    QCOMPARE(fileNameBytes(shown), name);
}

// What a screen reader says for each control of the German windows: its
// name and, from its tooltip, its description.
void TestLanguages::screenReaderNamesInGerman()
{
    QCOMPARE(useLanguage({QStringLiteral("de")}), QStringLiteral("de"));
    QTemporaryDir dir;
    RecordingPlatform platform;
    MainWindow main(platform, QFile::encodeName(dir.filePath(QStringLiteral("bytesnip"))));
    AboutWindow about(&main, platform);
    QStringList said;
    for (QWidget* window : {static_cast<QWidget*>(&main), static_cast<QWidget*>(&about)}) {
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
            if (face && !face->text(QAccessible::Name).isEmpty())
                said << face->text(QAccessible::Name) + " | " + face->text(QAccessible::Description);
        }
    }
    const QStringList expected{
        "Quelle: | Name der Datei eingeben, aus der\nein Byte-Abschnitt kopiert werden soll\n(die Schaltfläche "
        "rechts neben dem Feld öffnet die Auswahl)",
        "Ziel: | Name eingeben, unter dem der\nkopierte Teil gespeichert werden soll",
        "Von Byte: | Position eingeben, ab der\nkopiert wird (0 = erstes Byte)",
        "Bis: | ",
        "Datei auswählen | Datei auswählen",
        "Über Bytesnip | Informationen über dieses Programm",
        "OK | Kopieren starten",
        "Abbrechen | Beenden, ohne zu kopieren",
        "Erhöhen | ",
        "Verringern | ",
        "Fortschritt | ",
        "Schließen | ",
        "Bytesnip-Website | ",
    };
    for (const QString& line : expected)
        QVERIFY2(said.contains(line), qPrintable("not said: " + line + "\nsaid:\n" + said.join(u'\n')));
}

void TestLanguages::catalogKeepsMarkers_data() { languageRows(); }

void TestLanguages::catalogKeepsMarkers()
{
    QFETCH(QString, code);
    // The texts with a name or a field's text in them: in a right-to-left
    // language the value is set apart (U+2068 ... U+2069), or its slashes and
    // a full stop after it land on the wrong side, and "12 34" reads "34 12".
    const QMap<QString, QString> names{{QStringLiteral("Copying %1"), QStringLiteral("%1")},
                                       {QStringLiteral("'%1' is not a valid integer value"), QStringLiteral("%1")},
                                       {QStringLiteral("Error #%1 accessing %2."), QStringLiteral("%2")},
                                       {QStringLiteral("Error reading source file %1 .."), QStringLiteral("%1")},
                                       {QStringLiteral("Unable to write to %1"), QStringLiteral("%1")}};
    const bool rightToLeft = QLocale(code).textDirection() == Qt::RightToLeft;
    QStringList faults;
    for (const Message& message : catalogs::read(code)) {
        const QString where = message.context + " \"" + message.source + "\": ";
        for (const QString& translation : message.translations) {
            if (rightToLeft && names.contains(message.source) &&
                !translation.contains(u'\u2068' + names[message.source] + u'\u2069'))
                faults << where + "name not set apart: " + translation;
            if (translation.isEmpty()) faults << where + "empty";
            // A value moves with its placeholder; a count's plural forms each show it.
            if (placeholders(translation) != placeholders(message.source)) faults << where + translation;
            if (accessKeys(translation).size() != qMin(1, int(accessKeys(message.source).size())))
                faults << where + "access key: " + translation;
            // The English typos and trailing " .." stay in English.
            for (const char* slip : {"exctract", "Byte Snip", " .."}) {
                if (translation.contains(QLatin1String(slip))) faults << where + translation;
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestLanguages::usageInLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("code");
    for (const QString& code : shippedLanguages()) QTest::newRow(qPrintable(code)) << code << code;
    QTest::newRow("en before de") << "en:de"
                                  << "";
}

void TestLanguages::usageInLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, code);
    QCOMPARE(useLanguage({code}), code);
    // What this process's catalogs say, the program must print.
    const QString help = QCoreApplication::translate("CommandLine", "Shows this help and exits.");
    const QString usage =
        QCoreApplication::translate("QCommandLineParser", "Usage: %1").arg(QStringLiteral("bytesnip"));
    const QString unknown = QCoreApplication::translate("QCommandLineParser", "Unknown option '%1'.").arg("bogus");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANGUAGE"), language);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(BYTESNIP_PROGRAM), {QStringLiteral("--help")});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    const QString output = QString::fromUtf8(program.readAllStandardOutput());
    QVERIFY2(output.contains(help) && output.startsWith(usage), qPrintable(output));

    program.start(QStringLiteral(BYTESNIP_PROGRAM), {QStringLiteral("--bogus")});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 2);
    const QString error = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(error.startsWith("bytesnip: " + unknown + '\n' + usage), qPrintable(error));
}

QTEST_MAIN(TestLanguages)
#include "test_languages.moc"
