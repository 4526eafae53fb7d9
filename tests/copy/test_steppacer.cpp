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

Q_DECLARE_METATYPE(UserInput)

void TestStepPacer::firstStepDue_data()
{
    // Passes after a step at t0 (or from the outset when `fresh`); pass i
    // ends at t0 + (i + 1) * passTime and has copied (i + 1) chunks. The
    // step at t0 saw the input `now`; a step of its own `earlierAgo` ms
    // before saw `earlier` (-1: no such step). The bar moves at pass `barAt`;
    // -1: it keeps its value. -1 for `waitedAt` and `lastAt`: no pass waits,
    // or may be the last.
    QTest::addColumn<bool>("fresh");
    QTest::addColumn<UserInput>("earlier");
    QTest::addColumn<int>("earlierAgo");  // milliseconds
    QTest::addColumn<UserInput>("now");
    QTest::addColumn<int>("barAt");
    QTest::addColumn<int>("passTime");  // microseconds
    QTest::addColumn<int>("waitedAt");
    QTest::addColumn<int>("lastAt");
    QTest::addColumn<int>("duePass");
    QTest::addColumn<int>("clockLooks");
    constexpr auto none = UserInput::None;
    constexpr auto moved = UserInput::PointerMoved;
    constexpr auto acted = UserInput::Acted;
    // clang-format off
    QTest::newRow("first pass of a copy, no clock look")     << true  << none  << -1  << none  << -1 << 0    << -1 << -1 << 0  << 0;
    // While the user acts: once a millisecond.
    QTest::newRow("input: quick passes, the clock every 8th") << false << none  << -1  << acted << -1 << 100  << -1 << -1 << 16 << 3;
    QTest::newRow("input: due on the look past the interval") << false << none  << -1  << acted << -1 << 125  << -1 << -1 << 8  << 2;
    QTest::newRow("input: exactly the interval is due")       << false << none  << -1  << acted << -1 << 1000 << -1 << -1 << 0  << 1;
    QTest::newRow("input: slow passes, each gets its step")   << false << none  << -1  << acted << -1 << 3000 << -1 << -1 << 0  << 1;
    QTest::newRow("input just under the hold ago: lively")    << false << acted << 499 << none  << -1 << 100  << -1 << -1 << 16 << 3;
    // While the pointer only moves: as often as a quick screen draws.
    QTest::newRow("pointer moves: the pointer's pace")        << false << none  << -1  << moved << -1 << 100  << -1 << -1 << 40 << 6;
    QTest::newRow("pointer moves: exactly the pace is due")   << false << none  << -1  << moved << -1 << 4000 << -1 << -1 << 0  << 1;
    QTest::newRow("pointer moves just under the hold ago")    << false << moved << 499 << none  << -1 << 100  << -1 << -1 << 40 << 6;
    QTest::newRow("pointer moves the hold ago: the slow tick") << false << moved << 500 << none  << -1 << 100  << -1 << -1 << 64 << 9;
    QTest::newRow("moves after a key within the hold: lively") << false << acted << 300 << moved << -1 << 100  << -1 << -1 << 16 << 3;
    QTest::newRow("moves after a key the hold ago: pointer")  << false << acted << 500 << moved << -1 << 100  << -1 << -1 << 40 << 6;
    QTest::newRow("a key after moves: lively")                << false << moved << 300 << acted << -1 << 100  << -1 << -1 << 16 << 3;
    // While nothing happens: the slow tick.
    QTest::newRow("no input: quick passes, the slow tick")    << false << none  << -1  << none  << -1 << 100  << -1 << -1 << 64 << 9;
    QTest::newRow("no input: exactly the slow tick is due")   << false << none  << -1  << none  << -1 << 6000 << -1 << -1 << 0  << 1;
    QTest::newRow("no input: slower passes, the slow tick")   << false << none  << -1  << none  << -1 << 3000 << -1 << -1 << 1  << 2;
    QTest::newRow("input the hold ago: the slow tick again")  << false << acted << 500 << none  << -1 << 100  << -1 << -1 << 64 << 9;
    // A new bar value waits for the lively interval only.
    QTest::newRow("bar moves: due once 1 ms has passed")     << false << none  << -1  << none  << 5  << 200  << -1 << -1 << 5  << 6;
    QTest::newRow("bar moves before 1 ms has passed")         << false << none  << -1  << none  << 0  << 100  << -1 << -1 << 16 << 3;
    QTest::newRow("bar moves late: from then on")             << false << none  << -1  << none  << 20 << 100  << -1 << -1 << 24 << 4;
    QTest::newRow("bar moves while the pointer moves")        << false << none  << -1  << moved << 5  << 200  << -1 << -1 << 5  << 6;
    // Whatever the pace: a pass that waited, or that may be the last.
    QTest::newRow("a pass that waited, time standing")       << false << none  << -1  << none  << -1 << 0    << 5  << -1 << 5  << 1;
    QTest::newRow("a pass that may be the last")             << false << none  << -1  << none  << -1 << 0    << -1 << 3  << 3  << 1;
    QTest::newRow("may be the last between two looks")       << false << none  << -1  << acted << -1 << 100  << -1 << 9  << 9  << 2;
    // clang-format on
}

void TestStepPacer::firstStepDue()
{
    QFETCH(bool, fresh);
    QFETCH(UserInput, earlier);
    QFETCH(int, earlierAgo);
    QFETCH(UserInput, now);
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
        if (earlierAgo >= 0) pacer.stepped(t0 - milliseconds(earlierAgo), earlier, barMovesAt);
        pacer.stepped(t0, now, barMovesAt);
    }
    int looks = 0;
    int due = -1;
    for (int pass = 0; pass < 1000 && due < 0; ++pass) {
        const auto clock = [&] {
            ++looks;
            return t0 + microseconds(passTime) * (pass + 1);
        };
        if (pacer.due(pass == waitedAt, pass == lastAt, (pass + 1) * chunk, clock)) due = pass;
    }
    QCOMPARE(due, duePass);
    QCOMPARE(looks, clockLooks);
}

QTEST_GUILESS_MAIN(TestStepPacer)
#include "test_steppacer.moc"
