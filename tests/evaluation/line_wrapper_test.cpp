/*
 * Tests CLineWrapper, which cuts a text line and its mark line into display lines of about
 * lineWidth bytes, at the same positions in both. Rows give the expected text lines in a readable
 * notation that Bytes turns into real bytes. Mark lines are checked as consecutive slices of the
 * mark, so a mark line cut anywhere else than its text line fails. Further tests cover width 500,
 * the width-plus-two bound, rewrapping, short marks, the CEvaluator overload, and agreement
 * between Wrap and AddChar fed one byte at a time.
 */
#include "evaluation/evaluator.h"
#include "evaluation/line_wrapper.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// '_' in the rows stands for the blank and '|' for the line end 0xB6.
std::string Bytes(std::string text) {
    for (char& c : text) {
        if (c == '_') {
            c = ' ';
        } else if (c == '|') {
            c = '\xB6';
        }
    }
    return text;
}

// A mark line that differs at every position, so that a cut at the wrong place shows.
std::string DistinctMarks(std::size_t length) {
    std::string mark;
    for (std::size_t i = 0; i < length; ++i) {
        mark.push_back(static_cast<char>('A' + i % 26));
    }
    return mark;
}

struct WrapCase {
    std::string name;
    int width;
    std::string text;
    std::string mark; // empty: distinct marks
    std::vector<std::string> lines;
};

class LineWrapperTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(LineWrapperTest, CutsTextAndMarkLinesAtTheSamePositions) {
    const WrapCase& c = GetParam();
    const std::string text = Bytes(c.text);
    // An empty mark in a row means a distinct mark as long as the converted text. Bytes keeps the
    // length, since '_' and '|' each stay one byte.
    const std::string mark = c.mark.empty() ? DistinctMarks(text.size()) : c.mark;
    CLineWrapper wrapper;
    wrapper.lineWidth = c.width;
    wrapper.Wrap(text, mark);

    std::vector<std::string> expected;
    for (const auto& line : c.lines) {
        expected.push_back(Bytes(line));
    }
    EXPECT_EQ(wrapper.textLines, expected);
    ASSERT_EQ(wrapper.markLines.size(), wrapper.textLines.size());
    // offset walks the mark in step with the text lines, so each mark line must equal the mark
    // slice of its text line's length, starting where the previous one ended.
    std::size_t offset = 0;
    for (std::size_t i = 0; i < wrapper.textLines.size(); ++i) {
        EXPECT_EQ(wrapper.markLines[i], mark.substr(offset, wrapper.textLines[i].size())) << "line " << i;
        offset += wrapper.textLines[i].size();
    }
    // After a full Wrap nothing may be left pending: the last partial line has been pushed, and
    // lastBlank is back at 0.
    EXPECT_EQ(wrapper.pendingLength, 0);
    EXPECT_TRUE(wrapper.pendingText.empty());
    EXPECT_TRUE(wrapper.pendingMark.empty());
    EXPECT_EQ(wrapper.lastBlank, 0);
}

const std::string kMissing = "\xAC";
const std::string kExtra = "\xF7";
const std::string kExtraSpace = "\x85";

// At width 5 a line may reach six bytes before a hard cut ("abcdefghijklmnop" gives 6, 6 and 4). A
// blank may still close a line as its seventh byte, a blank at the very start is no break point,
// and each line end closes its line, even a line of its own. In the last two rows only the text
// byte decides: a text blank under kMissing breaks, and kExtra in the text does not, even with
// kExtraSpace in the mark.
const std::vector<WrapCase> kWrapCases = {
    // The worked examples, width 5.
    {"BreaksAfterLastBlank", 5, "abc_defgh_ij", "", {"abc_", "defgh_", "ij"}},
    {"CutsHardWithoutBlank", 5, "abcdefghijklmnop", "", {"abcdef", "ghijkl", "mnop"}},
    {"LineEndClosesItsLine", 5, "ab|cd_ef", "", {"ab|", "cd_ef"}},
    {"BlankAfterFullLine", 5, "abcde_fghij", "", {"abcde_", "fghij"}},
    {"BlankAsSeventhByte", 5, "abcdef_ghij", "", {"abcdef_", "ghij"}},
    {"LeadingBlankIsNoBreakPoint", 5, "_abcdefgh", "", {"_abcde", "fgh"}},
    // Boundaries.
    {"Empty", 5, "", "", {}},
    {"ExactlyWidthPlusOne", 5, "abcdef", "", {"abcdef"}},
    {"WidthPlusTwoCutsHard", 5, "abcdefg", "", {"abcdef", "g"}},
    {"EndsAtLineEnd", 5, "abc|", "", {"abc|"}},
    {"TwoLineEnds", 5, "ab||cd", "", {"ab|", "|", "cd"}},
    {"LineEndAtStart", 5, "|ab", "", {"|", "ab"}},
    {"LongWordInPiecesOfWidthPlusOne", 5, "a_bcdefghijklmno", "", {"a_", "bcdefg", "hijklm", "no"}},
    {"LeadingTabIsOrdinary",
     5,
     "\xBB"
     "abcdefg",
     "",
     {"\xBB"
      "abcde",
      "fg"}},
    {"BlankAfterLongLineClosesIt", 5, "abcdefg_h", "", {"abcdef", "g_h"}},
    {"WidthTwentyFour",
     24,
     "aaaa_bbbb_cccc_dddd_eeee_ffff_gggg",
     "",
     {"aaaa_bbbb_cccc_dddd_eeee_", "ffff_gggg"}},
    // Only the text byte decides.
    {"MissingBlankIsBreakPoint", 5, "abc_defgh", "   " + kMissing + "     ", {"abc_", "defgh"}},
    {"ExtraBlankIsNoBreakPoint",
     5,
     "abc" + kExtra + "defgh",
     "   " + kExtraSpace + "     ",
     {"abc" + kExtra + "de", "fgh"}},
};

