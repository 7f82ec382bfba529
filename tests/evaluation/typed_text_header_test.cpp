/*
 * Tests the two-line header placed above a typed text: reading it, writing it, cutting it off a
 * text, and checking it when a text is opened. ParseTypedTextHeader classifies a first line
 * starting "Doba:" with a seconds value and a dashed second line naming an author as hkTimed,
 * hkNone or hkBad; ReadLeadingNumber supplies the seconds. FirstTwoLines and CutTypedTextHeader
 * split a text only at CR LF. BuildTypedTextHeader writes a header into a ReportBlock using a
 * FakeClock, so the date in it is fixed. A round-trip test feeds that output back through
 * FirstTwoLines and ParseTypedTextHeader, and CheckOpenedTextHeader combines parsing with an
 * OpenedTextTiming.
 */
#include "evaluation/typed_text_header.h"

#include "evaluation/clock.h"
#include "evaluation/key_stats.h"
#include "evaluation/report_field.h"
#include "support/readable_bytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace zapis {
namespace {

using testing::Bytes;

// Five dashes, a blank, the author "xy", a colon and a date; the cases below vary this line to
// find what the parser accepts.
constexpr const char* kRule = "----- xy: 2024/01/31 10:20:30 -----";

// ---- reading a header -----------------------------------------------------------

struct ParseCase {
    const char* name;
    std::string line1;
    std::string line2;
    HeaderKind kind;
    bool timed;
    // Milliseconds, truncated toward zero: 12.3 s reads as 12300 and 0.0019 s as 1.
    int elapsedMs;
    std::string author;
};

class HeaderParsing : public ::testing::TestWithParam<ParseCase> {};

TEST_P(HeaderParsing, ReadsKindTimeAndAuthor) {
    const ParseCase& c = GetParam();
    const TypedTextHeader header = ParseTypedTextHeader(c.line1, c.line2);
    EXPECT_EQ(header.kind, c.kind);
    // For hkNone and hkBad only the kind is compared, which is why Kind() leaves the other fields
    // at false, 0 and empty.
    if (c.kind == hkTimed) {
        EXPECT_EQ(header.timed, c.timed);
        EXPECT_EQ(header.elapsedMs, c.elapsedMs);
        EXPECT_EQ(testing::Readable(header.authorName), testing::Readable(c.author));
    }
}

// Timed expects a measured time; Untimed expects an hkTimed header whose time reads as not
// measured with 0 ms.
ParseCase Timed(const char* name, std::string line1, std::string line2, int ms, std::string author) {
    return {name, std::move(line1), std::move(line2), hkTimed, true, ms, std::move(author)};
}
ParseCase Untimed(const char* name, std::string line1, std::string line2, std::string author) {
    return {name, std::move(line1), std::move(line2), hkTimed, false, 0, std::move(author)};
}
ParseCase Kind(const char* name, std::string line1, std::string line2, HeaderKind kind) {
    return {name, std::move(line1), std::move(line2), kind, false, 0, {}};
}

// number_from_byte_six: "Doba:12.3" puts '1' at byte 5, so reading starts at "2.3" and gives 2300.
// dashed_rule: with eight dashes the name is taken from byte 6, giving "-- xy".
INSTANTIATE_TEST_SUITE_P(
    Good, HeaderParsing,
    ::testing::Values(
        Timed("written_header", "Doba: 12.3 [s]", kRule, 12300, "xy"),
        Timed("whole_seconds", "Doba: 61 [s]", kRule, 61000, "xy"),
        // atof: blanks skipped, the number ends at the first byte that cannot continue it.
        Timed("leading_blanks_and_tail", "Doba:    7.5abc", kRule, 7500, "xy"),
        Timed("plus_sign", "Doba: +2.5 [s]", kRule, 2500, "xy"),
        Timed("decimal_comma_ends_the_number", "Doba: 12,7 [s]", kRule, 12000, "xy"),
        Timed("exponent", "Doba: 1.5e2 [s]", kRule, 150000, "xy"),
        Timed("hexadecimal", "Doba: 0x10 [s]", kRule, 16000, "xy"),
        // The number is read from byte 6 whatever byte 5 is.
        Timed("number_from_byte_six", "Doba:12.3 [s]", kRule, 2300, "xy"),
        Timed("truncated_toward_zero", "Doba: 0.0019 [s]", kRule, 1, "xy"),
        Timed("one_millisecond", "Doba: 0.001 [s]", kRule, 1, "xy"),
        Timed("just_below_not_measured", "Doba: 99999.9 [s]", kRule, 99999900, "xy"),
        Timed("name_with_diacritics", "Doba: 3.0 [s]",
              Bytes("----- Jana Nováková: 2024/01/31 10:20:30 -----"), 3000, Bytes("Jana Nováková")),
        Timed("dashed_rule_of_an_evaluated_text", "Doba: 3.0 [s]",
              "-------- xy: 2024/01/31 10:20:30 --------", 3000, "-- xy"),
        Timed("colon_without_blank", "Doba: 3.0 [s]", "----- xyz:2024/01/31 -----", 3000, "xyz")),
    [](const auto& info) { return std::string(info.param.name); });

// Each of these fails the shape check on one line: fewer than five dashes, a line too short, or a
// first line that does not start with "Doba:" in exactly this case.
INSTANTIATE_TEST_SUITE_P(NoHeader, HeaderParsing,
                         ::testing::Values(Kind("empty_text", "", "", hkNone),
                                           Kind("first_line_too_short", "Doba:1", kRule, hkNone),
                                           Kind("other_letter_case", "doba: 12.3 [s]", kRule, hkNone),
                                           Kind("first_line_other_text", "Dobré ráno všetkým", kRule, hkNone),
                                           Kind("second_line_too_short", "Doba: 12.3 [s]",
                                                "----- x:", hkNone),
                                           Kind("second_line_missing", "Doba: 12.3 [s]", "", hkNone),
                                           Kind("second_line_four_dashes", "Doba: 12.3 [s]",
                                                "---- xy: 2024/01/31 10:20:30 -----", hkNone)),
                         [](const auto& info) { return std::string(info.param.name); });

// The shape is right but a value is not: 0.0004 s is 0.4 ms, which truncates to 0, and 100000 s is
// rejected while 99999.9 s is accepted. A name left empty between the dashes and the colon is also
// rejected.
INSTANTIATE_TEST_SUITE_P(
    Bad, HeaderParsing,
    ::testing::Values(
        Kind("no_number", "Doba: abc [s]", kRule, hkBad), Kind("blank_number", "Doba:       ", kRule, hkBad),
        Kind("two_signs", "Doba: --5 [s]", kRule, hkBad), Kind("negative", "Doba: -5 [s]", kRule, hkBad),
        // Less than a millisecond would divide the speed by zero.
        Kind("below_one_millisecond", "Doba: 0.0004 [s]", kRule, hkBad),
        Kind("not_measured_value", "Doba: 100000 [s]", kRule, hkBad),
        Kind("huge", "Doba: 1e300 [s]", kRule, hkBad),
        Kind("out_of_double_range", "Doba: 1e400 [s]", kRule, hkBad),
        Kind("infinity", "Doba: inf [s]", kRule, hkBad), Kind("not_a_number", "Doba: nan [s]", kRule, hkBad),
        Kind("no_colon", "Doba: 3.0 [s]", "----- xy 2024/01/31 -----", hkBad),
        Kind("empty_name", "Doba: 3.0 [s]", "----- : 2024/01/31 10:20:30 -----", hkBad),
        Kind("colon_in_the_dashes", "Doba: 3.0 [s]", "-----:xy 2024/01/31", hkBad)),
    [](const auto& info) { return std::string(info.param.name); });

// What the program itself writes must read back.
INSTANTIATE_TEST_SUITE_P(WrittenByTheProgram, HeaderParsing,
                         ::testing::Values(Untimed("no_time_measured", "Doba: 0.0 [s]", kRule, "xy"),
                                           Timed("one_letter_name", "Doba: 4.2 [s]",
                                                 "----- a: 2024/01/31 10:20:30 -----", 4200, "a"),
                                           Timed("name_with_colon", "Doba: 4.2 [s]",
                                                 Bytes("----- Ján: Novák: 2024/01/31 10:20:30 -----"), 4200,
                                                 Bytes("Ján: Novák")),
                                           Timed("name_ending_in_colon", "Doba: 4.2 [s]",
                                                 "----- ab:: 2024/01/31 10:20:30 -----", 4200, "ab:")),
                         [](const auto& info) { return std::string(info.param.name); });

// readMs differs from elapsedMs because the written header keeps one decimal of seconds: 61234 ms
// is written as 61.2 s and reads back as 61200.
struct RoundTripCase {
    const char* name;
    std::string author;
    int elapsedMs;
    bool timed;
    int readMs;
};

class HeaderRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(HeaderRoundTrip, ReadsBackWhatTheTypedTextDisplayWrites) {
    const RoundTripCase& c = GetParam();
    FakeClock clock;
    clock.SetNow({2024, 1, 31, 10, 20, 30, 0});
    ReportBlock block;
    TypedTextHeaderSource source;
    // With hkNone, BuildTypedTextHeader writes a fresh header from authorName and elapsedMs
    // instead of keeping saved lines, as in the opened_without_header case below.
    source.headerKind = hkNone;
    source.authorName = c.author;
    source.elapsedMs = c.elapsedMs;
    // Body text follows the header, so FirstTwoLines must stop at the CR LF breaks rather than at
    // the end of the text.
    const std::string text = BuildTypedTextHeader(block, source, clock) + "typed text";

