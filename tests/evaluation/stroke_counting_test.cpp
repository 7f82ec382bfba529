/*
 * Table-driven cases run through CountLineStrokes, checking three results: the keystrokes charged
 * for each display line, the capital run left after the last line, and the per-byte error counts
 * recorded in a CKeyStats. Each case feeds its display lines in order through one shared
 * capitalRun counter, so a run begun on one line carries into the next. Expected strokes are
 * written as sums with one term per byte charged, so each byte's cost can be matched against the
 * case name. Two plain tests cover a run inherited from an earlier line and a mark line shorter
 * than its text line.
 */
#include "evaluation/clock.h"
#include "evaluation/key_stats.h"
#include "evaluation/keyboard_layout.h"
#include "evaluation/mark_char.h"
#include "evaluation/stroke_counting.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {
// The clock of the statistics whose time the test does not read.
const zapis::SystemClock kSystemClock;
} // namespace

namespace zapis {
namespace {

// One display line: its text line and the mark line beneath it.
struct DisplayLine {
    std::string text;
    // Read position by position against text; in every case below a blank means the byte was typed
    // as shown, and any other byte marks it as missing, extra or substituted.
    std::string mark;
};

// A line typed without a fault: blanks beneath every byte.
DisplayLine Correct(std::string text) {
    // The mark has the same length as the text, so no position falls past the mark's end; that
    // case is tested separately at the end of the file.
    std::string mark(text.size(), ' ');
    return {std::move(text), std::move(mark)};
}

struct StrokeCase {
    std::string name;
    // Kept as a plain int rather than a layout constant so that indices outside the named layouts,
    // such as 17 and -3, can be passed.
    int layout;
    std::vector<DisplayLine> lines; // counted in order, the capital run carried over
    // One expected count per entry of lines, in the same order; the test asserts that the two
    // sizes match before indexing.
    std::vector<int> strokesPerLine;
    // The capitalRun value expected after the last line has been counted, not after each line.
    int capitalRunAfter;
    // Bytes not listed here must end with zero errors, because the test also compares the error
    // total over all records.
    std::vector<std::pair<unsigned char, int>> errors; // reference byte, error count
};

class CountLineStrokesTest : public ::testing::TestWithParam<StrokeCase> {};

TEST_P(CountLineStrokesTest, CountsKeystrokesRunsAndErrors) {
    const StrokeCase& c = GetParam();
    // A fresh CKeyStats for each case, so error counts start from nothing and only this case's
    // lines add to them.
    CKeyStats stats{kSystemClock};
    // Starts at 0 and is passed by reference to every line of the case, which is how a run carries
    // across display lines.
    int capitalRun = 0;
    // ASSERT rather than EXPECT, so the loop stops before reading strokesPerLine past its end.
    ASSERT_EQ(c.lines.size(), c.strokesPerLine.size());
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
        // -1 is no expected value in any case, so the check fails if CountLineStrokes leaves this
        // output unwritten.
        int lineStrokes = -1;
        CountLineStrokes(c.lines[i].text, c.lines[i].mark, capitalRun, lineStrokes, stats, c.layout);
        EXPECT_EQ(lineStrokes, c.strokesPerLine[i]) << "display line " << i;
    }
    EXPECT_EQ(capitalRun, c.capitalRunAfter);
    int expectedTotal = 0;
    // Checks each listed byte's error count and adds it up, so the total below can confirm that no
    // other byte received an error.
    for (const auto& [byte, count] : c.errors) {
        EXPECT_EQ(stats.chars[byte].errors, count) << "byte " << int(byte);
        expectedTotal += count;
    }
    int total = 0;
    // Walks every record in stats.chars, including bytes the case never mentions.
    for (const auto& record : stats.chars) {
        total += record.errors;
        // CountLineStrokes may record errors but the test expects it to add no character counts.
        EXPECT_EQ(record.count, 0);
    }
    EXPECT_EQ(total, expectedTotal);
}

// Trace of SlovakBlankContinuesRun, "AB CD": A and B cost 2 each, while the blank, C and D cost 1
// each because the run has reached two capitals, leaving a run of 5. In
// SlovakBlankAfterOneCapitalEndsRun, "A B", the blank follows a run of only one, so B costs 2
// again and the run ends at 1.
const std::vector<StrokeCase> kStrokeCases = {
    // Capital runs on the Slovak layout.
    {"SlovakAB", klSlovakQwertz, {Correct("AB")}, {2 + 2}, 2, {}},
    {"SlovakABC", klSlovakQwertz, {Correct("ABC")}, {2 + 2 + 1}, 3, {}},
    {"SlovakABCSCaron", klSlovakQwertz, {Correct("ABC\x8A")}, {2 + 2 + 1 + 3}, 4, {}},
    {"SlovakABCAAcute", klSlovakQwerty, {Correct("ABC\xC1")}, {2 + 2 + 1 + 2}, 4, {}},
    {"SlovakBlankContinuesRun", klSlovakQwertz, {Correct("AB CD")}, {2 + 2 + 1 + 1 + 1}, 5, {}},
    {"SlovakBlankAfterOneCapitalEndsRun", klSlovakQwertz, {Correct("A B")}, {2 + 1 + 2}, 1, {}},
    {"SlovakSmallLetterEndsRun", klSlovakQwertz, {Correct("ABCa")}, {2 + 2 + 1 + 1}, 0, {}},
    {"SlovakDiacriticSmallLetters", klSlovakQwertz, {Correct("\xE0\xEC\x9D")}, {2 + 3 + 1}, 0, {}},
    // Digit runs on every layout.
    {"Digits123Slovak", klSlovakQwertz, {Correct("123")}, {2 + 1 + 1}, 0, {}},
    {"Digits123SlovakQwerty", klSlovakQwerty, {Correct("123")}, {2 + 1 + 1}, 0, {}},
    {"Digits123Us", klUs, {Correct("123")}, {2 + 1 + 1}, 0, {}},
    {"Digits123German", klGerman, {Correct("123")}, {2 + 1 + 1}, 0, {}},
    {"Digits123None", klNone, {Correct("123")}, {2 + 1 + 1}, 0, {}},
    {"Digits123Czech", klCzechQwertz, {Correct("123")}, {2 + 1 + 1}, 0, {}},
    {"Digits123CzechQwerty", klCzechQwerty, {Correct("123")}, {2 + 1 + 1}, 0, {}},
    {"Digits123UnknownIndex", 17, {Correct("123")}, {2 + 1 + 1}, 0, {}},
    {"A1B2Slovak", klSlovakQwertz, {Correct("a1b2")}, {1 + 2 + 1 + 2}, 0, {}},
    {"A1B2Us", klUs, {Correct("a1b2")}, {1 + 2 + 1 + 2}, 0, {}},
    {"A1B2German", klGerman, {Correct("a1b2")}, {1 + 2 + 1 + 2}, 0, {}},
    {"A1B2Czech", klCzechQwertz, {Correct("a1b2")}, {1 + 2 + 1 + 2}, 0, {}},
    {"A1B2CzechQwerty", klCzechQwerty, {Correct("a1b2")}, {1 + 2 + 1 + 2}, 0, {}},
    {"CapitalEndsDigitRun", klSlovakQwertz, {Correct("1A2")}, {2 + 2 + 2}, 0, {}},
    // Runs across display lines.
    {"CapitalRunCarriesAcrossLines",
     klSlovakQwertz,
     {Correct("AB"), Correct(" CD")},
     {2 + 2, 1 + 1 + 1},
     5,
     {}},
    {"ThirdCapitalOnNextLineIsCapsLock", klSlovakQwertz, {Correct("AB"), Correct("\x8A")}, {2 + 2, 3}, 3, {}},
    {"DigitRunStartsAgainOnNextLine", klUs, {Correct("12"), Correct("3")}, {2 + 1, 2}, 0, {}},
    // Positions that were not typed.
    {"MissingCostsNothingAndKeepsCapitalRun", klSlovakQwertz, {{"ABxC", "  \xAC "}}, {2 + 2 + 1}, 3, {}},
    {"MissingDoesNotEndDigitRun", klUs, {{"1x2", " \xAC "}}, {2 + 1}, 0, {}},
    {"MissingDoesNotStartCapitalRun", klSlovakQwertz, {{"A\x8A", " \xAC"}}, {2}, 1, {}},
    {"AllMissing", klSlovakQwertz, {{"abc", "\xAC\xAC\xAC"}}, {0}, 0, {}},
    // Extra typed characters and blanks.
    {"ExtraBlankCostsOneAndEndsCapitalRun",
     klSlovakQwertz,
     {{"AB\xF7"
       "C",
       "  \x85 "}},
     {2 + 2 + 1 + 2},
     1,
     {}},
    {"ExtraCharacterChargedAsTyped", klSlovakQwertz, {{"a\xF7", " X"}}, {1 + 2}, 1, {}},
    {"ExtraLineEndCostsOne", klSlovakQwertz, {{"a\xF7", " \xB6"}}, {1 + 1}, 0, {}},
    {"LineEndAndLeadingTabCostOne",
     klSlovakQwertz,
     {Correct("\xBB"
              "ab\xB6")},
     {1 + 1 + 1 + 1},
     0,
     {}},
    // Substitutions: the typed character is charged, the reference one records the error.
    {"SubstitutionChargesTypedCharacter", klSlovakQwertz, {{"ab", " B"}}, {1 + 2}, 1, {{'b', 1}}},
    {"SubstitutionOfDiacritic", klSlovakQwertz, {{"sa", "\x8A "}}, {4 + 1}, 0, {{'s', 1}}},
    {"SubstitutionsCountPerReferenceByte",
     klCzechQwertz,
     {{"aba", "x y"}, {"a", "z"}},
     {1 + 1 + 1, 1},
     0,
     {{'a', 3}}},
    // Layout families.
    {"GermanUmlautAlone", klGerman, {Correct("\xD6")}, {2}, 1, {}},
    {"GermanUmlautThirdInRun", klGerman, {Correct("AB\xD6")}, {2 + 2 + 1}, 3, {}},
    {"UsCapitals", klUs, {Correct("ABC")}, {2 + 2 + 1}, 3, {}},
    {"UsHasNoUmlautCapital", klUs, {Correct("AB\xC4")}, {2 + 2 + 1}, 0, {}},
    {"CzechCapsLockDiacritics", klCzechQwertz, {Correct("AB\x8D\xD3\x8A")}, {2 + 2 + 3 + 2 + 1}, 5, {}},
    {"CzechQwertyUringCapital", klCzechQwerty, {Correct("\xD9")}, {1}, 1, {}},
    {"NoneHasNoCapitals", klNone, {Correct("ABC")}, {2 + 2 + 2}, 0, {}},
    {"UnknownIndexHasNoCapitals", -3, {Correct("AB C")}, {2 + 2 + 1 + 2}, 0, {}},
    // Table and capitals always come from the one layout given.
    {"UsLayoutCountsOnTheUsTable", klUs, {Correct("\xE0\x8A#")}, {1 + 1 + 2}, 0, {}},
    {"SlovakLayoutCountsOnTheSlovakTable", klSlovakQwertz, {Correct("\xE0\x8A#")}, {2 + 4 + 1}, 0, {}},
    {"CzechTableApostrophe", klCzechQwertz, {Correct("'")}, {2}, 0, {}},
    {"SlovakTableApostrophe", klSlovakQwertz, {Correct("'")}, {1}, 0, {}},
    {"EmptyLine", klSlovakQwertz, {Correct("")}, {0}, 0, {}},
};

// The case name becomes the test name, so every name must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, CountLineStrokesTest, ::testing::ValuesIn(kStrokeCases),
                         [](const auto& info) { return info.param.name; });

