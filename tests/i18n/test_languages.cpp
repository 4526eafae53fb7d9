// The program in the user's language: which catalogs the desktop's language
// list chooses, Qt's own catalog beside ours, the direction, the windows'
// texts and access keys in every shipped language, the catalogs' texts
// keeping their placeholders and access keys, and the usage printed by the
// real program.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "app/language.h"
#include "app/startup.h"
#include "platform/platform.h"
#include "tests/i18n/catalogs.h"
#include "ui/unit1.h"
#include "ui/unit2.h"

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

// Tells the test what a window asked of the desktop; nothing is shown.
class QuietPlatform : public Platform {
public:
    QStringList asked;
    void messageReport(const QString& text, const QString& title, ReportKind) override { asked << title + text; }
    void errorReport(const QString& message) override { asked << message; }
    void beep() override {}
    void openUrl(const QUrl&) override {}
    void quitApplication() override {}
};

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
    void windowsInLanguage_data();
    void windowsInLanguage();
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
    QCOMPARE(QCoreApplication::translate("TForm1", "&Cancel"), QStringLiteral("&Cancel"));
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
    // European Portuguese and Traditional Chinese are other languages, not fallbacks.
    QTest::newRow("pt_PT is not pt_BR") << QStringList{"pt-PT", "pt-Latn-PT", "pt"} << "" << english << ltr;
    QTest::newRow("zh_TW is not zh_CN") << QStringList{"zh-TW", "zh-Hant-TW", "zh"} << "" << english << ltr;
    QTest::newRow("English first wins") << QStringList{"en", "en-Latn-US", "en-US", "de"} << "" << english << ltr;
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
    QCOMPARE(QCoreApplication::translate("TForm1", "&Cancel"), cancel);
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
    QCOMPARE(QCoreApplication::translate("TForm1", "&Cancel"), QStringLiteral("&Abbrechen"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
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
    QuietPlatform platform;
    TForm1 main(platform, QFile::encodeName(dir.filePath(QStringLiteral("bytesnip"))));
    TfrmAbout about(&main, platform);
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
    QCOMPARE(platform.asked, QStringList());
}

void TestLanguages::catalogKeepsMarkers_data() { languageRows(); }

void TestLanguages::catalogKeepsMarkers()
{
    QFETCH(QString, code);
    QStringList faults;
    for (const Message& message : catalogs::read(code)) {
        const QString where = message.context + " \"" + message.source + "\": ";
        for (const QString& translation : message.translations) {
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