    const LeadingLines lines = FirstTwoLines(text);
    const TypedTextHeader header = ParseTypedTextHeader(lines.first, lines.second);
    ASSERT_EQ(header.kind, hkTimed);
    EXPECT_EQ(header.timed, c.timed);
    EXPECT_EQ(header.elapsedMs, c.readMs);
    EXPECT_EQ(testing::Readable(header.authorName), testing::Readable(c.author));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderRoundTrip,
    ::testing::Values(RoundTripCase{"measured", "Jana", 61234, true, 61200},
                      RoundTripCase{"not_measured", "Jana", CKeyStats::kNotMeasured, false, 0},
                      RoundTripCase{"one_letter", "J", 5000, true, 5000},
                      RoundTripCase{"colon_in_name", Bytes("Ján: Novák"), 5000, true, 5000},
                      RoundTripCase{"no_profile", "ZapisEditor", 12345, true, 12300}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the number reader ------------------------------------------------------------

TEST(LeadingNumber, ReadsLikeAtofInTheCLocale) {
    EXPECT_EQ(ReadLeadingNumber(" \t12.5xyz"), 12.5);
    // A hexadecimal float: 0x1.8 is 1.5, and p1 doubles it, giving -3.
    EXPECT_EQ(ReadLeadingNumber("-0x1.8p1"), -3.0);
    // No hex digit follows the "x", so only the "0" is read.
    EXPECT_EQ(ReadLeadingNumber("0x"), 0.0); // the "0" alone
    EXPECT_EQ(ReadLeadingNumber(".5"), 0.5);
    // "Infinity" is read as a number here; ParseTypedTextHeader then rejects it, as the infinity
    // case shows.
    EXPECT_TRUE(std::isinf(*ReadLeadingNumber("Infinity")));
    EXPECT_FALSE(ReadLeadingNumber("").has_value());
    EXPECT_FALSE(ReadLeadingNumber("+").has_value());
    EXPECT_FALSE(ReadLeadingNumber("+-1").has_value());
    // Out of double range gives no value, which the header reports as hkBad.
    EXPECT_FALSE(ReadLeadingNumber("1e999").has_value());
}

// ---- the lines of a text -----------------------------------------------------------

TEST(FirstTwoLines, AreTheTextsOwnLinesNotScreenLines) {
    // 300 bytes, so the test shows lines are not cut at any screen width.
    const std::string longLine(300, 'a');
    const std::string text = "Doba: 1.0 [s]\r\n" + longLine + "\r\nrest";
    const LeadingLines lines = FirstTwoLines(text);
    EXPECT_EQ(lines.first, "Doba: 1.0 [s]");
    EXPECT_EQ(lines.second, longLine);
    EXPECT_EQ(FirstTwoLines("one line").second, "");
    EXPECT_EQ(FirstTwoLines("one\r\ntwo").second, "two");
    // A lone CR or LF is no line break.
    EXPECT_EQ(FirstTwoLines("a\rb\nc\r\nd").first, "a\rb\nc");
}

struct CutCase {
    const char* name;
    std::string text;
    std::string rest;
    std::string line1;
    std::string line2;
};

class HeaderCut : public ::testing::TestWithParam<CutCase> {};

TEST_P(HeaderCut, RemovesTheHeaderLinesAndKeepsThem) {
    const CutCase& c = GetParam();
    std::string text = c.text;
    // Stale values show that CutTypedTextHeader overwrites both outputs rather than appending to
    // them.
    std::string line1 = "stale 1";
    std::string line2 = "stale 2";
    CutTypedTextHeader(text, line1, line2);
    EXPECT_EQ(text, c.rest);
    EXPECT_EQ(line1, c.line1);
    EXPECT_EQ(line2, c.line2);
}

// 600 name bytes make the line longer than kSavedHeaderLineCapacity, so the kept second line is
// cut to that length.
const std::string kLongRule = "----- " + std::string(600, 'n') + ": 2024/01/31 10:20:30 -----";

// In header_alone no CR LF follows the rule, so only the first line is removed, the rule stays in
// the text, and line2 comes back empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderCut,
    ::testing::Values(CutCase{"header_empty_line_and_text",
                              std::string("Doba: 12.3 [s]\r\n") + kRule + "\r\n\r\nAhoj\r\nsvet",
                              "Ahoj\r\nsvet", "Doba: 12.3 [s]", kRule},
                      // Pass 3 removes the line after the header even when it is not empty.
                      CutCase{"no_empty_line", std::string("Doba: 1 [s]\r\n") + kRule + "\r\nAhoj\r\nsvet",
                              "svet", "Doba: 1 [s]", kRule},
                      // Pass 3 does nothing when no further line follows.
                      CutCase{"single_text_line", std::string("Doba: 1 [s]\r\n") + kRule + "\r\nAhoj", "Ahoj",
                              "Doba: 1 [s]", kRule},
                      CutCase{"header_alone", std::string("Doba: 1 [s]\r\n") + kRule, kRule, "Doba: 1 [s]",
                              ""},
                      CutCase{"long_line_kept_cut", std::string("Doba: 1 [s]\r\n") + kLongRule + "\r\n\r\nx",
                              "x", "Doba: 1 [s]", kLongRule.substr(0, kSavedHeaderLineCapacity)}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the header above a typed text -------------------------------------------------

struct ShownHeaderCase {
    const char* name;
    int headerKind;
    bool timeKnown;
    // Width of the editor line; the built rule is never narrower than 40, as the narrow-editor
    // case with 10 shows.
    int editorLineChars;
    std::string expected;
    int ruleWidth; // of the header strings built, 0 when none is built
};

class TypedTextHeaderShown : public ::testing::TestWithParam<ShownHeaderCase> {};

TEST_P(TypedTextHeaderShown, KeepsTheOpenedHeaderOrBuildsOne) {
    const ShownHeaderCase& c = GetParam();
    FakeClock clock;
    // A fixed time, so the date in kNewShortHeader matches exactly.
    clock.SetNow({2024, 2, 29, 8, 7, 6, 0});
    ReportBlock block;
    TypedTextHeaderSource source;
    source.headerKind = c.headerKind;
    source.timeKnown = c.timeKnown;
    // The saved lines are kept only when the opened text had a timed header.
    source.savedLine1 = "Doba: 12.3 [s]";
    source.savedLine2 = kRule;
    source.authorName = "Eva";
    source.elapsedMs = 45600;
    source.editorLineChars = c.editorLineChars;
    EXPECT_EQ(BuildTypedTextHeader(block, source, clock), c.expected);
    // 0 when the opened header is kept and no new header strings are built.
    EXPECT_EQ(FieldText(block.equalsRule).size(), static_cast<std::size_t>(c.ruleWidth));
}

// Same layout as kRule, with the author and the date taken from the clock set above.
const std::string kNewShortHeader = "----- Eva: 2024/02/29 08:07:06 -----";

// Where the time is not known, "Doba: 0.0" is written even though elapsedMs holds 45600, and an
// opened header keeps its saved second line.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedTextHeaderShown,
    ::testing::Values(ShownHeaderCase{"opened_with_header", hkTimed, true, 80,
                                      std::string("Doba: 12.3 [s]\r\n") + kRule + "\r\n\r\n", 0},
                      // Typed into after opening: the old time no longer belongs to the text.
                      ShownHeaderCase{"opened_with_header_typed_into", hkTimed, false, 80,
                                      std::string("Doba: 0.0 [s]\r\n") + kRule + "\r\n\r\n", 0},
                      ShownHeaderCase{"new_text", hkNotExamined, true, 80,
                                      "Doba: 45.6 [s]\r\n" + kNewShortHeader + "\r\n\r\n", 80},
                      ShownHeaderCase{"narrow_editor_rule_at_least_40", hkNotExamined, true, 10,
                                      "Doba: 45.6 [s]\r\n" + kNewShortHeader + "\r\n\r\n", 40},
                      ShownHeaderCase{"opened_without_header_typed_into", hkNone, false, 80,
                                      "Doba: 0.0 [s]\r\n" + kNewShortHeader + "\r\n\r\n", 80}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zapis

namespace zapis {
namespace {

// ---- the header check of an opened text -------------------------------------------

struct OpenedCase {
    const char* name;
    std::string text;
    bool typedInto;
    int elapsedBefore;
    HeaderKind kind;
    OpenedTextTiming timing; // expected
};

class OpenedTextCheck : public ::testing::TestWithParam<OpenedCase> {};

TEST_P(OpenedTextCheck, SetsTheTiming) {
    const OpenedCase& c = GetParam();
    // 5 in the first field is a value no expected result sets, except bad_header, which expects it
    // back unchanged.
    OpenedTextTiming timing{5, 0, c.elapsedBefore};
    const TypedTextHeader header = CheckOpenedTextHeader(c.text, c.typedInto, timing);
    EXPECT_EQ(header.kind, c.kind);
    EXPECT_EQ(timing.timeMeasured, c.timing.timeMeasured);
    EXPECT_EQ(timing.evaluatedLater, c.timing.evaluatedLater);
    EXPECT_EQ(timing.elapsedMs, c.timing.elapsedMs);
}

const std::string kTimedText = std::string("Doba: 12.3 [s]\r\n") + kRule + "\r\n\r\nAhoj";
const std::string kUntimedText = std::string("Doba: 0.0 [s]\r\n") + kRule + "\r\n\r\nAhoj";
// Short alias, so the expected timings below fit on one line.
constexpr int kNot = CKeyStats::kNotMeasured;

// A timed header not typed into gives 1, 1, 12300; typing into it keeps 12300 but gives 0 in the
// first field. An untimed header keeps elapsedBefore (4000) only when typed into, and otherwise
// becomes kNot. Without a header the second field stays 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpenedTextCheck,
    ::testing::Values(
        OpenedCase{"timed_header", kTimedText, false, 0, hkTimed, {1, 1, 12300}},
        OpenedCase{"timed_header_typed_into", kTimedText, true, 0, hkTimed, {0, 1, 12300}},
        OpenedCase{"untimed_header", kUntimedText, false, 0, hkTimed, {0, 1, kNot}},
        OpenedCase{"untimed_header_typed_into", kUntimedText, true, 4000, hkTimed, {0, 1, 4000}},
        OpenedCase{"no_header", "Ahoj svet", false, 0, hkNone, {0, 0, kNot}},
        OpenedCase{"no_header_typed_into", "Ahoj svet", true, 4000, hkNone, {0, 0, 4000}},
        // A bad header leaves the timing as it was (but for a time of 0).
        OpenedCase{"bad_header", std::string("Doba: x\r\n") + kRule, false, 0, hkBad, {5, 0, kNot}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zapis