// A run of 7 left over from an earlier line: one small letter costs 1 stroke and sets the run back
// to 0.
TEST(CountLineStrokes, CapitalRunFromEarlierLineEndsAtSmallLetter) {
    CKeyStats stats{kSystemClock};
    int capitalRun = 7;
    int lineStrokes = 0;
    CountLineStrokes("a", " ", capitalRun, lineStrokes, stats, klSlovakQwertz);
    EXPECT_EQ(capitalRun, 0);
    EXPECT_EQ(lineStrokes, 1);
}

// The text has two bytes but the mark has one, so the second position has no mark byte of its own.
TEST(CountLineStrokes, ShortMarkLineReadsAsNoMarkInsteadOfPastItsEnd) {
    CKeyStats stats{kSystemClock};
    int capitalRun = 0;
    int lineStrokes = 0;
    // The missing mark byte reads as 0: a substitution by byte 0.
    CountLineStrokes("ab", " ", capitalRun, lineStrokes, stats, klSlovakQwertz);
    // 2 = 1 for 'a' plus 1 charged for byte 0, which stands as the typed character of the
    // substitution.
    EXPECT_EQ(lineStrokes, 2);
    EXPECT_EQ(stats.chars['b'].errors, 1);
}

} // namespace
} // namespace zapis
