/*
 * Checks CKeyStats, which times each typed character against an injected clock, and the selections
 * made from its per-character records. Start takes a time, and each AddKey charges the
 * milliseconds since the previous recorded key, or since Start plus a 2 ms offset, to that
 * character. Stop returns the whole elapsed time, which is at least 1 and saturates at the largest
 * int. Dead-key bytes are not recorded; the next character gets half its interval.
 * FindSlowestChars and FindWrongChars read only the records and fill three slots, and
 * FindWeakestSlot gives the position of the smallest of four ratios.
 */
#include "evaluation/clock.h"
#include "evaluation/key_stats.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

namespace {
// The clock of the statistics whose time the test does not read.
const zapis::SystemClock kSystemClock;
} // namespace

namespace zapis {
namespace {

// The fake clock moves only through Advance, so every interval is exact; stats is declared after
// clock because it is built with a reference to it.
class KeyStatsTest : public ::testing::Test {
  protected:
    FakeClock clock;
    CKeyStats stats{clock};

    // Types `c` after `ms` milliseconds.
    void Type(int ms, unsigned char c) {
        // Advancing before AddKey makes ms the interval charged to c, unless c is a dead key.
        clock.Advance(ms);
        stats.AddKey(c);
    }
};

TEST_F(KeyStatsTest, FirstCharacterIncludesTheTwoMillisecondStart) {
    stats.Start();
    stats.AddKey('a');
    EXPECT_EQ(stats.chars['a'].count, 1);
    EXPECT_EQ(stats.chars['a'].timeMs, 2);
}

TEST_F(KeyStatsTest, StopRightAfterStartGivesTwo) {
    stats.Start();
    EXPECT_EQ(stats.Stop(), 2);
    EXPECT_EQ(stats.elapsedMs, 2);
}

TEST_F(KeyStatsTest, ElapsedTimeIncludesTheStartOffset) {
    stats.Start();
    clock.Advance(61'000);
    EXPECT_EQ(stats.Stop(), 61'002);
    // The stored start and stop times differ by the same 61002, offset included.
    EXPECT_EQ(stats.stopTime - stats.startTime, 61'002);
}

TEST_F(KeyStatsTest, ClockGoingBackwardsGivesOne) {
    stats.Start();
    clock.Advance(-500);
    // A clock that runs back 500 ms would give −498; the elapsed time never drops below 1.
    EXPECT_EQ(stats.Stop(), 1);
}

TEST_F(KeyStatsTest, IntervalsGoToTheCharacterTyped) {
    stats.Start();
    Type(100, 'a');
    Type(250, 'b');
    Type(50, 'a');
    EXPECT_EQ(stats.chars['a'].count, 2);
    // a gets 100 plus the 2 ms offset first, then 50 more; b gets the 250 between them.
    EXPECT_EQ(stats.chars['a'].timeMs, 102 + 50);
    EXPECT_EQ(stats.chars['b'].count, 1);
    EXPECT_EQ(stats.chars['b'].timeMs, 250);
}

struct DeadKeyCase {
    std::string name;
    unsigned char accent;
    int beforeAccentMs;
    int afterAccentMs;
    int expectedMs;
};

class DeadKeyTest : public KeyStatsTest, public ::testing::WithParamInterface<DeadKeyCase> {};

// x is typed at 98 + 2 = 100 ms. The accent adds nothing to its own record, and c is charged
// (before + after) / 2 in integer division: (30 + 50) / 2 = 40 and (30 + 51) / 2 = 40.
TEST_P(DeadKeyTest, AccentIsNotRecordedAndHalvesTheNextInterval) {
    const DeadKeyCase& c = GetParam();
    stats.Start();
    Type(98, 'x'); // the interval of x: 100
    Type(c.beforeAccentMs, c.accent);
    Type(c.afterAccentMs, 'c');
    EXPECT_EQ(stats.chars[c.accent].count, 0);
    EXPECT_EQ(stats.chars[c.accent].timeMs, 0);
    EXPECT_EQ(stats.chars['c'].count, 1);
    EXPECT_EQ(stats.chars['c'].timeMs, c.expectedMs);
    EXPECT_EQ(stats.deadKeyPending, 0);
    Type(40, 'd'); // only the one character after the accent is halved
    EXPECT_EQ(stats.chars['d'].timeMs, 40);
}

INSTANTIATE_TEST_SUITE_P(Rows, DeadKeyTest,
                         ::testing::Values(DeadKeyCase{"Caron", 0xA1, 30, 50, 40},
                                           DeadKeyCase{"AcuteAccent", 0xB4, 30, 50, 40},
                                           DeadKeyCase{"OddIntervalTruncates", 0xA1, 30, 51, 40}),
                         [](const auto& info) { return info.param.name; });

TEST_F(KeyStatsTest, KeysNotRecordedAddTheirTimeToTheNextCharacter) {
    stats.Start();
    Type(98, 'a');
    clock.Advance(300); // Enter, not handed over
    Type(200, 'b');
    // Time with no AddKey call is not lost: b gets 300 + 200 = 500.
    EXPECT_EQ(stats.chars['b'].timeMs, 500);
}

TEST_F(KeyStatsTest, AddErrorCountsAndMovesThePreviousKeyTime) {
    stats.Start();
    Type(98, 'a');
    clock.Advance(1000);
    // Each AddError raises the error count, not the typed count, and restarts the interval, so the
    // 1000 ms before it go to no character and b gets only 10.
    stats.AddError('e');
    stats.AddError('e');
    Type(10, 'b');
    EXPECT_EQ(stats.chars['e'].errors, 2);
    EXPECT_EQ(stats.chars['e'].count, 0);
    EXPECT_EQ(stats.chars['b'].timeMs, 10);
}

TEST_F(KeyStatsTest, ClearErrorsKeepsCountsAndTimes) {
    stats.Start();
    Type(98, 'a');
    stats.AddError('a');
    stats.AddKey(0xA1);
    // Also drops the dead key left pending by AddKey(0xA1), while a keeps count 1 and time 100.
    stats.ClearErrors();
    EXPECT_EQ(stats.chars['a'].errors, 0);
    EXPECT_EQ(stats.chars['a'].count, 1);
    EXPECT_EQ(stats.chars['a'].timeMs, 100);
    EXPECT_EQ(stats.deadKeyPending, 0);
}

TEST_F(KeyStatsTest, ClearEmptiesEveryRecord) {
    stats.Start();
    Type(98, 'a');
    stats.AddError('b');
    stats.AddKey(0xB4);
    stats.Clear();
    // Checks all records, not only the ones the test touched.
    for (const auto& record : stats.chars) {
        EXPECT_EQ(record.count, 0);
        EXPECT_EQ(record.timeMs, 0);
        EXPECT_EQ(record.errors, 0);
    }
    EXPECT_EQ(stats.deadKeyPending, 0);
}

TEST_F(KeyStatsTest, VeryLongTimesSaturateInsteadOfOverflowing) {
    stats.Start();
    // The first interval, the largest int plus the 2 ms offset, already exceeds int; a's time and
    // the elapsed time stay at the largest int instead of wrapping.
    Type(std::numeric_limits<int>::max(), 'a');
    Type(1000, 'a');
    EXPECT_EQ(stats.chars['a'].timeMs, std::numeric_limits<int>::max());
    EXPECT_EQ(stats.Stop(), std::numeric_limits<int>::max());
}

TEST(KeyStats, ReadsTheClockItWasGiven) {
    FakeClock clock;
    // A separate FakeClock outside the fixture shows that the stats read the clock they were
    // given.
    CKeyStats stats{clock};
    stats.Start();
    clock.Advance(700);
    EXPECT_EQ(stats.Stop(), 702);
}

// Per-character records for the selections: byte, times typed, total
// milliseconds, errors.
struct Record {
    unsigned char byte;
    int count;
    int timeMs;
    int errors;
};

CKeyStats StatsWith(const std::vector<Record>& records) {
    CKeyStats stats{kSystemClock};
    for (const Record& r : records) {
        // The brace order fills count, timeMs and errors; kSystemClock has static storage, so it
        // outlives the returned stats that were built with it.
        stats.chars[r.byte] = {r.count, r.timeMs, r.errors};
    }
    return stats;
}

struct SelectionCase {
    std::string name;
    std::vector<Record> records;
    // Slots with no chosen character stay 0.
    std::array<unsigned char, 3> expected;
};

class FindSlowestCharsTest : public ::testing::TestWithParam<SelectionCase> {};

// Only characters typed at least once take part, ranked by timeMs / count; a strictly larger
// average is needed to displace the weakest slot. The three chosen are listed by total time, with
// ties keeping their earlier order. Example: averages a 500, b 400, c 100 and x 900 pick x, a and
// b, listed by totals 5000, 2000 and 900.
TEST_P(FindSlowestCharsTest, PicksByAverageAndListsByTotalTime) {
    const CKeyStats stats = StatsWith(GetParam().records);
    std::array<unsigned char, 3> slots{};
    FindSlowestChars(stats, slots);
    EXPECT_EQ(slots, GetParam().expected);
}

// Bytes 0x09, 0x1F and 0xB6 are skipped even at 9000 ms. A slower later byte replaces the slot
// with the lowest average (0xE1 at 1000 ms displaces b at 200 ms), while d at 100 ms stays out.
INSTANTIATE_TEST_SUITE_P(
    Rows, FindSlowestCharsTest,
    ::testing::Values(
        // x is slowest by average but typed once; a has the largest total.
        SelectionCase{"SlowOnceRanksByAverageListsByTotal",
                      {{'a', 10, 5000, 0}, {'b', 5, 2000, 0}, {'c', 4, 400, 0}, {'x', 1, 900, 0}},
                      {'a', 'b', 'x'}},
        SelectionCase{"ControlBytesAndLineEndNeverChosen",
                      {{0x09, 1, 9000, 0}, {0x1F, 1, 9000, 0}, {0xB6, 1, 9000, 0}, {'a', 1, 10, 0}},
                      {'a', 0, 0}},
        SelectionCase{"BlankCanBeChosen", {{' ', 2, 800, 0}, {'a', 1, 100, 0}}, {' ', 'a', 0}},
        SelectionCase{"NothingTyped", {}, {0, 0, 0}},
        SelectionCase{"NeverTypedIsNotEligible", {{'a', 0, 500, 3}, {'b', 1, 100, 0}}, {'b', 0, 0}},
        SelectionCase{"EqualAveragesNeverDisplace",
                      {{'a', 1, 100, 0}, {'b', 2, 200, 0}, {'c', 3, 300, 0}, {'d', 4, 400, 0}},
                      {'c', 'b', 'a'}},
        SelectionCase{"EqualTotalsKeepTheirOrder",
                      {{'a', 1, 300, 0}, {'b', 2, 300, 0}, {'c', 3, 300, 0}},
                      {'a', 'b', 'c'}},
        SelectionCase{"FasterLaterCharacterDoesNotEnter",
                      {{'a', 1, 300, 0}, {'b', 1, 200, 0}, {'c', 1, 400, 0}, {'d', 1, 100, 0}},
                      {'c', 'a', 'b'}},
        SelectionCase{"SlowerLaterCharacterReplacesTheFastestSlot",
                      {{'a', 1, 300, 0}, {'b', 1, 200, 0}, {'c', 1, 400, 0}, {0xE1, 1, 1000, 0}},
                      {0xE1, 'c', 'a'}}),
    [](const auto& info) { return info.param.name; });

class FindWrongCharsTest : public ::testing::TestWithParam<SelectionCase> {};

// The ratio is errors / count, over characters with at least one error. A character never typed
// still takes a free slot, but once it holds one nothing is displaced, and it can never displace
// another itself. The chosen characters are listed by error count.
TEST_P(FindWrongCharsTest, PicksByErrorRatioAndListsByErrors) {
    const CKeyStats stats = StatsWith(GetParam().records);
    std::array<unsigned char, 3> slots{};
    FindWrongChars(stats, slots);
    EXPECT_EQ(slots, GetParam().expected);
}

// When d arrives in LowestRatioIsDisplaced, the slots hold a 0.5, b 0.1 and c 1.0. 0.25 beats only
// b, and the list by errors is a 5, c 2, d 1.
INSTANTIATE_TEST_SUITE_P(
    Rows, FindWrongCharsTest,
    ::testing::Values(
        // d (0.25) displaces b (0.1); the three are then listed by errors.
        SelectionCase{"LowestRatioIsDisplaced",
                      {{'a', 10, 0, 5}, {'b', 10, 0, 1}, {'c', 2, 0, 2}, {'d', 4, 0, 1}},
                      {'a', 'c', 'd'}},
        SelectionCase{"NeverTypedTakesFreeSlotAndBlocksDisplacement",
                      {{'a', 10, 0, 1}, {'b', 0, 0, 2}, {'c', 10, 0, 1}, {'d', 1, 0, 1}},
                      {'b', 'a', 'c'}},
        SelectionCase{"NeverTypedCannotDisplace",
                      {{'a', 10, 0, 1}, {'b', 10, 0, 1}, {'c', 10, 0, 1}, {'d', 0, 0, 5}},
                      {'a', 'b', 'c'}},
        SelectionCase{"BlanksAndLineEndsTakePart", {{' ', 3, 0, 1}, {0xB6, 0, 0, 2}}, {0xB6, ' ', 0}},
        SelectionCase{"EqualRatiosNeverDisplace",
                      {{'a', 2, 0, 1}, {'b', 4, 0, 2}, {'c', 6, 0, 3}, {'d', 8, 0, 4}},
                      {'c', 'b', 'a'}},
        SelectionCase{"NoErrors", {{'a', 5, 100, 0}}, {0, 0, 0}}),
    [](const auto& info) { return info.param.name; });

struct WeakestCase {
    std::string name;
    std::array<float, 4> ratios; // candidate, slot 0, slot 1, slot 2
    int position;
};

class FindWeakestSlotTest : public ::testing::TestWithParam<WeakestCase> {};

// Returns 0 for the candidate or 1–3 for a slot. A slot is chosen only when it is strictly smaller
// than the candidate, and among equal slots the earliest wins.
TEST_P(FindWeakestSlotTest, GivesThePositionOfTheSmallest) {
    const auto& r = GetParam().ratios;
    EXPECT_EQ(FindWeakestSlot(r[0], r[1], r[2], r[3]), GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(Rows, FindWeakestSlotTest,
                         ::testing::Values(WeakestCase{"CandidateSmallest", {0.1f, 0.2f, 0.3f, 0.4f}, 0},
                                           WeakestCase{"Slot0Smallest", {0.5f, 0.1f, 0.2f, 0.3f}, 1},
                                           WeakestCase{"Slot1Smallest", {0.5f, 0.3f, 0.1f, 0.2f}, 2},
                                           WeakestCase{"Slot2Smallest", {0.5f, 0.3f, 0.2f, 0.1f}, 3},
                                           WeakestCase{"AllEqualKeepCandidate", {0.5f, 0.5f, 0.5f, 0.5f}, 0},
                                           WeakestCase{"TieGoesToEarlierSlot", {0.9f, 0.4f, 0.4f, 0.4f}, 1},
                                           WeakestCase{"TieBetweenLaterSlots", {0.9f, 0.8f, 0.4f, 0.4f}, 2}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace zapis
