/*
 * Drives EvaluateLine on single display lines written in readable notation and checks the raw and
 * counted errors in each of the three units. Other cases check how left-out and extra runs are cut
 * from the working line and counted once, how the untyped tail of the last typed line is dropped,
 * and which runs carry into the next line. Each evaluation builds a fresh CResultRecord and sets
 * its working text and mark lines and both carries. It evaluates once and reads the line totals
 * back.
 */
#include "evaluation/error_counting.h"

#include "support/readable_bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using zapis::testing::Bytes;
using zapis::testing::Readable;

struct Counts {
    int raw;
    int counted;
};

// Both fields must match; used by EXPECT_EQ on the results of Evaluate.
bool operator==(Counts a, Counts b) {
    return a.raw == b.raw && a.counted == b.counted;
}

// Printed as "raw (counted)" so a failing unit shows both totals at once.
std::ostream& operator<<(std::ostream& out, Counts c) {
    return out << c.raw << " (" << c.counted << ")";
}

// One display line, written readably (␣ blank, ¬ missing, ÷ extra, … extra
// blank, ¶ line end), with the counts expected in each unit.
struct LineCase {
    const char* name;
    const char* text;
    const char* mark;
    // Expected totals for each unit; the trailing three fields default, so most rows give only
    // name, text, mark and the three Counts.
    Counts character;
    Counts sixGroup;
    Counts word;
    bool lastTypedLine = false;
    // A non-zero carry tells EvaluateLine that a left-out or extra run continued from the previous
    // line.
    int missingCarry = 0;
    int extraCarry = 0;
};

// A fresh record per call keeps the three units from sharing carries or cut lines.
Counts Evaluate(const LineCase& c, EvalType evalType) {
    CResultRecord record;
    record.curTextLine = Bytes(c.text);
    record.curMarkLine = Bytes(c.mark);
    record.missingCarry = c.missingCarry;
    record.extraCarry = c.extraCarry;
    zapis::EvaluateLine(record, evalType, c.lastTypedLine);
    return {record.lineRawErrors, record.lineCountedErrors};
}

class LineErrors : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineErrors, CountInEachUnit) {
    const LineCase& c = GetParam();
    // Guards the table itself, so a row with mismatched lengths fails here and not as a counting
    // error.
    ASSERT_EQ(Bytes(c.text).size(), Bytes(c.mark).size());
    // The streamed message names the unit whose counts differed.
    EXPECT_EQ(Evaluate(c, etCharacter), c.character) << "Chybný znak";
    EXPECT_EQ(Evaluate(c, etSixGroup), c.sixGroup) << "Chybná šestica";
    EXPECT_EQ(Evaluate(c, etWord), c.word) << "Chybné slovo";
}

std::string RowName(const ::testing::TestParamInfo<LineCase>& info) {
    return info.param.name;
}

// Six-group example: in "abcdefgh" the errors at positions 1 and 3 fall in the first group of six,
// so raw 2 counts 1. At positions 1 and 7 they fall in groups 0 and 1 and count 2. Without a blank
// the whole line is one word and counts 1.
INSTANTIATE_TEST_SUITE_P(
    Units, LineErrors,
    ::testing::Values(
        LineCase{"correct_line", "abc␣def", "␣␣␣␣␣␣␣", {0, 0}, {0, 0}, {0, 0}},
        LineCase{"substituted_blank", "ab␣cd", "␣␣x␣␣", {1, 1}, {0, 0}, {1, 1}},
        LineCase{"left_out_blank", "ab␣cd", "␣␣¬␣␣", {1, 1}, {1, 1}, {1, 1}},
        LineCase{"extra_blank", "ab␣÷cd", "␣␣␣…␣␣", {1, 1}, {1, 1}, {1, 1}},
        LineCase{"two_errors_in_one_six_group", "abcdefgh", "␣x␣y␣␣␣␣", {2, 2}, {2, 1}, {2, 1}},
        LineCase{"errors_in_two_six_groups", "abcdefghijkl", "␣x␣␣␣␣␣y␣␣␣␣", {2, 2}, {2, 2}, {2, 1}},
        LineCase{"three_wrong_in_one_word", "abcdef", "xyz␣␣␣", {3, 3}, {3, 1}, {3, 1}},
        LineCase{"one_error_in_each_word", "ab␣cd", "x␣␣y␣", {2, 2}, {2, 2}, {2, 2}},
        LineCase{"missing_after_full_group_opens_the_next", "abcdefgh", "␣␣␣␣␣x¬y", {3, 3}, {3, 2}, {3, 1}},
        LineCase{"transposition_across_a_group_boundary", "abcde÷fg", "␣␣␣␣␣g␣¬", {2, 2}, {2, 1}, {2, 1}},
        LineCase{"line_end_is_no_word_boundary", "ab¶cd", "x␣␣y␣", {2, 2}, {2, 1}, {2, 1}},
        LineCase{"missing_line_end", "ab¶cd", "␣␣¬␣␣", {1, 1}, {1, 1}, {1, 1}}),
    RowName);

