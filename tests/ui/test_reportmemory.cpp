// A long session's message reports: each report box is made and destroyed,
// and what a box leaves behind must not add up from one report to the next.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProxyStyle>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <cstddef>
#include <malloc.h>
#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's allocator, which takes malloc's place (GCC ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "app/startup.h"
#include "platform/platform.h"
#include "platform/qtplatform.h"

namespace {

// What the program holds on its heap now, in bytes.
std::size_t heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

// The offscreen platform says for every box that it cannot raise it or pass
// on its size hints.
QtMessageHandler qtHandler = nullptr;
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support"))) qtHandler(type, context, message);
}

// Dialog buttons with icons, as on X11 desktops (KDE, Qt's generic Unix
// theme); the offscreen theme leaves them out.
class ButtonsWithIcons : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Clicks the OK button of each report box once it is on the screen and drawn.
class Dismisser : public QObject {
public:
    Dismisser()
    {
        connect(&poll_, &QTimer::timeout, this, &Dismisser::look);
        poll_.start(1);
    }
    int dismissed = 0;

private:
    void look()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible() || !box->windowHandle() || !box->windowHandle()->isExposed()) continue;
            // One step later, so that it has been drawn.
            if (box != seen_) {
                seen_ = box;
                return;
            }
            seen_ = nullptr;
            ++dismissed;
            box->button(QMessageBox::Ok)->click();
            return;
        }
    }

    QTimer poll_;
    QMessageBox* seen_ = nullptr;
};

// The three ways a report box is made.
enum class Way { Outcome, ReadFailure, Framework };

void report(Platform& platform, Way way)
{
    switch (way) {
    case Way::Outcome:
        platform.messageReport(nullptr, QStringLiteral("2096152 bytes have been written."),
                               QStringLiteral("Succeeded."), ReportKind::Plain);
        break;
    case Way::ReadFailure:
        platform.messageReport(nullptr, QStringLiteral("Error reading source file /tmp/a .."), QStringLiteral("Error"),
                               ReportKind::Error);
        break;
    case Way::Framework: platform.errorReport(nullptr, QStringLiteral("Unable to write to /tmp/bytesnip.ini")); break;
    }
}

}  // namespace

class TestReportMemory : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void reportsLeaveNothingBehind_data();
    void reportsLeaveNothingBehind();
};

void TestReportMemory::initTestCase()
{
    qtHandler = qInstallMessageHandler(quietOffscreen);
    setUpApplication();
    QApplication::setStyle(new ButtonsWithIcons(QApplication::style()));
}

void TestReportMemory::reportsLeaveNothingBehind_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("copy's outcome, plain") << int(Way::Outcome);
    QTest::newRow("read failure, error kind") << int(Way::ReadFailure);
    QTest::newRow("framework error report") << int(Way::Framework);
}

void TestReportMemory::reportsLeaveNothingBehind()
{
    QFETCH(int, way);
    QtPlatform platform;
    Dismisser dismisser;
    // The first reports fill Qt's caches (fonts, the style's pictures). After
    // them, a box that left its button's picture in the pixmap cache would add
    // about 2 KiB a report; one that leaves nothing adds a few bytes.
    constexpr int kWarmUp = 20;
    constexpr int kReports = 200;
    constexpr std::size_t kAllowed = 64 * 1024;
    for (int i = 0; i < kWarmUp; ++i) report(platform, Way(way));
    const std::size_t before = heapInUse();
    for (int i = 0; i < kReports; ++i) report(platform, Way(way));
    const std::size_t after = heapInUse();
    QCOMPARE(dismisser.dismissed, kWarmUp + kReports);
    const std::size_t grown = after > before ? after - before : 0;
    QVERIFY2(grown < kAllowed, qPrintable(QStringLiteral("the heap grew by %1 bytes over %2 reports (%3 a report)")
                                              .arg(grown)
                                              .arg(kReports)
                                              .arg(grown / kReports)));
}

QTEST_MAIN(TestReportMemory)
#include "test_reportmemory.moc"
