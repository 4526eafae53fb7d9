// The texts with a colour of their own on a light and a dark desktop palette:
// the program's colours exactly on a light one, lightened to a readable
// contrast on a dark one, and following a palette switched at run time.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "ui/readablecolour.h"
#include "ui/aboutwindow.h"
#include "windowfixture.h"

namespace {

const QColor kGreen(0, 128, 0);
const QColor kNavy(0, 0, 128);

// What a dark desktop theme (Adwaita dark) gives: dark grey behind the fields.
QPalette darkPalette() { return QPalette(QColor(0x32, 0x32, 0x32)); }
// A light one as Windows' classic scheme or Qt's own: light grey.
QPalette lightPalette() { return QPalette(QColor(0xef, 0xef, 0xef)); }

// A label with a colour of its own in one of the two windows, seen against
// the background its window paints behind it.
struct Seen {
    QColor text, background;
};
Seen seen(const QLabel* label)
{
    const QWidget* behind = label->parentWidget();
    return {label->palette().color(QPalette::WindowText), behind->palette().color(behind->backgroundRole())};
}

struct Colours {
    QString label;
    QColor fixed;
};

}  // namespace

class TestPalette : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QApplication::setPalette(QPalette()); }
    void contrast_data();
    void contrast();
    void colourOn_data();
    void colourOn();
    void windows_data();
    void windows();
    void followsAPaletteSwitch();
    void fieldSelectionFollowsAPaletteSwitch();
    void ownPaletteChangeIsFollowedOnce();
};

void TestPalette::contrast_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    // clang-format off
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("either way round") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("a colour on itself") << kGreen << kGreen << 1.0;
    QTest::newRow("the green on dark grey") << kGreen << QColor(0x32, 0x32, 0x32) << 2.49;
    QTest::newRow("the green on white") << kGreen << QColor(Qt::white) << 5.14;
    QTest::newRow("the navy on dark grey") << kNavy << QColor(0x32, 0x32, 0x32) << 1.25;
    QTest::newRow("mid grey on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    // clang-format on
}

void TestPalette::contrast()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    const double measured = readable::contrast(a, b);
    QVERIFY2(qAbs(measured - ratio) < 0.01, qPrintable(QString::number(measured)));
}

void TestPalette::colourOn_data()
{
    QTest::addColumn<QColor>("fixed");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("kept");
    // clang-format off
    QTest::newRow("green on white") << kGreen << QColor(Qt::white) << true;
    // Below 4.5 by a hair, but a light palette keeps the program's colour.
    QTest::newRow("green on light grey") << kGreen << QColor(0xef, 0xef, 0xef) << true;
    QTest::newRow("green on dark grey") << kGreen << QColor(0x32, 0x32, 0x32) << false;
    QTest::newRow("green on black") << kGreen << QColor(Qt::black) << false;
    QTest::newRow("navy on dark grey") << kNavy << QColor(0x32, 0x32, 0x32) << false;
    QTest::newRow("navy on a dark blue") << kNavy << QColor(0x10, 0x20, 0x40) << false;
    QTest::newRow("navy on the darkest a palette may be") << kNavy << QColor(0x75, 0x75, 0x75) << false;
    QTest::newRow("a light colour on dark grey") << QColor(0x90, 0xee, 0x90) << QColor(0x32, 0x32, 0x32) << true;
    // clang-format on
}

void TestPalette::colourOn()
{
    QFETCH(QColor, fixed);
    QFETCH(QColor, background);
    QFETCH(bool, kept);
    const QColor shown = readable::colourOn(fixed, background);
    if (kept) {
        QCOMPARE(shown, fixed);
        return;
    }
    const double reached = readable::contrast(shown, background);
    QVERIFY2(reached >= 4.5, qPrintable(QString::number(reached)));
    // The least lightening that does it: one step less falls short.
    QVERIFY2(reached < 4.8, qPrintable(QString::number(reached)));
    QVERIFY(shown.lightness() > fixed.lightness());
    QVERIFY2(qAbs(shown.hslHue() - fixed.hslHue()) <= 1, qPrintable(shown.name()));
    QCOMPARE(shown.alpha(), 255);
}

void TestPalette::windows_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light palette") << false;
    QTest::newRow("dark palette") << true;
}

