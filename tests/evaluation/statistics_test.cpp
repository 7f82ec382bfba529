/*
 * Checks ComputeStatistics, which reads a CLineWrapper's paired display lines of text and marks,
 * together with a CKeyStats. From them it fills a CResultRecord with per-line raw and counted
 * errors, cumulative strokes, speed and accuracy. CountDisplayLines feeds hand-written display
 * lines straight in. EvaluateTexts first runs the whole chain: trimming, normalising, comparing,
 * merging substitutions and wrapping. In the marks, written in readable symbols that Bytes
 * converts, a blank ␣ agrees with the text and ¬ marks a left-out character. FindLastTypedLine,
 * which decides where typing stopped, is tested on mark lines alone.
 */
#include "evaluation/clock.h"
#include "evaluation/statistics.h"

#include "evaluation/eval_type.h"
#include "evaluation/evaluator.h"
#include "evaluation/grading.h"
#include "evaluation/key_stats.h"
#include "evaluation/keyboard_layout.h"
#include "evaluation/line_wrapper.h"
#include "evaluation/text_normalization.h"
#include "evaluation/typing_end.h"

#include "support/readable_bytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// The clock of the statistics whose time the test does not read.
const zapis::SystemClock kSystemClock;
} // namespace

namespace {

using zapis::testing::Bytes;

// Converts each readable line with Bytes, keeping the order.
std::vector<std::string> AllBytes(const std::vector<const char*>& readable) {
    std::vector<std::string> lines;
    for (const char* line : readable) {
        lines.push_back(Bytes(line));
    }
    return lines;
}

// The statistics pass over display lines given directly.
CResultRecord CountDisplayLines(const std::vector<const char*>& texts, const std::vector<const char*>& marks,
                                EvalType evalType = etCharacter) {
    // Sets the wrapper's lines directly instead of calling Wrap. textLines and marks must pair up
    // line by line.
    CLineWrapper wrapper;
    wrapper.textLines = AllBytes(texts);
    wrapper.markLines = AllBytes(marks);
    CKeyStats keyStats{kSystemClock};
    // A fixed minute, so no result depends on the real clock.
    keyStats.elapsedMs = 60000;
    CResultRecord record;
    // The Czech QWERTZ table sets what each character costs in strokes.
    zapis::ComputeStatistics(record, keyStats, wrapper, zapis::klCzechQwertz, evalType);
    return record;
}

// The whole evaluation from the two texts as they come from files and the editor.
CResultRecord EvaluateTexts(std::string reference, std::string typed, int lineWidth = 52,
                            EvalType evalType = etCharacter) {
    // Both texts go through TrimTextEnd and then NormalizeText, as they would after coming from a
    // file or the editor.
    for (std::string* text : {&reference, &typed}) {
        zapis::TrimTextEnd(*text);
        zapis::NormalizeText(*text);
    }
    CEvaluator evaluator;
    evaluator.referenceText = reference;
    evaluator.typedText = typed;
    // Compare must run before MergeSubstitutions, and both must run before Wrap, which builds the
    // display lines from the evaluator's result.
    evaluator.Compare();
    evaluator.MergeSubstitutions();
    CLineWrapper wrapper;
    // The width has to be set before Wrap, because it decides where display lines break.
    wrapper.lineWidth = lineWidth;
    wrapper.Wrap(evaluator);
    CKeyStats keyStats{kSystemClock};
    keyStats.elapsedMs = 60000;
    CResultRecord record;
    zapis::ComputeStatistics(record, keyStats, wrapper, zapis::klCzechQwertz, evalType);
    return record;
}

// raw and counted hold the expected per-line values. The test also checks that the totals are
// their sums.
struct MultiLineCase {
    const char* name;
    std::vector<const char*> texts;
    std::vector<const char*> marks;
    std::vector<int> raw;
    std::vector<int> counted;
};

class DisplayLines : public ::testing::TestWithParam<MultiLineCase> {};

TEST_P(DisplayLines, CountEachLine) {
    const MultiLineCase& c = GetParam();
    const CResultRecord record = CountDisplayLines(c.texts, c.marks);
    EXPECT_EQ(record.rawErrorsPerLine, c.raw);
    EXPECT_EQ(record.countedErrorsPerLine, c.counted);
    int raw = 0;
    int counted = 0;
    for (std::size_t k = 0; k < c.raw.size(); ++k) {
        raw += c.raw[k];
        counted += c.counted[k];
    }
    EXPECT_EQ(record.rawErrors, raw);
    EXPECT_EQ(record.countedErrors, counted);
}

// Raw errors count each marked character, while a run of them counts once as a counted error. In
// the cases, four raw errors give one counted error.
INSTANTIATE_TEST_SUITE_P(
    Runs, DisplayLines,
    ::testing::Values(
        // A run that goes on across a line end is counted on its first line only.
        MultiLineCase{"left_out_run_across_line_end",
                      {"abc␣def␣", "ghi␣jklmnop"},
                      {"␣␣␣␣¬¬¬¬", "¬¬¬¬␣␣␣␣␣␣␣"},
                      {4, 4},
                      {1, 0}},
        MultiLineCase{
            "extra_run_across_line_end", {"abc␣÷÷÷÷", "÷÷÷÷def"}, {"␣␣␣␣xyz…", "uvw…␣␣␣"}, {4, 4}, {1, 0}},
        // The same left-out word costs the same wherever the line break falls.
        MultiLineCase{
            "left_out_word_ends_the_line", {"abc␣def␣", "ghi"}, {"␣␣␣␣¬¬¬¬", "␣␣␣"}, {4, 0}, {1, 0}},
        MultiLineCase{
            "left_out_word_starts_the_line", {"abc␣", "def␣ghi"}, {"␣␣␣␣", "¬¬¬¬␣␣␣"}, {0, 4}, {0, 1}},
        MultiLineCase{"extra_word_starts_the_line", {"abc␣", "÷÷÷÷ghi"}, {"␣␣␣␣", "xyz…␣␣␣"}, {0, 4}, {0, 1}},
        // Lines after the end of the typing are neither counted nor written.
        MultiLineCase{"untyped_lines_at_the_end",
                      {"abc␣def␣", "ghi␣jkl␣", "mno"},
                      {"x␣␣␣␣␣¬¬", "¬¬¬¬¬¬¬¬", "¬¬¬"},
                      {1, 0, 0},
                      {1, 0, 0}},
        MultiLineCase{"nothing_typed", {"abc␣", "def"}, {"¬¬¬¬", "¬¬¬"}, {0, 0}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Statistics, StrokesRunOnLineByLine) {
    // The cumulative strokes trace as follows. A (2), b and a blank make 4. c, the mistyped d and
    // the line end add one each, making 7. e makes 8.
    const CResultRecord record = CountDisplayLines({"Ab␣", "cd¶", "ef"}, {"␣␣␣", "␣x␣", "␣¬"});
    // A costs 2 on the Czech table; the missing f costs nothing.
    EXPECT_EQ(record.cumulativeStrokesPerLine, (std::vector<int>{4, 7, 8}));
    EXPECT_EQ(record.strokes, 8);
    EXPECT_EQ(record.cumulativeStrokes, 8);
    EXPECT_EQ(record.rawErrors, 1);
}

TEST(Statistics, NothingTypedLeavesEveryCountAtZero) {
    const CResultRecord record = CountDisplayLines({"abc␣", "def"}, {"¬¬¬¬", "¬¬¬"});
    EXPECT_EQ(record.cumulativeStrokesPerLine, (std::vector<int>{0, 0}));
    EXPECT_EQ(record.strokes, 1); // raised to 1 by the speed formulas
    EXPECT_EQ(record.speed, 0);
    // With nothing typed, accuracy reads as a full 100.
    EXPECT_FLOAT_EQ(record.accuracy, 100.0f);
}

TEST(Statistics, ResetClearsTheResultsOfTheLastPass) {
    // ResetStatistics zeroes the totals, the speed, the accuracy and slowestChars, and empties the
    // per-line vectors. EntryOf then reads index 0 of an empty vector as 0.
    CResultRecord record = CountDisplayLines({"abc"}, {"x␣␣"});
    record.slowestChars = {'a', 'b', 'c'};
    zapis::ResetStatistics(record);
    EXPECT_EQ(record.strokes, 0);
    EXPECT_EQ(record.rawErrors, 0);
    EXPECT_EQ(record.countedErrors, 0);
    EXPECT_EQ(record.speed, 0);
    EXPECT_FLOAT_EQ(record.accuracy, 0.0f);
    EXPECT_EQ(record.slowestChars, (std::array<unsigned char, 3>{}));
    EXPECT_TRUE(record.rawErrorsPerLine.empty());
    EXPECT_EQ(CResultRecord::EntryOf(record.rawErrorsPerLine, 0), 0);
}

// Both marked positions are substitutions. ComputeStatistics writes the errors back into the
// CKeyStats it is given and lists the wrong characters in text order.
TEST(Statistics, SubstitutionsReachTheKeystrokeRecords) {
    CLineWrapper wrapper;
    wrapper.textLines = {Bytes("abc")};
    wrapper.markLines = {Bytes("x␣y")};
    CKeyStats keyStats{kSystemClock};
    keyStats.elapsedMs = 60000;
    // a and c are each recorded as typed once.
    keyStats.chars['a'].count = 1;
    keyStats.chars['c'].count = 1;
    CResultRecord record;
    zapis::ComputeStatistics(record, keyStats, wrapper, zapis::klCzechQwertz, etCharacter);
    EXPECT_EQ(keyStats.chars['a'].errors, 1);
    EXPECT_EQ(keyStats.chars['c'].errors, 1);
    EXPECT_EQ(record.wrongChars[0], 'a');
    EXPECT_EQ(record.wrongChars[1], 'c');
}

// lastTypedLine is the index of the last display line where typing is found, or -1 when there is
// none.
struct TypingEndCase {
    const char* name;
    std::vector<const char*> marks;
    int lastTypedLine;
};

class TypingEnd : public ::testing::TestWithParam<TypingEndCase> {};

TEST_P(TypingEnd, FindsTheLineWhereTypingStopped) {
    EXPECT_EQ(zapis::FindLastTypedLine(AllBytes(GetParam().marks)), GetParam().lastTypedLine);
}

// Four left-out characters before a typed one still count as typing, but five make it stray. The
// remaining cases show how far the look-back reaches across display lines.
INSTANTIATE_TEST_SUITE_P(LookBack, TypingEnd,
                         ::testing::Values(TypingEndCase{"all_typed", {"␣␣␣", "␣␣␣"}, 1},
                                           TypingEndCase{"nothing_typed", {"¬¬¬", "¬¬¬"}, -1},
                                           TypingEndCase{"no_lines", {}, -1},
                                           TypingEndCase{"four_missing_before", {"¬¬¬¬␣"}, 0},
                                           TypingEndCase{"five_missing_before_is_stray", {"¬¬¬¬¬␣"}, -1},
                                           // The look-back reaches into the line before.
                                           TypingEndCase{"stray_after_a_missing_line", {"␣¬¬¬¬¬¬¬¬", "␣"}, 0},
                                           TypingEndCase{"typed_after_a_short_gap", {"␣␣␣␣␣␣¬¬", "␣"}, 1},
                                           // An empty display line uses up one of the nine steps.
                                           TypingEndCase{"empty_line_uses_a_step", {"¬␣␣␣␣¬¬¬¬", "", "␣"}, 2},
                                           TypingEndCase{"without_the_empty_line", {"¬␣␣␣␣¬¬¬¬", "␣"}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Evaluation, LeftOutWordInTypedText) {
    // The left-out "def " gives four raw errors but only one counted error.
    const CResultRecord record = EvaluateTexts("abc def ghi", "abc ghi");
    EXPECT_EQ(record.rawErrors, 4);
    EXPECT_EQ(record.countedErrors, 1);
}

TEST(Evaluation, TypedTextStoppingInTheMiddle) {
    // At width 24 the reference wraps onto several lines. The untyped rest costs no errors, and
    // the strokes are the 13 characters of "jeden dva tri".
    const CResultRecord record =
        EvaluateTexts("jeden dva tri styri pat sest sedem osem devat desat", "jeden dva tri", 24);
    EXPECT_EQ(record.rawErrors, 0);
    EXPECT_EQ(record.countedErrors, 0);
    EXPECT_EQ(record.strokes, 13);
}

// The one-letter word before a left-out run keeps its error, as a two-letter one does.
TEST(Evaluation, OneLetterWordBeforeLeftOutRunKeepsItsError) {
    const CResultRecord oneLetter = EvaluateTexts("v dome je teplo dnes", "b je teplo dnes");
    const CResultRecord twoLetters = EvaluateTexts("vo dome je teplo dnes", "bo je teplo dnes");
    EXPECT_EQ(oneLetter.countedErrors, 2);
    EXPECT_EQ(oneLetter.rawErrors, 6);
    EXPECT_EQ(twoLetters.countedErrors, 2);
    EXPECT_EQ(twoLetters.rawErrors, 6);
}

// The middle display line is left out whole (its text is a blank and a line
// end); the extra run before it and the extra run after it are two runs.
TEST(Evaluation, ExtraRunsAroundALineLeftOutWholeAreSeparate) {
    const CResultRecord record = EvaluateTexts("a \r\na\r\nz", "aZZ\r\n\r\n  z");
    EXPECT_EQ(record.countedErrorsPerLine, (std::vector<int>{2, 1, 1}));
    EXPECT_EQ(record.countedErrors, 4);
}

// More display lines than the old fixed tables held: every line has its entry.
TEST(Evaluation, EveryDisplayLineHasItsCounts) {
    // 1500 lines of "ab" joined by CRLF. The typed copy changes the a of the last line to x.
    constexpr int kLines = 1500;
    std::string reference;
    for (int line = 0; line < kLines; ++line) {
        reference += line + 1 < kLines ? "ab\r\n" : "ab";
    }
    std::string typed = reference;
    typed[typed.size() - 2] = 'x';
    const CResultRecord record = EvaluateTexts(reference, typed);
    ASSERT_EQ(record.rawErrorsPerLine.size(), static_cast<std::size_t>(kLines));
    ASSERT_EQ(record.countedErrorsPerLine.size(), static_cast<std::size_t>(kLines));
    ASSERT_EQ(record.cumulativeStrokesPerLine.size(), static_cast<std::size_t>(kLines));
    EXPECT_EQ(record.rawErrorsPerLine[kLines - 1], 1);
    EXPECT_EQ(record.countedErrorsPerLine[kLines - 1], 1);
    EXPECT_EQ(record.rawErrorsPerLine[1300], 0);
    EXPECT_EQ(record.cumulativeStrokesPerLine[1300], 1301 * 3);
    EXPECT_EQ(record.strokes, kLines * 3 - 1);
    EXPECT_EQ(record.cumulativeStrokesPerLine[kLines - 1], record.strokes);
    EXPECT_EQ(record.countedErrors, 1);
}

} // namespace