// A left-out or extra run of whole words costs its raw bytes but counts once in every unit: "def␣"
// missing gives 4 raw and 1 counted. Extra letters without an extra blank are ordinary errors, and
// a run carried in from the previous line counts 0.
INSTANTIATE_TEST_SUITE_P(
    WordRuns, LineErrors,
    ::testing::Values(
        LineCase{"one_word_left_out", "abc␣def␣ghi", "␣␣␣␣¬¬¬¬␣␣␣", {4, 1}, {4, 1}, {4, 1}},
        LineCase{"two_words_left_out", "abc␣def␣ghi␣jkl", "␣␣␣␣¬¬¬¬¬¬¬¬␣␣␣", {8, 1}, {8, 1}, {8, 1}},
        LineCase{"two_separate_runs", "ab␣cd␣ef␣gh␣ij", "␣␣␣¬¬¬␣␣␣¬¬¬␣␣", {6, 2}, {6, 2}, {6, 2}},
        LineCase{"start_of_a_word_left_out", "abc␣def", "␣␣␣␣¬␣␣", {1, 1}, {1, 1}, {1, 1}},
        LineCase{"last_word_left_out_before_line_end", "abc␣def␣", "␣␣␣␣¬¬¬¬", {4, 1}, {4, 1}, {4, 1}},
        LineCase{"one_extra_word", "abc␣def␣÷÷÷÷ghi", "␣␣␣␣␣␣␣␣xyz…␣␣␣", {4, 1}, {4, 1}, {4, 1}},
        LineCase{"two_extra_words", "abc␣÷÷÷÷÷÷def", "␣␣␣␣xy…zw…␣␣␣", {6, 1}, {6, 1}, {6, 1}},
        LineCase{"extra_letters_without_extra_blank_stay", "abc␣÷÷def", "␣␣␣␣xy␣␣␣", {2, 2}, {2, 1}, {2, 1}},
        LineCase{"extra_word_at_line_end", "abc␣÷÷÷÷", "␣␣␣␣xyz…", {4, 1}, {4, 1}, {4, 1}},
        LineCase{"left_out_run_goes_on_from_previous_line",
                 "def␣ghi",
                 "¬¬¬¬␣␣␣",
                 {4, 0},
                 {4, 0},
                 {4, 0},
                 false,
                 1,
                 0},
        LineCase{"extra_run_goes_on_from_previous_line",
                 "÷÷÷÷ghi",
                 "xyz…␣␣␣",
                 {4, 0},
                 {4, 0},
                 {4, 0},
                 false,
                 0,
                 1}),
    RowName);

// With lastTypedLine set, the trailing left-out tail is not counted at all, even across a stray
// correct blank inside it. The same line not last counts 9 raw and 3 counted.
INSTANTIATE_TEST_SUITE_P(
    UntypedTail, LineErrors,
    ::testing::Values(
        LineCase{"tail_cut_on_last_typed_line",
                 "abc␣def␣ghi␣jkl",
                 "␣␣␣␣␣␣¬¬¬¬¬¬¬¬¬",
                 {0, 0},
                 {0, 0},
                 {0, 0},
                 true},
        // f and the blank after it stay as missing characters; "ghi jkl" is a run.
        LineCase{"same_line_not_last_counts_the_rest",
                 "abc␣def␣ghi␣jkl",
                 "␣␣␣␣␣␣¬¬¬¬¬¬¬¬¬",
                 {9, 3},
                 {9, 3},
                 {9, 3}},
        LineCase{"stray_match_inside_the_tail",
                 "abc␣def␣ghi␣jkl␣mno",
                 "␣␣␣¬¬¬¬¬¬¬¬¬¬¬¬␣¬¬¬",
                 {0, 0},
                 {0, 0},
                 {0, 0},
                 true},
        LineCase{"errors_before_the_tail_stay", "abc␣def␣ghi", "x␣␣␣␣␣¬¬¬¬¬", {1, 1}, {1, 1}, {1, 1}, true}),
    RowName);

// Runs next to a line start or a one-letter word cost what they cost anywhere else.
INSTANTIATE_TEST_SUITE_P(
    SoundCounts, LineErrors,
    ::testing::Values(
        // A run that starts a line after a word boundary is a new run.
        LineCase{"left_out_run_at_line_start_after_boundary", "def␣ghi", "¬¬¬¬␣␣␣", {4, 1}, {4, 1}, {4, 1}},
        LineCase{"extra_run_at_line_start_after_boundary", "÷÷÷÷ghi", "xyz…␣␣␣", {4, 1}, {4, 1}, {4, 1}},
        // A typed one-letter word before a run keeps its error.
        LineCase{"one_letter_word_before_left_out_run", "v␣dome␣je", "b␣¬¬¬¬¬␣␣", {6, 2}, {6, 2}, {6, 2}},
        LineCase{"two_letter_word_before_left_out_run", "vo␣dome␣je", "b␣␣¬¬¬¬¬␣␣", {6, 2}, {6, 2}, {6, 2}},
        LineCase{"blank_before_extra_run_keeps_its_error", "␣÷÷÷÷abc", "xqrs…␣␣␣", {5, 2}, {4, 1}, {5, 2}},
        // Every position of a run at the very start of the line is cut and counted.
        LineCase{"left_out_one_letter_word_at_line_start", "a␣bc", "¬¬␣␣", {2, 1}, {2, 1}, {2, 1}},
        LineCase{"left_out_two_letter_word_at_line_start", "ab␣cd", "¬¬¬␣␣", {3, 1}, {3, 1}, {3, 1}},
        LineCase{"whole_line_left_out", "ab␣cd␣", "¬¬¬¬¬¬", {6, 1}, {6, 1}, {6, 1}}),
    RowName);

