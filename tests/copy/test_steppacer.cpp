#include <QtTest>

#include "copy/steppacer.h"

using namespace std::chrono;

class TestStepPacer : public QObject {
    Q_OBJECT
private slots:
    void firstStepDue_data();
    void firstStepDue();
};

void TestStepPacer::firstStepDue_data()
{
    // Passes after a step (or from the outset when `fresh`); pass i ends at
    // (i + 1) * passTime on the clock. -1: no pass waits, or may be the last.
    QTest::addColumn<bool>("fresh");
    QTest::addColumn<int>("passTime");  // microseconds
    QTest::addColumn<int>("waitedAt");
    QTest::addColumn<int>("lastAt");
    QTest::addColumn<int>("duePass");
    QTest::addColumn<int>("clockLooks");
    // clang-format off
    QTest::newRow("first pass of a copy, no clock look")   << true  << 0    << -1 << -1 << 0  << 0;
    QTest::newRow("quick passes: the clock every 8th")     << false << 100  << -1 << -1 << 16 << 3;
    QTest::newRow("due on the look past the interval")     << false << 125  << -1 << -1 << 8  << 2;
    QTest::newRow("exactly the interval is due")           << false << 1000 << -1 << -1 << 0  << 1;
    QTest::newRow("slow passes: each gets its step")       << false << 3000 << -1 << -1 << 0  << 1;
    QTest::newRow("a pass that waited, time standing")     << false << 0    << 5  << -1 << 5  << 1;
    QTest::newRow("a pass that may be the last")           << false << 0    << -1 << 3  << 3  << 1;
    QTest::newRow("may be the last between two looks")     << false << 100  << -1 << 9  << 9  << 2;
    // clang-format on
}

void TestStepPacer::firstStepDue()
{
    QFETCH(bool, fresh);
    QFETCH(int, passTime);
    QFETCH(int, waitedAt);
    QFETCH(int, lastAt);
    QFETCH(int, duePass);
    QFETCH(int, clockLooks);

    const StepPacer::Clock::time_point t0{seconds(100)};
    StepPacer pacer;
    if (!fresh) pacer.stepped(t0);
    int looks = 0;
    int due = -1;
    for (int pass = 0; pass < 100 && due < 0; ++pass) {
        const auto now = [&] {
            ++looks;
            return t0 + microseconds(passTime) * (pass + 1);
        };
        if (pacer.due(pass == waitedAt, pass == lastAt, now)) due = pass;
    }
    QCOMPARE(due, duePass);
    QCOMPARE(looks, clockLooks);
}

QTEST_GUILESS_MAIN(TestStepPacer)
#include "test_steppacer.moc"
