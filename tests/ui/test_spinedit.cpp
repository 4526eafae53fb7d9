// The spin field: typed characters filtered, paste not, stepping with wrap,
// the arrows and their auto-repeat, the mouse wheel.
#include <functional>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest>

#include "tests/platform/recordingplatform.h"
#include "ui/spinedit.h"
#include "windowfixture.h"

namespace {

// A window with a plain field in front of a spin field, as in the main window.
struct Fixture {
    RecordingPlatform platform;
    QWidget window;
    QLineEdit* other = new QLineEdit(&window);
    SpinEdit* spin = new SpinEdit(&window);

    Fixture()
    {
        // The main window sounds the beep for a key the field refuses.
        QObject::connect(spin, &SpinEdit::refused, [this] { platform.beep(); });
        other->setGeometry(0, 0, 121, 23);
        spin->setGeometry(0, 30, 121, 23);
        spin->setText(QStringLiteral("0"));
        window.resize(200, 80);
        window.show();
        window.activateWindow();
    }
    bool ready() { return QTest::qWaitForWindowActive(&window); }
};

// A turn of the wheel as the window system delivers it: to the widget under
// the pointer, and spontaneous, so that Qt moves the focus as for a real one.
// `angle` in eighths of a degree: 120 is one notch of a mouse wheel, upwards.
void turnWheel(QWidget* over, QPoint angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointF at = QRectF(over->rect()).center();
    QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), angle, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(over, &wheel);
}

}  // namespace

class TestSpinEdit : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void typedCharacters_data();
    void typedCharacters();
    void pasteAndCutAreNotFiltered();
    void stepping_data();
    void stepping();
    void arrowsSitInsideTheRightEnd();
    void arrowPressTakesTheFocusFirst();
    void arrowRepeatsWhileHeldAndShownPressed();
    void wheel_data();
    void wheel();
    void wheelTakesTheFocus();
    void wheelDuringCopy_data();
    void wheelDuringCopy();
};

void TestSpinEdit::typedCharacters_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("beeps");
    // clang-format off
    QTest::newRow("digit") << "C" << int(Qt::Key_7) << "7" << "127" << false;
    QTest::newRow("plus") << "C" << int(Qt::Key_Plus) << "+" << "12+" << false;
    QTest::newRow("minus") << "C" << int(Qt::Key_Minus) << "-" << "12-" << false;
    QTest::newRow("C locale's separator") << "C" << int(Qt::Key_Period) << "." << "12." << false;
    QTest::newRow("comma where the point separates") << "C" << int(Qt::Key_Comma) << "," << "12" << true;
    QTest::newRow("German separator") << "de_DE" << int(Qt::Key_Comma) << "," << "12," << false;
    QTest::newRow("point where the comma separates") << "de_DE" << int(Qt::Key_Period) << "." << "12" << true;
    QTest::newRow("letter") << "C" << int(Qt::Key_A) << "a" << "12" << true;
    QTest::newRow("blank") << "C" << int(Qt::Key_Space) << " " << "12" << true;
    QTest::newRow("dollar") << "C" << int(Qt::Key_Dollar) << "$" << "12" << true;
    QTest::newRow("Enter") << "C" << int(Qt::Key_Return) << "\r" << "12" << true;
    QTest::newRow("backspace") << "C" << int(Qt::Key_Backspace) << "\b" << "1" << false;
    QTest::newRow("escape") << "C" << int(Qt::Key_Escape) << "\x1b" << "12" << false;
    // clang-format on
}

void TestSpinEdit::typedCharacters()
{
    QFETCH(QString, locale);
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(bool, beeps);
    QLocale::setDefault(QLocale(locale));
    Fixture f;
    QVERIFY(f.ready());
    f.spin->setFocus();
    f.spin->setText("12");
    QTest::sendKeyEvent(QTest::Press, f.spin, Qt::Key(key), typed, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, f.spin, Qt::Key(key), typed, Qt::NoModifier);
    QCOMPARE(f.spin->text(), text);
    QCOMPARE(f.platform.count("beep"), beeps ? 1 : 0);
}

