// The windows' texts in every shipped language and in a pseudo-language whose
// every text is 40 % longer: each label, button caption and tooltip of both
// windows shows whole, none covers another, and every report shows its text
// whole; each access key goes to the first control that marks it, as the
// English window's do.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include "tests/i18n/catalogs.h"
#include "tests/i18n/inlanguage.h"
#include "tests/ui/windowfixture.h"
#include "ui/speedbutton.h"

namespace {

// Where a control's text shows, in its window's coordinates; empty for a control without one.
QRect textPlace(QWidget* control)
{
    QRect place;
    if (auto* label = qobject_cast<QLabel*>(control)) {
        if (!label->pixmap().isNull()) return control->rect().translated(control->mapTo(control->window(), QPoint()));
        if (label->text().isEmpty()) return {};
        const QRect room = label->contentsRect();
        const int flags = Qt::TextShowMnemonic | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QSize text = label->fontMetrics().boundingRect(QRect(0, 0, room.width(), 0), flags, label->text()).size();
        place = QStyle::alignedRect(label->layoutDirection(), label->alignment(), text, room);
    } else if (auto* button = qobject_cast<SpeedButton*>(control)) {
        place = button->glyphRect() | button->captionRect();
    } else if (qobject_cast<QLineEdit*>(control) || qobject_cast<QProgressBar*>(control)) {
        place = control->rect();
    }
    return place.translated(control->mapTo(control->window(), QPoint()));
}

// What of `window` does not show whole: texts beyond their control or the
// window, texts over one another, tooltips wider than the screen.
QStringList clipped(QWidget* window)
{
    QStringList faults;
    const int screenWidth = window->screen()->availableGeometry().width();
    QList<std::pair<QString, QRect>> placed;
    QList<QWidget*> controls = window->findChildren<QWidget*>();
    controls.prepend(window);
    for (QWidget* control : controls) {
        if (control->window() != window || !control->isVisibleTo(window)) continue;
        const QString name = control->objectName();
        for (const QString& line : control->toolTip().split(u'\n')) {
            if (QFontMetrics(QToolTip::font()).horizontalAdvance(line) > screenWidth)
                faults << name + " tooltip: " + line;
        }
        const QRect place = textPlace(control);
        if (place.isEmpty()) continue;
        const QRect own = control->rect().translated(control->mapTo(window, QPoint()));
        if (!own.contains(place)) faults << name + " text beyond the control";
        if (!window->rect().contains(own)) faults << name + " beyond the window";
        for (const auto& [other, at] : placed) {
            if (at.intersects(place)) faults << name + " over " + other;
        }
        placed.append({name, place});
    }
    return faults;
}

// Sample values in the reports' placeholders: a long file name, a large count.
QString filled(const QString& text)
{
    QString shown = text;
    shown.replace(QRegularExpression(QStringLiteral("%L?\\d{1,2}")),
                  QStringLiteral("/home/benutzer/Dokumente/Sicherungen/festplatte-2026-12.img"));
    return shown.replace(QStringLiteral("%n"), QStringLiteral("9223372036854775807"));
}

// Presses a key combination, whatever its letter's script (QTest's own key
// clicks know only Latin letters).
void press(QWidget* window, QKeyCombination key)
{
    const QString text = QString(QChar(key.key())).toLower();
    QTest::sendKeyEvent(QTest::Click, window, key.key(), text, key.keyboardModifiers());
}

// The box a report shows, while it is up.
QMessageBox* shownReport()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) return box;
    }
    return nullptr;
}

}  // namespace

class TestWindowTexts : public QObject {
    Q_OBJECT

private slots:
    void windowsFit_data() { inlanguage::addRows(); }
    void windowsFit();
    void reportsFit_data() { inlanguage::addRows(); }
    void reportsFit();
    void accessKeys_data();
    void accessKeys();
    void aboutKey_data() { accessKeys_data(); }
    void aboutKey();
};

void TestWindowTexts::windowsFit()
{
    QFETCH(QString, code);
    const inlanguage::Use language(code);
    Window main;
    QVERIFY(main.open());
    AboutWindow about(&main.form, main.platform);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QStringList faults = clipped(&main.form) + clipped(&about);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    // The caption bar and the client area grew together.
    QCOMPARE(main.form.clientArea()->width() + 2 * (main.form.clientArea()->x()), main.form.width());
}

