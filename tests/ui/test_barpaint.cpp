#include <QtTest>

#include <QFrame>
#include <QProgressBar>

#include "tests/platform/recordingplatform.h"
#include "ui/barpaint.h"
#include "ui/mainwindow.h"

// The kept groove must never show: the bar looks exactly as its style draws
// it, at every value, on the palettes and in the states it is shown with.
class TestBarPaint : public QObject {
    Q_OBJECT
private slots:
    void looksAsTheStyleDraws_data();
    void looksAsTheStyleDraws();
    void paintsEachValueOnceAndNothingBeneath();
};

void TestBarPaint::looksAsTheStyleDraws_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("inverted");
    // clang-format off
    QTest::newRow("vertical, light")            << QColor(240, 240, 240) << Qt::Vertical   << true  << false;
    QTest::newRow("vertical, classic grey")     << QColor(212, 208, 200) << Qt::Vertical   << true  << false;
    QTest::newRow("vertical, dark")             << QColor(50, 50, 50)    << Qt::Vertical   << true  << false;
    QTest::newRow("vertical, disabled")         << QColor(240, 240, 240) << Qt::Vertical   << false << false;
    QTest::newRow("vertical, upside down")      << QColor(240, 240, 240) << Qt::Vertical   << true  << true;
    QTest::newRow("horizontal, dark")           << QColor(50, 50, 50)    << Qt::Horizontal << true  << false;
    // clang-format on
}

void TestBarPaint::looksAsTheStyleDraws()
{
    QFETCH(QColor, window);
    QFETCH(Qt::Orientation, orientation);
    QFETCH(bool, enabled);
    QFETCH(bool, inverted);

    QWidget form;
    QPalette palette = form.palette();
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::Highlight, window.lightness() < 128 ? QColor(42, 130, 218) : QColor(0, 0, 128));
    form.setPalette(palette);
    form.resize(240, 120);
    QProgressBar plain(&form), kept(&form);
    for (QProgressBar* bar : {&plain, &kept}) {
        bar->setOrientation(orientation);
        bar->setTextVisible(false);
        bar->setRange(0, 100);
        bar->setInvertedAppearance(inverted);
        bar->setEnabled(enabled);
    }
    // The main window's bar: 105 x 48.
    plain.setGeometry(8, 8, 105, 48);
    kept.setGeometry(120, 60, 105, 48);
    new BarPaint(&kept);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    for (int value = 0; value <= 100; ++value) {
        plain.setValue(value);
        kept.setValue(value);
        const QImage expected = form.grab(plain.geometry()).toImage();
        const QImage drawn = form.grab(kept.geometry()).toImage();
        QVERIFY2(drawn == expected, qPrintable(QString("value %1").arg(value)));
    }

    // Drawn again for a new palette, a new size, a new state.
    palette.setColor(QPalette::Window, QColor(255, 255, 224));
    form.setPalette(palette);
    QCOMPARE(form.grab(kept.geometry()).toImage(), form.grab(plain.geometry()).toImage());
    plain.resize(60, 30);
    kept.resize(60, 30);
    QCOMPARE(form.grab(kept.geometry()).toImage(), form.grab(plain.geometry()).toImage());
    plain.setEnabled(!enabled);
    kept.setEnabled(!enabled);
    QCOMPARE(form.grab(kept.geometry()).toImage(), form.grab(plain.geometry()).toImage());
}

// Counts the paint events of one widget.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

void TestBarPaint::paintsEachValueOnceAndNothingBeneath()
{
    // The main window's bar on its bevel, hidden until a copy shows it.
    QTemporaryDir dir;
    RecordingPlatform platform;
    MainWindow form(platform, QFile::encodeName(dir.filePath("bytesnip")));
    form.showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* bar = form.findChild<QProgressBar*>("progressBar");
    auto* bevel = form.findChild<QFrame*>("frame");
    QVERIFY(bar && bevel);

    PaintCount formPaints(&form), bevelPaints(bevel), barPaints(bar);
    for (int round = 0; round < 2; ++round) {
        // As a copy does: shown, then its first value, then the event step.
        bar->show();
        setBarValue(bar, 0);
        QCoreApplication::processEvents();
        formPaints.count = bevelPaints.count = barPaints.count = 0;
        // Steps of 1 are below a pixel of this bar, 10 above.
        for (const int value : {1, 2, 3, 13, 23, 33, 34, 35, 45, 100}) {
            setBarValue(bar, value);
            QCoreApplication::processEvents();
        }
        QCOMPARE(barPaints.count, 10);
        QCOMPARE(bevelPaints.count, 0);
        QCOMPARE(formPaints.count, 0);
        bar->hide();
        QCoreApplication::processEvents();
    }
}

QTEST_MAIN(TestBarPaint)
#include "test_barpaint.moc"