void TestSpinEdit::pasteAndCutAreNotFiltered()
{
    Fixture f;
    QVERIFY(f.ready());
    f.spin->setFocus();
    f.spin->selectAll();
    QApplication::clipboard()->setText("abc");
    QTest::keyClick(f.spin, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.spin->text(), QString("abc"));
    QVERIFY(f.platform.log.isEmpty());

    QTest::keyClick(f.spin, Qt::Key_Up);
    QCOMPARE(f.spin->text(), QString("1"));

    f.spin->selectAll();
    QTest::keyClick(f.spin, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(f.spin->text(), QString());
    QCOMPARE(QApplication::clipboard()->text(), QString("1"));
    QVERIFY(f.platform.log.isEmpty());
}

void TestSpinEdit::stepping_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");
    const int up = Qt::Key_Up, down = Qt::Key_Down;
    // clang-format off
    QTest::newRow("up from 0") << "0" << up << "1";
    QTest::newRow("down from 0") << "0" << down << "-1";
    QTest::newRow("letters count as 0, up") << "abc" << up << "1";
    QTest::newRow("letters count as 0, down") << "abc" << down << "-1";
    QTest::newRow("empty counts as 0") << "" << up << "1";
    QTest::newRow("trailing blank does not convert") << "5 " << up << "1";
    QTest::newRow("leading blanks are skipped") << "  5" << up << "6";
    QTest::newRow("hexadecimal, written back as decimal") << "$10" << up << "17";
    QTest::newRow("plus sign dropped") << "+41" << up << "42";
    QTest::newRow("decimal fraction does not convert") << "1.5" << down << "-1";
    QTest::newRow("past the 32-bit limit") << "2147483647" << up << "2147483648";
    QTest::newRow("wraps at the top") << "9223372036854775807" << up << "-9223372036854775808";
    QTest::newRow("wraps at the bottom") << "-9223372036854775808" << down << "9223372036854775807";
    QTest::newRow("too big to convert counts as 0") << "9223372036854775808" << up << "1";
    // clang-format on
}

void TestSpinEdit::stepping()
{
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(QString, after);
    Fixture f;
    QVERIFY(f.ready());
    f.spin->setFocus();
    // By key and by arrow alike.
    f.spin->setText(before);
    QTest::keyClick(f.spin, Qt::Key(key));
    QCOMPARE(f.spin->text(), after);
    f.spin->setText(before);
    QTest::mouseClick(key == Qt::Key_Up ? f.spin->upArrow() : f.spin->downArrow(), Qt::LeftButton);
    QCOMPARE(f.spin->text(), after);
    QVERIFY(f.platform.log.isEmpty());
}

void TestSpinEdit::arrowsSitInsideTheRightEnd()
{
    Fixture f;
    const QRect up = f.spin->upArrow()->geometry();
    const QRect down = f.spin->downArrow()->geometry();
    QCOMPARE(up.width(), 15);
    QCOMPARE(down.width(), 15);
    QCOMPARE(up.left(), down.left());
    QCOMPARE(down.top(), up.bottom() + 1);
    QVERIFY(up.right() < f.spin->width() && up.top() >= 0 && down.bottom() < f.spin->height());
    // The text stops two pixels short of the arrows.
    QCOMPARE(f.spin->textMargins().right(), 17);
    QCOMPARE(f.spin->upArrow()->focusPolicy(), Qt::NoFocus);
}

void TestSpinEdit::arrowPressTakesTheFocusFirst()
{
    Fixture f;
    QVERIFY(f.ready());
    f.other->setFocus();
    f.spin->setText("41");
    QTest::mousePress(f.spin->upArrow(), Qt::LeftButton);
    QVERIFY(f.spin->hasFocus());
    QCOMPARE(f.spin->selectedText(), QString("41"));
    QCOMPARE(f.spin->text(), QString("41"));  // the step comes with the release
    QTest::mouseRelease(f.spin->upArrow(), Qt::LeftButton);
    QCOMPARE(f.spin->text(), QString("42"));
}

