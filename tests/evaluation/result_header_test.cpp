/*
 * Checks BuildResultHeader, which fills a ReportBlock's date, time, duration line, short header,
 * dashed rule and equals rule from a student name, an elapsed time in milliseconds, a width and a
 * clock. A FakeClock set to a fixed moment makes every stamp predictable. Parameterised suites pin
 * down how FormatDurationLine rounds and how the dashed rule centres the name and stamp or cuts
 * them. They also show the equals rule is held between 0 and 516 characters. A last test shows the
 * short header writes at most 60 name bytes, whatever the width.
 */
#include "evaluation/result_header.h"

#include "evaluation/clock.h"
#include "evaluation/key_stats.h"
#include "evaluation/report_field.h"
#include "support/readable_bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace zapis {
namespace {

using testing::Bytes;

// Returns a FakeClock that reports now as the current moment.
FakeClock ClockAt(const LocalDateTime& now) {
    FakeClock clock;
    clock.SetNow(now);
    return clock;
}

// Year, month, day, hour, minute, second and a seventh field that no stamp prints. The 2007 test
// sets it to 999 and still gets 23:59:59.
const LocalDateTime kJuly31{2024, 7, 31, 9, 5, 0, 0};

// A run of count dashes, used to build the expected rules.
std::string Dashes(int count) {
    return std::string(static_cast<std::size_t>(count), '-');
}

// ---- the whole header of one evaluation --------------------------------------

TEST(ResultHeader, FillsEveryFieldForAMeasuredTime) {
    const FakeClock clock = ClockAt(kJuly31);
    // The name's byte length, not its letter count, feeds the centring checked below.
    const std::string name = Bytes("Jana Nováková"); // 13 bytes
    ReportBlock block;
    BuildResultHeader(block, name, 61234, 52, clock);

    EXPECT_EQ(FieldText(block.reportDate), "2024/07/31");
    // reportTime is read here as a NUL-terminated buffer, and elsewhere through FieldText, so both
    // views must give the same text.
    EXPECT_EQ(std::string(block.reportTime.data()), "09:05:00");
    EXPECT_EQ(FieldText(block.durationLine), "Doba: 61.2 [s]");
    // The short header has five dashes on each side, whatever the width.
    EXPECT_EQ(FieldText(block.shortHeaderLine), "----- " + name + ": 2024/07/31 09:05:00 -----");
    // b = 26 - 33 / 2 - 2 = 8; the inserted text is 13 + 23 = 36 long.
    EXPECT_EQ(FieldText(block.dashedRule), Dashes(8) + " " + name + ": 2024/07/31 09:05:00 " + Dashes(8));
    // The equals rule is exactly width characters of '='.
    EXPECT_EQ(FieldText(block.equalsRule), std::string(52, '='));
}

TEST(ResultHeader, NotMeasuredTimeReadsZero) {
    const FakeClock clock = ClockAt(kJuly31);
    ReportBlock block;
    // The not-measured sentinel prints as zero seconds rather than as the sentinel's own value.
    BuildResultHeader(block, "Jan", CKeyStats::kNotMeasured, 52, clock);
    EXPECT_EQ(FieldText(block.durationLine), "Doba: 0.0 [s]");
}

TEST(ResultHeader, TakesTheDateFromTheClockItIsGiven) {
    // 23:59:59.999 stays on the same second and the same date, so milliseconds are never rounded
    // into the stamp.
    const FakeClock clock = ClockAt({2007, 1, 2, 23, 59, 59, 999});
    ReportBlock block;
    BuildResultHeader(block, "Jan", 1000, 40, clock);

    EXPECT_EQ(FieldText(block.reportDate), "2007/01/02");
    EXPECT_EQ(FieldText(block.reportTime), "23:59:59");
    EXPECT_EQ(FieldText(block.shortHeaderLine), "----- Jan: 2007/01/02 23:59:59 -----");
}

// The same block is built twice. The 30-wide build must leave no characters from the 300-wide one,
// so the fields are replaced whole, not just written over from the start.
TEST(ResultHeader, RebuildingWithANarrowerWidthLeavesNoOldTail) {
    const FakeClock clock = ClockAt(kJuly31);
    ReportBlock block;
    BuildResultHeader(block, "Jan", 1000, 300, clock);
    BuildResultHeader(block, "Jan", 1000, 30, clock);
    EXPECT_EQ(FieldText(block.dashedRule).size(), 30u);
    EXPECT_EQ(FieldText(block.equalsRule), std::string(30, '='));
}

// ---- the duration line --------------------------------------------------------

struct DurationCase {
    const char* name;
    int elapsedMs;
    const char* expected;
};

class DurationLine : public ::testing::TestWithParam<DurationCase> {};

TEST_P(DurationLine, PrintsSecondsWithOneDecimal) {
    EXPECT_EQ(FormatDurationLine(GetParam().elapsedMs), GetParam().expected);
}

// 59999 ms rounds up to 60.0, carrying into the whole seconds. 1 ms prints as 0.0. The value one
// above the sentinel is printed as an ordinary time.
INSTANTIATE_TEST_SUITE_P(
    Cases, DurationLine,
    ::testing::Values(DurationCase{"not_measured", CKeyStats::kNotMeasured, "Doba: 0.0 [s]"},
                      DurationCase{"one_minute_and_a_bit", 61234, "Doba: 61.2 [s]"},
                      // 61.25 is exact in binary: the tie goes to the even digit.
                      DurationCase{"exact_tie_goes_to_even_down", 61250, "Doba: 61.2 [s]"},
                      DurationCase{"exact_tie_goes_to_even_up", 61750, "Doba: 61.8 [s]"},
                      DurationCase{"quarter_second_tie", 250, "Doba: 0.2 [s]"},
                      DurationCase{"above_the_tie", 61251, "Doba: 61.3 [s]"},
                      DurationCase{"one_millisecond", 1, "Doba: 0.0 [s]"},
                      DurationCase{"rounds_up_to_whole", 59999, "Doba: 60.0 [s]"},
                      // 123456.789 is not a float; its nearest float prints as .8.
                      DurationCase{"large_in_single_precision", 123456789, "Doba: 123456.8 [s]"},
                      DurationCase{"one_above_not_measured", CKeyStats::kNotMeasured + 1,
                                   "Doba: 100000.0 [s]"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the dashed rule ----------------------------------------------------------

struct RuleCase {
    const char* name;
    int width;
    std::string student;
    std::string expected;
};

// The date, time and trailing blank, 20 characters. Inserted text is therefore the name length
// plus 23; kTen gives 33.
const std::string kStamp = "2024/07/31 09:05:00 ";

std::string Inserted(const std::string& student) {
    return " " + student + ": " + kStamp;
}

// kTen and kThirty are exactly 10 and 30 characters long, and kSeventy is longer than the 60 name
// characters that get written.
const std::string kTen = "Student 10";
const std::string kThirty = "Meno s tridsiatimi znakmi 30ch";
const std::string kSeventy(70, 'n');

class DashedRule : public ::testing::TestWithParam<RuleCase> {};

// The student and the width vary per case; the clock and the time are fixed.
TEST_P(DashedRule, CentresTheStudentAndTheTime) {
    const FakeClock clock = ClockAt(kJuly31);
    ReportBlock block;
    BuildResultHeader(block, GetParam().student, 1000, GetParam().width, clock);
    EXPECT_EQ(testing::Readable(FieldText(block.dashedRule)), testing::Readable(GetParam().expected));
}

// Every case fits b = W/2 - (n + 20)/2 - 2 with integer division, where W is the width held to at
// most 516 and n is the full name length. A negative b starts the text at column 0. Dashes then
// fill up to W, and the line is cut at W. For example, the Slovak name has n = 15, so b = 26 - 17
// - 2 = 7, and 52 - 7 - 38 leaves 7 trailing dashes.
INSTANTIATE_TEST_SUITE_P(
    Cases, DashedRule,
    ::testing::Values(
        // b = 20 - 15 - 2 = 3; 3 dashes, 33 inserted characters, 4 dashes.
        RuleCase{"width_40_name_10", 40, kTen, Dashes(3) + Inserted(kTen) + Dashes(4)},
        // b = 20 - 15 - 2 = 3 again; one more trailing dash.
        RuleCase{"odd_width_41", 41, kTen, Dashes(3) + Inserted(kTen) + Dashes(5)},
        // b = 26 - 10 - 2 = 14.
        RuleCase{"empty_name", 52, "", Dashes(14) + Inserted("") + Dashes(15)},
        // b = 12 - 25 - 2 is negative: from 0, cut at 24.
        RuleCase{"width_24_long_name", 24, kThirty, Inserted(kThirty).substr(0, 24)},
        RuleCase{"width_10_short_name", 10, "Al", Inserted("Al").substr(0, 10)},
        // b = 12 - 15 - 2 < 0; the 33 characters are cut at 24.
        RuleCase{"width_24_name_10", 24, kTen, Inserted(kTen).substr(0, 24)},
        // b = 26 - 15 - 2 = 9; 9 + 33 = 42, 10 dashes follow.
        RuleCase{"width_52_name_10", 52, kTen, Dashes(9) + Inserted(kTen) + Dashes(10)},
        // 60 of 70 characters written; the centring uses 70: b = 100 - 45 - 2 = 53.
        RuleCase{"name_of_70_written_as_60", 200, kSeventy,
                 Dashes(53) + Inserted(kSeventy.substr(0, 60)) + Dashes(200 - 53 - 83)},
        // b = 258 - 15 - 2 = 241; 516 in all.
        RuleCase{"width_600_is_516", 600, kTen, Dashes(241) + Inserted(kTen) + Dashes(516 - 241 - 33)},
        RuleCase{"width_516_fills_the_field", 516, kTen,
                 Dashes(241) + Inserted(kTen) + Dashes(516 - 241 - 33)},
        RuleCase{"width_0_is_empty", 0, kTen, ""}, RuleCase{"negative_width_is_empty", -5, kTen, ""},
        // Windows-1250 letters are single bytes.
        RuleCase{"slovak_name", 52, Bytes("Ľudmila Šťastná"),
                 Dashes(7) + Inserted(Bytes("Ľudmila Šťastná")) + Dashes(7)}),
    [](const auto& info) { return std::string(info.param.name); });

// A width passed in and the length of '=' run it must produce.
struct EqualsCase {
    const char* name;
    int width;
    std::size_t length;
};

class EqualsRule : public ::testing::TestWithParam<EqualsCase> {};

TEST_P(EqualsRule, IsTheWidthCutTo516) {
    const FakeClock clock = ClockAt(kJuly31);
    ReportBlock block;
    BuildResultHeader(block, kTen, 1000, GetParam().width, clock);
    EXPECT_EQ(FieldText(block.equalsRule), std::string(GetParam().length, '='));
}

// A width above 516 is cut to 516, and zero or a negative width gives an empty rule.
INSTANTIATE_TEST_SUITE_P(Cases, EqualsRule,
                         ::testing::Values(EqualsCase{"narrow", 24, 24}, EqualsCase{"widest", 516, 516},
                                           EqualsCase{"too_wide", 600, 516}, EqualsCase{"zero", 0, 0},
                                           EqualsCase{"negative", -1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A width of 24 does not shorten the short header. 6 for "----- ", 60 name bytes, 2 for ": ", 20
// for the stamp and 5 trailing dashes make 93.
TEST(ShortHeaderLine, WritesAtMost60NameCharactersWhateverTheWidth) {
    const FakeClock clock = ClockAt(kJuly31);
    ReportBlock block;
    BuildResultHeader(block, kSeventy, 1000, 24, clock);
    EXPECT_EQ(FieldText(block.shortHeaderLine), "----- " + kSeventy.substr(0, 60) + ": " + kStamp + "-----");
    EXPECT_EQ(FieldText(block.shortHeaderLine).size(), 60u + 33u);
}

} // namespace
} // namespace zapis
