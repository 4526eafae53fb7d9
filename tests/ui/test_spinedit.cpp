// The spin field: typed characters filtered, paste not, stepping with wrap,
// the arrows and their auto-repeat.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

#include "recordingplatform.h"
#include "ui/spinedit.h"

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

QTEST_MAIN(TestSpinEdit)
#include "test_spinedit.moc"