void TestSpinEdit::arrowRepeatsWhileHeldAndShownPressed()
{
    Fixture f;
    QVERIFY(f.ready());
    SpinArrow* up = f.spin->upArrow();
    QElapsedTimer clock;
    QList<qint64> steps;
    connect(f.spin, &QLineEdit::textChanged, f.spin, [&] { steps << clock.elapsed(); });

    // Held: the first repeat after 400 ms, then every 100 ms. Timers may fire
    // up to 5 % early and late by any amount, and a busy machine delays single
    // steps, so the bounds are lower ones and the interval is an average (which
    // also caps the count by the time the arrow was held).
    clock.start();
    QTest::mousePress(up, Qt::LeftButton);
    QTest::qWait(1050);
    QTRY_VERIFY2(steps.size() >= 2, qPrintable(QString::number(steps.size())));
    QVERIFY2(steps.first() >= 370, qPrintable(QString::number(steps.first())));
    const double interval = double(steps.last() - steps.first()) / double(steps.size() - 1);
    QVERIFY2(interval >= 90, qPrintable(QString::number(interval)));

    // Off the arrow it is shown raised and stops repeating; back on, it goes on.
    QTest::mouseMove(up, QPoint(-30, 5));
    QVERIFY(!up->isDown());
    const qsizetype away = steps.size();
    QTest::qWait(300);
    QCOMPARE(steps.size(), away);
    QTest::mouseMove(up, QPoint(5, 5));
    QVERIFY(up->isDown());
    QTRY_VERIFY(steps.size() > away);

    // Released over the arrow: one more step.
    const qsizetype held = steps.size();
    QTest::mouseRelease(up, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(steps.size(), held + 1);
    QCOMPARE(f.spin->text(), QString::number(held + 1));
    QTest::qWait(250);
    QCOMPARE(steps.size(), held + 1);

    // Released away from it: no step.
    QTest::mousePress(up, Qt::LeftButton);
    QTest::mouseMove(up, QPoint(-30, 5));
    QTest::mouseRelease(up, Qt::LeftButton, {}, QPoint(-30, 5));
    QCOMPARE(steps.size(), held + 1);
}

void TestSpinEdit::wheel_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QList<int>>("deltas");  // one wheel event each, upwards positive
    QTest::addColumn<bool>("sideways");      // the deltas come from a sideways wheel
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("overArrow");  // the pointer is over the up arrow, not the text
    QTest::addColumn<QString>("after");
    const int none = Qt::NoModifier, ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
    using L = QList<int>;
    // clang-format off
    QTest::newRow("one notch up") << "0" << L{120} << false << none << false << "1";
    QTest::newRow("one notch down") << "0" << L{-120} << false << none << false << "-1";
    QTest::newRow("several notches") << "5" << L{120, 120, 120} << false << none << false << "8";
    QTest::newRow("two notches in one event") << "5" << L{-240} << false << none << false << "3";
    QTest::newRow("over the arrow") << "5" << L{120} << false << none << true << "6";
    QTest::newRow("touchpad deltas add up") << "0" << L{40, 40, 40} << false << none << false << "1";
    QTest::newRow("touchpad short of a notch") << "0" << L{40, 40, 30} << false << none << false << "0";
    QTest::newRow("touchpad, a notch and a half") << "0" << L{60, 60, 60} << false << none << false << "1";
    QTest::newRow("touchpad, on to the second") << "0" << L{90, 90, 90} << false << none << false << "2";
    QTest::newRow("turned back, a notch down") << "0" << L{100, -120} << false << none << false << "-1";
    QTest::newRow("turned back, part of a notch") << "0" << L{100, -30} << false << none << false << "0";
    QTest::newRow("wraps at the top") << "9223372036854775807" << L{120} << false << none << false
                                     << "-9223372036854775808";
    QTest::newRow("wraps at the bottom") << "-9223372036854775808" << L{-120} << false << none << false
                                        << "9223372036854775807";
    QTest::newRow("letters count as 0") << "abc" << L{-120} << false << none << false << "-1";
    QTest::newRow("too big to convert counts as 0") << "9223372036854775808" << L{120} << false << none << false
                                                   << "1";
    QTest::newRow("Ctrl steps by ten") << "0" << L{120} << false << ctrl << false << "10";
    QTest::newRow("Ctrl, two notches down") << "7" << L{-240} << false << ctrl << false << "-13";
    QTest::newRow("Ctrl wraps too") << "9223372036854775800" << L{120} << false << ctrl << false
                                   << "-9223372036854775806";
    QTest::newRow("Shift is no step modifier") << "0" << L{120} << false << shift << false << "1";
    QTest::newRow("sideways wheel") << "5" << L{120, -240} << true << none << false << "5";
    // clang-format on
}

