/*
 * Tests how the evaluated text is composed. MergeMarkedLine turns a text and mark line into typed
 * and correction rows, and IsUntypedLine and CountField are checked on their own.
 * ComposeEvaluatedText is fed display lines, a record with numbered report lines, settings and a
 * fake clock. The composed text is checked for its header, the chosen report lines, both rules,
 * the row pairs with count field and cumulative strokes, the cutting of an untyped end, and the
 * signature line. The PDF line list is checked alongside.
 */
#include "evaluation/evaluated_text.h"

#include "evaluation/checksum.h"
#include "evaluation/clock.h"
#include "evaluation/eval_type.h"
#include "evaluation/key_stats.h"
#include "evaluation/report_field.h"
#include "support/readable_bytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zapis {
namespace {

using testing::Bytes;
using testing::Readable;

// ---- the two rows of a display line -------------------------------------------

struct MergeCase {
    // Used as the suffix of the instantiated test name.
    const char* name;
    std::string text;
    // Mark per position: a blank means correct, ¬ missing, … a blank typed, any other byte the
    // byte typed instead.
    std::string mark;
    std::string typedRow;
    std::string correctionRow;
};

class MergeRows : public ::testing::TestWithParam<MergeCase> {};

// In the typed row a missing byte shows as '*' and a wrong one as what was typed. The correction
// row shows the etalon byte, with … standing for a blank, and '*' over an extra byte.
TEST_P(MergeRows, TurnsTextAndMarkIntoTypedAndCorrectionRows) {
    const MergeCase& c = GetParam();
    std::string typedRow = c.text;
    std::string correctionRow = c.mark;
    // Both rows are rewritten in place: the text becomes the typed row and the mark becomes the
    // correction row.
    MergeMarkedLine(typedRow, correctionRow);
    EXPECT_EQ(Readable(typedRow), Readable(c.typedRow));
    EXPECT_EQ(Readable(correctionRow), Readable(c.correctionRow));
}

// In the mixed line, position 1 is a wrong x (typed x, correction b). Position 5 is an extra blank
// (typed blank, correction *). Position 6 is an extra e (typed e, correction *).
INSTANTIATE_TEST_SUITE_P(
    Cases, MergeRows,
    ::testing::Values(MergeCase{"mixed_line", Bytes("ab␣cd÷÷"), Bytes("␣x␣␣␣…e"), Bytes("ax␣cd␣e"),
                                Bytes("␣b␣␣␣**")},
                      MergeCase{"correct", "abc", "   ", "abc", "   "},
                      MergeCase{"missing_byte", "abc", Bytes("␣¬␣"), "a*c", Bytes("␣b␣")},
                      MergeCase{"missing_blank_shows_ellipsis", "a b", Bytes("␣¬␣"), "a*b", Bytes("␣…␣")},
                      MergeCase{"wrong_byte", "abc", " x ", "axc", " b "},
                      MergeCase{"blank_typed_for_a_byte", "abc", Bytes("␣…␣"), Bytes("a…c"), Bytes("␣b␣")},
                      MergeCase{"byte_typed_for_a_blank", "a b", " x ", "axb", Bytes("␣…␣")},
                      MergeCase{"extra_byte", Bytes("a÷b"), " x ", "axb", " * "},
                      MergeCase{"extra_blank", Bytes("a÷b"), Bytes("␣…␣"), "a b", " * "},
                      MergeCase{"line_end_and_leading_tab_kept", Bytes("»a¶"), "   ", Bytes("»a¶"), "   "},
                      MergeCase{"empty", "", "", "", ""},
                      // By construction both lines are equally long; a short mark line reads as correct.
                      MergeCase{"short_mark_line", "abc", Bytes("¬"), "*bc", "a  "}),
    [](const auto& info) { return std::string(info.param.name); });

// A line is untyped when every mark says missing; an empty line also counts as untyped.
TEST(UntypedLine, IsJudgedFromTheMarkLine) {
    EXPECT_TRUE(IsUntypedLine("abc", Bytes("¬¬¬")));
    EXPECT_TRUE(IsUntypedLine("", ""));
    // One correct position makes the line typed.
    EXPECT_FALSE(IsUntypedLine("abc", Bytes("¬¬␣")));
    // Correctly typed asterisks print as '*' but were typed.
    EXPECT_FALSE(IsUntypedLine("***", "   "));
    // The asterisk is typed text, so the line counts as typed even though it prints like a missing
    // byte.
    EXPECT_FALSE(IsUntypedLine("a*", Bytes("¬␣")));
}

struct CountFieldCase {
    const char* name;
    int raw;
    int counted;
    std::string expected;
};

class CountFieldRows : public ::testing::TestWithParam<CountFieldCase> {};

// The field reads "raw(counted)" left-aligned in 8 bytes, blank whenever raw is 0, and grows
// instead of truncating: 1000 and 999 need 9 bytes.
TEST_P(CountFieldRows, IsEightBytesUnlessTheCountsAreLonger) {
    EXPECT_EQ(CountField(GetParam().raw, GetParam().counted), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CountFieldRows,
                         ::testing::Values(CountFieldCase{"no_error", 0, 0, "        "},
                                           CountFieldCase{"no_raw_error_but_counted", 0, 3, "        "},
                                           CountFieldCase{"one_error", 1, 1, "1(1)    "},
                                           CountFieldCase{"eight_bytes_exactly", 100, 100, "100(100)"},
                                           CountFieldCase{"nine_bytes", 1000, 999, "1000(999)"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the composed text ------------------------------------------------------------

const LocalDateTime kMay17{2024, 5, 17, 13, 45, 9, 0};

// Returns the fake clock by value, set to the given local time.
FakeClock ClockAt(const LocalDateTime& now) {
    FakeClock clock;
    clock.SetNow(now);
    return clock;
}

// A record whose report lines read "report line 1" to "report line 10".
CResultRecord RecordWithReportLines() {
    CResultRecord record;
    // kLineCount report lines are filled so the composed text shows which of them were printed.
    for (std::size_t k = 0; k < ReportBlock::kLineCount; ++k) {
        StoreField(record.report.reportLines[k], "report line " + std::to_string(k + 1));
    }
    return record;
}

struct Lines {
    std::vector<std::string> text;
    std::vector<std::string> mark;
};

// "abc" typed with one wrong byte, "defgh" not typed at all.
Lines TwoLinesSecondUntyped() {
    // The second line is all missing, so it is untyped.
    return {{"abc", "defgh"}, {" x ", Bytes("¬¬¬¬¬")}};
}

// Signature off by default so tests can compare the text exactly; 12300 ms prints as 12.3 seconds.
EvaluatedTextSettings Settings(int margin = 2) {
    EvaluatedTextSettings settings;
    settings.authorName = "Eva";
    settings.elapsedMs = 12300;
    settings.leftMargin = margin;
    settings.signature = false;
    return settings;
}

// Row order: duration, dashed rule, report lines, equals rule, then for each display line the
// correction row over the typed row. Each row is indented by the margin plus the 8-byte count
// field.
TEST(EvaluatedText, WritesEveryRowWithTheMargin) {
    const FakeClock clock = ClockAt(kMay17);
    CResultRecord record = RecordWithReportLines();
    record.rawErrorsPerLine = {1, 0};
    record.countedErrorsPerLine = {1, 0};
    record.cumulativeStrokesPerLine = {3, 0};
    const Lines lines{{"abc", "de"}, {" x ", "  "}};

    const EvaluatedText result = ComposeEvaluatedText(lines.text, lines.mark, record, Settings(), clock);

    // L = 3, so W = 40: b = 20 - (3 + 20) / 2 - 2 = 7.
    const std::string rule = "------- Eva: 2024/05/17 13:45:09 -------";
    // The short "de" is padded to the longest width 3, then two blanks and its cumulative strokes:
    // "de" + " " + "  0".
    const std::string expected = "  Doba: 12.3 [s]\r\n"
                                 "  " +
                                 rule +
                                 "\r\n"
                                 "\r\n"
                                 "  report line 1\r\n"
                                 "  report line 3\r\n  report line 4\r\n  report line 5\r\n"
                                 "  report line 6\r\n  report line 7\r\n  report line 8\r\n"
                                 "  report line 9\r\n"
                                 "\r\n"
                                 "  " +
                                 std::string(40, '=') +
                                 "\r\n"
                                 "\r\n"
                                 "           b \r\n"
                                 "  1(1)    axc  3\r\n"
                                 "  " +
                                 std::string(10, ' ') +
                                 "\r\n"
                                 "  " +
                                 std::string(8, ' ') + "de   0\r\n";
    EXPECT_EQ(Readable(result.text), Readable(expected));
    // The PDF title is the dated name without the dashes.
    EXPECT_EQ(result.pdfTitle, " Eva: 2024/05/17 13:45:09 ");
}

TEST(EvaluatedText, WithoutMarginNoLineStartsWithABlank) {
    const FakeClock clock = ClockAt(kMay17);
    CResultRecord record = RecordWithReportLines();
    const Lines lines{{"abc"}, {"   "}};
    const EvaluatedText result = ComposeEvaluatedText(lines.text, lines.mark, record, Settings(0), clock);
    // With margin 0 the duration line starts the text.
    EXPECT_EQ(result.text.substr(0, 16), "Doba: 12.3 [s]\r\n");
    // An 8-blank count field, the typed row, two blanks and a stroke total of 0 from the empty
    // vector.
    EXPECT_NE(result.text.find("\r\n        abc  0\r\n"), std::string::npos);
}

struct ReportLineCase {
    const char* name;
    EvalType evalType;
    bool openedFromFile;
    PasteOrigin pasteOrigin;
    bool line2;
    bool line10;
};

class ReportLineChoice : public ::testing::TestWithParam<ReportLineCase> {};

TEST_P(ReportLineChoice, IncludesTheUnitAndTheNoteOnlyWhenTheyMatter) {
    const ReportLineCase& c = GetParam();
    const FakeClock clock = ClockAt(kMay17);
    CResultRecord record = RecordWithReportLines();
    EvaluatedTextSettings settings = Settings();
    settings.evalType = c.evalType;
    settings.openedFromFile = c.openedFromFile;
    settings.pasteOrigin = c.pasteOrigin;
    // Empty display lines leave only report lines and the equals rule in the PDF list.
    const EvaluatedText result = ComposeEvaluatedText({}, {}, record, settings, clock);

    EXPECT_EQ(result.text.find("  report line 2\r\n") != std::string::npos, c.line2);
    EXPECT_EQ(result.text.find("  report line 10\r\n") != std::string::npos, c.line10);
    std::vector<std::string> pdf;
    for (int k = 1; k <= 10; ++k) {
        if ((k != 2 || c.line2) && (k != 10 || c.line10)) {
            pdf.push_back("report line " + std::to_string(k));
        }
    }
    pdf.push_back(std::string(40, '='));
    EXPECT_EQ(result.pdfLines, pdf);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportLineChoice,
    ::testing::Values(
        ReportLineCase{"defaults", etCharacter, false, PasteOrigin::nothing, false, false},
        ReportLineCase{"six_groups", etSixGroup, false, PasteOrigin::nothing, true, false},
        ReportLineCase{"words", etWord, false, PasteOrigin::nothing, true, false},
        ReportLineCase{"opened_from_file", etCharacter, true, PasteOrigin::nothing, false, true},
        ReportLineCase{"own_text_moved", etCharacter, false, PasteOrigin::ownText, false, true},
        ReportLineCase{"pasted_from_elsewhere", etWord, false, PasteOrigin::foreignText, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Without display lines the text ends with the equals rule and a blank row before the signature.
TEST(EvaluatedText, WithoutDisplayLinesHasTheHeaderAndReportOnly) {
    const FakeClock clock = ClockAt(kMay17);
    CResultRecord record = RecordWithReportLines();
    EvaluatedTextSettings settings = Settings();
    settings.signature = true;
    const EvaluatedText result = ComposeEvaluatedText({}, {}, record, settings, clock);
    // rfind picks the last signature, and the "\r\n" before it belongs to the blank row kept in
    // the prefix.
    const std::string rows1to7 = result.text.substr(0, result.text.rfind("\r\n  Podpis: "));
    EXPECT_TRUE(rows1to7.ends_with("  " + std::string(40, '=') + "\r\n\r\n"));
    // ComposeEvaluatedText writes the rules back into the record's report block, so they can be
    // read there afterwards.
    EXPECT_EQ(FieldText(record.report.dashedRule).size(), 40u);
}

// The 61-byte mark line is the longest, so the equals rule is 61 + 12 = 73. For short lines the
// rule stays 40 wide, as the other tests expect.
TEST(EvaluatedText, RuleIsTwelveWiderThanTheLongestLine) {
    const FakeClock clock = ClockAt(kMay17);
    CResultRecord record = RecordWithReportLines();
    const std::string longLine(60, 'a');
    const EvaluatedText result =
        ComposeEvaluatedText({"ab", longLine}, {"  ", std::string(61, ' ')}, record, Settings(), clock);
    EXPECT_EQ(FieldText(record.report.equalsRule), std::string(73, '='));
    // The short typed row is filled up to the longest line before the keystrokes.
    EXPECT_NE(result.text.find("          ab" + std::string(59, ' ') + "  0\r\n"), std::string::npos);
}

struct UntypedCase {
    const char* name;
    bool showUntyped;
    Lines lines;
    // The expected rows after the equals rule, upper and lower, in order.
    std::vector<std::string> lowerRowsInText;
};

class UntypedRest : public ::testing::TestWithParam<UntypedCase> {};

TEST_P(UntypedRest, IsCutFromTheTextUnlessShownButStaysInThePdf) {
    const UntypedCase& c = GetParam();
    const FakeClock clock = ClockAt(kMay17);
    CResultRecord record = RecordWithReportLines();
    // Cumulative strokes per line; an untyped line repeats the previous total.
    record.cumulativeStrokesPerLine = {5, 5, 9};
    EvaluatedTextSettings settings = Settings();
    settings.showUntyped = c.showUntyped;
    const EvaluatedText result = ComposeEvaluatedText(c.lines.text, c.lines.mark, record, settings, clock);

    // Skips the 40 '=' and two CR LF pairs: 40 + 2 + 2 = 44.
    const std::string body = result.text.substr(result.text.find(std::string(40, '=')) + 44);
    std::string expectedBody;
    for (const std::string& row : c.lowerRowsInText) {
        expectedBody += row;
    }
    EXPECT_EQ(Readable(body), Readable(expectedBody));
    // Report lines and the rule, then two rows for every display line.
    EXPECT_EQ(result.pdfLines.size(), 8 + 1 + 2 * c.lines.text.size());
}

// A correct line's correction row is all blanks.
const std::string kUpper1 = "  " + std::string(8, ' ') + "   \r\n";
const std::string kLower1 = "  " + std::string(8, ' ') + "abc  5\r\n";
const std::string kUpperUntyped = "  " + std::string(8, ' ') + "def\r\n";
// An untyped line prints its bytes as '*' in the typed row and its text in the correction row.
const std::string kLowerUntyped2 = "  " + std::string(8, ' ') + "***  5\r\n";
const std::string kLowerUntyped3 = "  " + std::string(8, ' ') + "***  9\r\n";
const std::string kLowerTyped3 = "  " + std::string(8, ' ') + "ghi  9\r\n";

// Only a trailing run of untyped lines is cut. A typed line after it keeps the run, and correctly
// typed asterisks count as typed.
INSTANTIATE_TEST_SUITE_P(
    Cases, UntypedRest,
    ::testing::Values(UntypedCase{"untyped_end_cut",
                                  false,
                                  {{"abc", "def", "def"}, {"   ", Bytes("¬¬¬"), Bytes("¬¬¬")}},
                                  {kUpper1, kLower1}},
                      UntypedCase{
                          "untyped_end_shown",
                          true,
                          {{"abc", "def", "def"}, {"   ", Bytes("¬¬¬"), Bytes("¬¬¬")}},
                          {kUpper1, kLower1, kUpperUntyped, kLowerUntyped2, kUpperUntyped, kLowerUntyped3}},
                      // A run of untyped lines followed by a typed one stays.
                      UntypedCase{"untyped_run_in_the_middle",
                                  false,
                                  {{"abc", "def", "ghi"}, {"   ", Bytes("¬¬¬"), "   "}},
                                  {kUpper1, kLower1, kUpperUntyped, kLowerUntyped2, kUpper1, kLowerTyped3}},
                      // Correctly typed asterisks at the end are typed text.
                      UntypedCase{"typed_asterisks_at_the_end_stay",
                                  false,
                                  {{"abc", "***"}, {"   ", "   "}},
                                  {kUpper1, kLower1, kUpper1, "  " + std::string(8, ' ') + "***  5\r\n"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EvaluatedText, SignatureLineSignsEverythingBeforeIt) {
    const FakeClock clock = ClockAt(kMay17);
    CResultRecord record = RecordWithReportLines();
    EvaluatedTextSettings settings = Settings();
    settings.signature = true;
    const Lines lines = TwoLinesSecondUntyped();
    const EvaluatedText result = ComposeEvaluatedText(lines.text, lines.mark, record, settings, clock);

    const std::size_t prefix = result.text.rfind("Podpis: ");
    ASSERT_NE(prefix, std::string::npos);
    const std::string signedPart = result.text.substr(0, prefix);
    // The margin before "Podpis: " is part of the signed bytes.
    EXPECT_TRUE(signedPart.ends_with("\r\n\r\n  "));
    CZAPISChecksum digest;
    digest.Update(signedPart);
    // The checksum covers every byte before "Podpis: ", so any change to the text above breaks the
    // signature.
    EXPECT_EQ(result.text.substr(prefix), "Podpis: " + digest.FinalHex());
    // The signature is not part of the PDF list.
    EXPECT_EQ(result.pdfLines.back().find("Podpis"), std::string::npos);
}

// With no per-line vectors, every count field is blank and every stroke total reads 0.
TEST(EvaluatedText, MissingCountsReadAsZero) {
    const FakeClock clock = ClockAt(kMay17);
    CResultRecord record = RecordWithReportLines(); // no per-line entries at all
    const EvaluatedText result = ComposeEvaluatedText({"abc"}, {" x "}, record, Settings(), clock);
    // Even with the wrong x, the count field is blank because the missing raw count reads as 0.
    EXPECT_TRUE(result.text.ends_with("  " + std::string(8, ' ') + "axc  0\r\n"));
}

} // namespace
} // namespace zapis