INSTANTIATE_TEST_SUITE_P(Rows, LineWrapperTest, ::testing::ValuesIn(kWrapCases),
                         [](const auto& info) { return info.param.name; });

// A 1000-byte word at width 500 is cut hard after width + 1 = 501 bytes, leaving 499.
TEST(LineWrapper, WideLinesAtTheLargestWidth) {
    CLineWrapper wrapper;
    wrapper.lineWidth = 500;
    const std::string word(1000, 'x');
    wrapper.Wrap(word, std::string(word.size(), ' '));
    ASSERT_EQ(wrapper.textLines.size(), 2u);
    EXPECT_EQ(wrapper.textLines[0].size(), 501u);
    EXPECT_EQ(wrapper.textLines[1].size(), 499u);
}

// Runs 400 words of 1 to 31 letters, each seventh word followed by a line end instead of a blank,
// mixing soft breaks, hard cuts and line ends. No line may be empty or over 26 bytes, and joining
// the lines must give the text back, so no byte is lost or doubled.
TEST(LineWrapper, NoDisplayLineIsLongerThanWidthPlusTwo) {
    CLineWrapper wrapper;
    wrapper.lineWidth = 24;
    std::string text;
    for (int i = 0; i < 400; ++i) {
        text += std::string(1 + i % 31, 'w') + (i % 7 == 0 ? "\xB6" : " ");
    }
    wrapper.Wrap(text, std::string(text.size(), ' '));
    std::string joined;
    for (const auto& line : wrapper.textLines) {
        EXPECT_LE(line.size(), 26u);
        EXPECT_FALSE(line.empty());
        joined += line;
    }
    EXPECT_EQ(joined, text);
}

// A second Wrap on the same object replaces the earlier lines rather than appending to them.
TEST(LineWrapper, RewrapStartsFromEmptyArrays) {
    CLineWrapper wrapper;
    wrapper.lineWidth = 5;
    wrapper.Wrap(Bytes("abc_defgh_ij"), std::string(12, ' '));
    wrapper.Wrap(Bytes("xy"), "  ");
    EXPECT_EQ(wrapper.textLines, std::vector<std::string>{"xy"});
    EXPECT_EQ(wrapper.markLines, std::vector<std::string>{"  "});
}

// A mark shorter than the text is extended with zero bytes to the length of its text line.
TEST(LineWrapper, ShortMarkLineIsPaddedWithZeroBytes) {
    CLineWrapper wrapper;
    wrapper.lineWidth = 24;
    wrapper.Wrap("abc", "a");
    ASSERT_EQ(wrapper.markLines.size(), 1u);
    EXPECT_EQ(wrapper.markLines[0], std::string("a\0\0", 3));
}

// The CEvaluator overload wraps the evaluator's textLine and markLine, with the same cuts as the
// BreaksAfterLastBlank row.
TEST(LineWrapper, WrapsTheEvaluatorsLines) {
    CEvaluator evaluator;
    evaluator.textLine = Bytes("abc_defgh_ij");
    evaluator.markLine = DistinctMarks(12);
    CLineWrapper wrapper;
    wrapper.lineWidth = 5;
    wrapper.Wrap(evaluator);
    EXPECT_EQ(wrapper.textLines, (std::vector<std::string>{Bytes("abc_"), Bytes("defgh_"), "ij"}));
    EXPECT_EQ(wrapper.markLines, (std::vector<std::string>{"ABCD", "EFGHIJ", "KL"}));
}

// Wrapping a whole line cuts exactly where offering its bytes one by one does.
TEST(LineWrapper, WrapCutsWhereAddCharDoes) {
    // A fixed seed keeps the 300 rounds repeatable. Widths run from 24 to 53, and lengths are
    // multiples of 20 up to 380. About 1 byte in 20 is a line end, 3 in 20 are blanks, and the
    // rest are letters 'e' to 't'.
    std::mt19937 random(1214);
    std::uniform_int_distribution<int> roll(0, 19);
    for (int round = 0; round < 300; ++round) {
        const int width = 24 + round % 30;
        std::string text;
        const int length = roll(random) * 20;
        for (int i = 0; i < length; ++i) {
            const int r = roll(random);
            text.push_back(r == 0 ? '\xB6' : (r < 4 ? ' ' : static_cast<char>('a' + r)));
        }
        const std::string mark = DistinctMarks(text.size());

        CLineWrapper byBytes;
        byBytes.lineWidth = width;
        for (std::size_t pos = 0; pos < text.size(); ++pos) {
            const auto textByte = static_cast<unsigned char>(text[pos]);
            // Drives the byte-at-a-time protocol: when AddChar returns 0 the caller appends the
            // byte to the pending line itself. At the end any pending line is pushed by hand, as
            // Wrap must do.
            if (byBytes.AddChar(textByte, static_cast<unsigned char>(mark[pos])) == 0) {
                byBytes.pendingText.push_back(text[pos]);
                byBytes.pendingMark.push_back(mark[pos]);
                ++byBytes.pendingLength;
            }
        }
        if (byBytes.pendingLength > 0) {
            byBytes.textLines.push_back(byBytes.pendingText);
            byBytes.markLines.push_back(byBytes.pendingMark);
        }

        CLineWrapper whole;
        whole.lineWidth = width;
        whole.Wrap(text, mark);
        ASSERT_EQ(whole.textLines, byBytes.textLines) << "round " << round;
        ASSERT_EQ(whole.markLines, byBytes.markLines) << "round " << round;
    }
}

} // namespace