void TestSpinEdit::wheel()
{
    QFETCH(QString, before);
    QFETCH(QList<int>, deltas);
    QFETCH(bool, sideways);
    QFETCH(int, modifiers);
    QFETCH(bool, overArrow);
    QFETCH(QString, after);
    Fixture f;
    QVERIFY(f.ready());
    f.spin->setFocus();
    f.spin->setText(before);
    EventCounter reachedWindow(&f.window, QEvent::Wheel);
    for (const int delta : deltas)
        turnWheel(overArrow ? static_cast<QWidget*>(f.spin->upArrow()) : f.spin,
                  sideways ? QPoint(delta, 0) : QPoint(0, delta), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f.spin->text(), after);
    // The field takes every turn, also the ones it does not step for.
    QCOMPARE(reachedWindow.count, 0);
    QVERIFY(f.platform.log.isEmpty());
}

void TestSpinEdit::wheelTakesTheFocus()
{
    // As a click: the wheel brings the focus into the field, then steps it.
    Fixture f;
    QVERIFY(f.ready());
    f.other->setFocus();
    f.spin->setText("41");
    Qt::FocusReason reason = Qt::OtherFocusReason;
    QString textAtEntry;
    struct Entry : QObject {
        std::function<void(QFocusEvent*)> seen;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::FocusIn) seen(static_cast<QFocusEvent*>(event));
            return false;
        }
    } entry;
    entry.seen = [&](QFocusEvent* event) {
        reason = event->reason();
        textAtEntry = f.spin->text();
    };
    f.spin->installEventFilter(&entry);

    turnWheel(f.spin->downArrow(), QPoint(0, 120));
    QVERIFY(f.spin->hasFocus());
    QCOMPARE(reason, Qt::MouseFocusReason);
    QCOMPARE(textAtEntry, QString("41"));  // the focus came before the step
    QCOMPARE(f.spin->text(), QString("42"));

    // A touchpad's part of a notch brings the focus without a step.
    f.other->setFocus();
    turnWheel(f.spin, QPoint(0, 30));
    QVERIFY(f.spin->hasFocus());
    QCOMPARE(f.spin->text(), QString("42"));
}

void TestSpinEdit::wheelDuringCopy_data()
{
    // A copy of a whole source, in 2048-byte passes; in its first event step
    // the wheel turns over the end field. The source field had the focus, so
    // the wheel moving it runs the probe first (the end field gets the size
    // again), then steps. From its next pass the copy goes by the new end:
    // there it stops once it has copied that far.
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("copied");
    // clang-format off
    QTest::newRow("a notch down") << 2049 << int(Qt::NoModifier) << 2048;
    QTest::newRow("Ctrl, a notch down") << 2058 << int(Qt::ControlModifier) << 2048;
    QTest::newRow("a notch down short of a pass") << 2058 << int(Qt::NoModifier) << 2058;
    // clang-format on
}

void TestSpinEdit::wheelDuringCopy()
{
    QFETCH(int, size);
    QFETCH(int, modifiers);
    QFETCH(int, copied);
    Files files;
    QVERIFY(files.make(size));
    Window w;
    QVERIFY(w.open());
    w.fill(files.source, files.destination, "0", QString::number(size));
    QVERIFY(w.control("sourceField")->hasFocus());
    auto* end = w.control<SpinEdit>("endField");
    QMetaObject::invokeMethod(
        end, [&] { turnWheel(end, QPoint(0, -120), Qt::KeyboardModifiers(modifiers)); }, Qt::QueuedConnection);
    w.platform.log.clear();

    QTest::mouseClick(w.control("okButton"), Qt::LeftButton);

    QVERIFY(end->hasFocus());
    QCOMPARE(end->text(), QString::number(size - (modifiers ? 10 : 1)));
    QCOMPARE(w.platform.log,
             QStringList({"copyRange", "probeSourceField",
                          QStringLiteral("report Succeeded. | %1 bytes have been written.").arg(copied)}));
    QCOMPARE(readFile(files.destination), files.bytes.left(copied));
}

QTEST_MAIN(TestSpinEdit)
#include "test_spinedit.moc"