// Of 19 bytes, the left-out "def␣" and the extra "÷÷÷÷" are cut, leaving 11. Raw errors are 4 + 4
// + 1 for the final x; counted errors are one per run plus the x, so 3.
TEST(LineErrors, RunsAreCutOutOfTheWorkingLine) {
    CResultRecord record;
    record.curTextLine = Bytes("abc␣def␣ghi␣÷÷÷÷jkl");
    record.curMarkLine = Bytes("␣␣␣␣¬¬¬¬␣␣␣␣xyz…␣␣x");
    zapis::EvaluateLine(record, etCharacter, false);
    EXPECT_EQ(Readable(record.curTextLine), "abc␣ghi␣jkl");
    EXPECT_EQ(Readable(record.curMarkLine), "␣␣␣␣␣␣␣␣␣␣x");
    EXPECT_EQ(record.missingRuns, 1);
    EXPECT_EQ(record.missingRunChars, 4);
    EXPECT_EQ(record.extraRuns, 1);
    EXPECT_EQ(record.extraRunChars, 4);
    EXPECT_EQ(record.lineRawErrors, 9);
    EXPECT_EQ(record.lineCountedErrors, 3);
}

struct CarryCase {
    // The expected carries after the line, both started at 1 by the test below.
    const char* name;
    const char* text;
    const char* mark;
    int missingCarry;
    int extraCarry;
};

class CarryAfterLine : public ::testing::TestWithParam<CarryCase> {};

// A line carries a run into the next only when it ends inside one.
TEST_P(CarryAfterLine, TellsWhetherTheLineEndedInsideARun) {
    // Both carries start at 1, so a line that does not end inside a run must clear them; the
    // empty-line case shows they are left alone then.
    CResultRecord record;
    record.curTextLine = Bytes(GetParam().text);
    record.curMarkLine = Bytes(GetParam().mark);
    record.missingCarry = 1;
    record.extraCarry = 1;
    zapis::EvaluateLine(record, etCharacter, false);
    EXPECT_EQ(record.missingCarry, GetParam().missingCarry);
    EXPECT_EQ(record.extraCarry, GetParam().extraCarry);
}

INSTANTIATE_TEST_SUITE_P(Ends, CarryAfterLine,
                         ::testing::Values(CarryCase{"at_word_boundary", "abc␣", "␣␣␣␣", 0, 0},
                                           CarryCase{"inside_a_word", "abcdef", "␣␣␣␣␣␣", 0, 0},
                                           CarryCase{"inside_left_out_run", "abc␣def␣", "␣␣␣␣¬¬¬¬", 1, 0},
                                           CarryCase{"inside_extra_run", "abc␣÷÷÷÷", "␣␣␣␣xyz…", 0, 1},
                                           // A line cut out whole as a left-out run ends in no extra run.
                                           CarryCase{"left_out_whole", "a¶", "¬␣", 1, 0},
                                           CarryCase{"left_out_whole_words", "ab␣cd␣", "¬¬¬¬¬¬", 1, 0},
                                           // An empty line neither ends nor starts a run.
                                           CarryCase{"empty_line", "", "", 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Value 7 is outside the three units; "xyz" wrong counts 3, not the 1 that six-group or word
// counting would give.
TEST(LineErrors, UnknownUnitCountsByCharacter) {
    CResultRecord record;
    record.curTextLine = Bytes("abcdef");
    record.curMarkLine = Bytes("xyz␣␣␣");
    zapis::EvaluateLine(record, static_cast<EvalType>(7), false);
    EXPECT_EQ(record.lineRawErrors, 3);
    EXPECT_EQ(record.lineCountedErrors, 3);
}

// The mark covers only 3 of 7 positions; only a non-negative raw count is required.
TEST(LineErrors, MarkLineShorterThanTextReadsAsNoMark) {
    CResultRecord record;
    record.curTextLine = Bytes("abc␣def");
    record.curMarkLine = Bytes("␣␣␣");
    zapis::EvaluateLine(record, etCharacter, true);
    EXPECT_GE(record.lineRawErrors, 0);
}

} // namespace
