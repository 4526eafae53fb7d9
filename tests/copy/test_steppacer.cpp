#include <QtTest>

#include <limits>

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
    // Passes after a step at t0 (or from the outset when `fresh`); pass i
    // ends at t0 + (i + 1) * passTime and has copied (i + 1) chunks. The
    // step at t0 saw no input, or input handled `inputAgo` ms before it (at a
    // step of its own, -1: none). The bar moves at pass `barAt`; -1: it keeps
    // its value. -1 for `waitedAt` and `lastAt`: no pass waits, or may be the
    // last.
    QTest::addColumn<bool>("fresh");
    QTest::addColumn<int>("inputAgo");  // milliseconds
    QTest::addColumn<int>("barAt");
    QTest::addColumn<int>("passTime");  // microseconds
    QTest::addColumn<int>("waitedAt");
    QTest::addColumn<int>("lastAt");
    QTest::addColumn<int>("duePass");
    QTest::addColumn<int>("clockLooks");
    // clang-format off
    QTest::newRow("first pass of a copy, no clock look")     << true  << -1  << -1 << 0    << -1 << -1 << 0  << 0;
    // While the user acts: once a millisecond.
    QTest::newRow("input: quick passes, the clock every 8th") << false << 0   << -1 << 100  << -1 << -1 << 16 << 3;
    QTest::newRow("input: due on the look past the interval") << false << 0   << -1 << 125  << -1 << -1 << 8  << 2;
    QTest::newRow("input: exactly the interval is due")       << false << 0   << -1 << 1000 << -1 << -1 << 0  << 1;
    QTest::newRow("input: slow passes, each gets its step")   << false << 0   << -1 << 3000 << -1 << -1 << 0  << 1;
    QTest::newRow("input just under the hold ago: lively")    << false << 499 << -1 << 100  << -1 << -1 << 16 << 3;
    // While nothing happens: the slow tick.
    QTest::newRow("no input: quick passes, the slow tick")    << false << -1  << -1 << 100  << -1 << -1 << 64 << 9;
    QTest::newRow("no input: exactly the slow tick is due")   << false << -1  << -1 << 6000 << -1 << -1 << 0  << 1;
    QTest::newRow("no input: slower passes, the slow tick")   << false << -1  << -1 << 3000 << -1 << -1 << 1  << 2;
    QTest::newRow("input the hold ago: the slow tick again")  << false << 500 << -1 << 100  << -1 << -1 << 64 << 9;
    // A new bar value waits for the lively interval only.
    QTest::newRow("bar moves: due once 1 ms has passed")     << false << -1  << 5  << 200  << -1 << -1 << 5  << 6;
    QTest::newRow("bar moves before 1 ms has passed")         << false << -1  << 0  << 100  << -1 << -1 << 16 << 3;
    QTest::newRow("bar moves late: from then on")             << false << -1  << 20 << 100  << -1 << -1 << 24 << 4;
    // Whatever the pace: a pass that waited, or that may be the last.
    QTest::newRow("a pass that waited, time standing")       << false << -1  << -1 << 0    << 5  << -1 << 5  << 1;
    QTest::newRow("a pass that may be the last")             << false << -1  << -1 << 0    << -1 << 3  << 3  << 1;
    QTest::newRow("may be the last between two looks")       << false << 0   << -1 << 100  << -1 << 9  << 9  << 2;
    // clang-format on
}

void TestStepPacer::firstStepDue()
{
    QFETCH(bool, fresh);
    QFETCH(int, inputAgo);
    QFETCH(int, barAt);
    QFETCH(int, passTime);
    QFETCH(int, waitedAt);
    QFETCH(int, lastAt);
    QFETCH(int, duePass);
    QFETCH(int, clockLooks);

    constexpr std::int64_t chunk = 2048;
    const StepPacer::Clock::time_point t0{seconds(100)};
    const std::int64_t barMovesAt = barAt < 0 ? std::numeric_limits<std::int64_t>::max() : (barAt + 1) * chunk;
    StepPacer pacer;
    if (!fresh) {
        if (inputAgo >= 0) pacer.stepped(t0 - milliseconds(inputAgo), true, barMovesAt);
        pacer.stepped(t0, inputAgo == 0, barMovesAt);
    }
    int looks = 0;
    int due = -1;
    for (int pass = 0; pass < 1000 && due < 0; ++pass) {
        const auto now = [&] {
            ++looks;
            return t0 + microseconds(passTime) * (pass + 1);
        };
        if (pacer.due(pass == waitedAt, pass == lastAt, (pass + 1) * chunk, now)) due = pass;
    }
    QCOMPARE(due, duePass);
    QCOMPARE(looks, clockLooks);
}

QTEST_GUILESS_MAIN(TestStepPacer)
#include "test_steppacer.moc"