// Every report text of the catalogs (titles too), with long values, as the
// desktop's report shows it: its text whole, its lines within the screen.
void TestWindowTexts::reportsFit()
{
    QFETCH(QString, code);
    const inlanguage::Use language(code);
    static const QStringList reportContexts{"Report",          "ByteCopy",        "IoError",
                                            "ConversionError", "RememberedNames", "Platform"};
    QtPlatform desktop;
    QStringList faults;
    int shown = 0;
    for (const catalogs::Message& message : catalogs::read(catalogs::shippedLanguages().constFirst())) {
        if (!reportContexts.contains(message.context)) continue;
        const QByteArray context = message.context.toUtf8();
        const QByteArray source = message.source.toUtf8();
        const QString text = filled(QCoreApplication::translate(context, source, nullptr, 2));
        QTimer::singleShot(0, [&] {
            QMessageBox* box = shownReport();
            if (!box) return;
            ++shown;
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            const QRect room = label->contentsRect();
            const QSize need =
                label->fontMetrics().boundingRect(QRect(0, 0, room.width(), 0), Qt::TextWordWrap, label->text()).size();
            if (need.width() > room.width() || need.height() > room.height() ||
                !box->screen()->availableGeometry().contains(box->frameGeometry()))
                faults << message.context + ": " + text;
            box->done(0);
        });
        desktop.messageReport(nullptr, text, text, ReportKind::Plain);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    if (shown == 0) QSKIP("the catalogs hold no reports yet");
}

void TestWindowTexts::accessKeys_data()
{
    inlanguage::addRows();
    QTest::newRow("en") << QString();
}

// Each control's key, in creation order: Alt+key moves to the buddy of the
// first label that marks it or clicks the first button; a later button
// marking the same key keeps it only drawn.
void TestWindowTexts::accessKeys()
{
    QFETCH(QString, code);
    const inlanguage::Use language(code);
    Window main;
    QVERIFY(main.open());
    QList<QKeySequence> taken;
    for (QObject* child : main.form.clientArea()->children()) {
        auto* label = qobject_cast<QLabel*>(child);
        auto* button = qobject_cast<QAbstractButton*>(child);
        const QKeySequence key = QKeySequence::mnemonic(label ? label->text() : button ? button->text() : QString());
        if (key.isEmpty()) continue;
        const QString where = child->objectName() + " " + key.toString();
        if (taken.contains(key)) {
            if (button) QVERIFY2(button->shortcut().isEmpty(), qPrintable(where));
            continue;
        }
        taken << key;
        main.control("frame")->setFocus();
        if (label) {
            press(&main.form, key[0]);
            QVERIFY2(label->buddy()->hasFocus(), qPrintable(where));
        } else {
            QSignalSpy clicked(button, &QAbstractButton::clicked);
            QCOMPARE(button->shortcut(), key);
            press(&main.form, key[0]);
            QVERIFY2(clicked.size() == 1 || clicked.wait(1000), qPrintable(where));
        }
    }
    // In English, C and O go to the fields.
    if (code.isEmpty()) QCOMPARE(taken.size(), 4);
}

// The About window's OK takes its key with or without Alt.
void TestWindowTexts::aboutKey()
{
    QFETCH(QString, code);
    const inlanguage::Use language(code);
    RecordingPlatform platform;
    for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::AltModifier}) {
        AboutWindow about(nullptr, platform);
        about.show();
        about.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        auto* ok = about.findChild<QAbstractButton*>(QStringLiteral("okButton"));
        const QKeySequence key = QKeySequence::mnemonic(ok->text());
        QVERIFY(!key.isEmpty());
        QSignalSpy clicked(ok, &QAbstractButton::clicked);
        press(&about, QKeyCombination(modifiers, key[0].key()));
        QVERIFY2(clicked.size() == 1 || clicked.wait(1000), qPrintable(key.toString()));
    }
}

QTEST_MAIN(TestWindowTexts)
#include "test_windowtexts.moc"