void TestPalette::windows()
{
    QFETCH(bool, dark);
    QApplication::setPalette(dark ? darkPalette() : lightPalette());
    Window w;
    QVERIFY(w.open());
    AboutWindow about(&w.form, w.platform);

    const QList<Colours> main{{"headingLabel", kGreen}};
    const QList<Colours> info{
        {"headingLabel", kGreen}, {"noticeLabel", kNavy}, {"webLink", kNavy}, {"mailLink", kNavy}};
    QList<std::pair<QLabel*, QColor>> labels;
    for (const Colours& c : main) labels.append({w.control<QLabel>(qPrintable(c.label)), c.fixed});
    for (const Colours& c : info) labels.append({about.findChild<QLabel*>(c.label), c.fixed});

    for (const auto& [label, fixed] : labels) {
        QVERIFY(label);
        const Seen s = seen(label);
        const QString what = label->window()->objectName() + '.' + label->objectName() + ' ' + s.text.name() + " on " +
                             s.background.name();
        QCOMPARE(s.background, dark ? QColor(0x32, 0x32, 0x32) : QColor(0xef, 0xef, 0xef));
        if (dark) {
            QVERIFY2(readable::contrast(s.text, s.background) >= 4.5, qPrintable(what));
            QVERIFY2(qAbs(s.text.hslHue() - fixed.hslHue()) <= 1, qPrintable(what));
        } else {
            QVERIFY2(s.text == fixed, qPrintable(what));
        }
        // Also while the window is inactive.
        QCOMPARE(label->palette().color(QPalette::Inactive, QPalette::WindowText), s.text);
    }
}

void TestPalette::followsAPaletteSwitch()
{
    // The desktop switches its theme while the windows are open.
    QApplication::setPalette(lightPalette());
    Window w;
    QVERIFY(w.open());
    AboutWindow about(&w.form, w.platform);
    auto* heading = w.control<QLabel>("headingLabel");
    auto* link = about.findChild<QLabel*>("webLink");
    QCOMPARE(seen(heading).text, kGreen);
    QCOMPARE(seen(link).text, kNavy);

    QApplication::setPalette(darkPalette());
    // Qt hands the change to the widgets with the events it posts.
    QTRY_COMPARE(seen(heading).background, QColor(0x32, 0x32, 0x32));
    for (const QLabel* label : {heading, link}) {
        const Seen s = seen(label);
        QCOMPARE(s.background, QColor(0x32, 0x32, 0x32));
        QVERIFY2(readable::contrast(s.text, s.background) >= 4.5, qPrintable(s.text.name()));
    }

    QApplication::setPalette(lightPalette());
    QTRY_COMPARE(seen(heading).text, kGreen);
    QTRY_COMPARE(seen(link).text, kNavy);
}

// An unfocused field's selection stays unseen whichever theme the desktop
// switches to: it is drawn in the field's own colours of that theme.
void TestPalette::fieldSelectionFollowsAPaletteSwitch()
{
    QApplication::setPalette(lightPalette());
    Window w;
    QVERIFY(w.open());
    auto* field = w.control<QLineEdit>("destinationField");
    field->setText("some/name");
    QTest::mouseClick(field, Qt::LeftButton);
    field->setSelection(2, 3);
    OtherWindow other;
    QVERIFY(other.activate());
    QCOMPARE(field->selectedText(), QString("me/"));

    for (const QPalette& desktop : {darkPalette(), lightPalette(), darkPalette()}) {
        QApplication::setPalette(desktop);
        // What the application makes of it, the style filling in what it leaves open.
        const QPalette app = QApplication::palette();
        QTRY_COMPARE(field->palette().color(QPalette::Inactive, QPalette::Base),
                     app.color(QPalette::Inactive, QPalette::Base));
        for (const char* name : {"sourceField", "destinationField", "startField", "endField"}) {
            const QPalette shown = w.control(name)->palette();
            QCOMPARE(shown.color(QPalette::Inactive, QPalette::Highlight),
                     app.color(QPalette::Inactive, QPalette::Base));
            QCOMPARE(shown.color(QPalette::Inactive, QPalette::HighlightedText),
                     app.color(QPalette::Inactive, QPalette::Text));
            // While the window is active the selection shows in the theme's own colours.
            QCOMPARE(shown.color(QPalette::Active, QPalette::Highlight),
                     app.color(QPalette::Active, QPalette::Highlight));
        }
    }
}

// A palette that the program itself sets on a field is followed too, and the
// field's own adjustment of it is no new change to adjust.
void TestPalette::ownPaletteChangeIsFollowedOnce()
{
    Window w;
    auto* field = w.control<QLineEdit>("startField");
    EventCounter changes(field, QEvent::PaletteChange);
    QPalette own = field->palette();
    own.setColor(QPalette::Inactive, QPalette::Base, QColor(0x20, 0x40, 0x60));
    field->setPalette(own);
    QCOMPARE(field->palette().color(QPalette::Inactive, QPalette::Highlight), QColor(0x20, 0x40, 0x60));
    QCOMPARE(changes.count, 2);  // the program's, and the adjustment that follows it
}

QTEST_MAIN(TestPalette)
#include "test_palette.moc"
