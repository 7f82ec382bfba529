/*
 * Checks the pane's name helpers: MatchesMask against a table of file names and wildcard masks,
 * with case folded across accented letters and bytes that form no letter, and NameLess and
 * FoldedName for the sort order of names. Each table row becomes its own named test case.
 */
#include "panes/name_match.h"

#include <gtest/gtest.h>

namespace zapis {
namespace {

// One mask case: name doubles as the generated test's name, so it must stay unique and usable as
// an identifier, and matches is the result MatchesMask must give.
struct MaskRow {
    const char* name;
    std::string file;
    std::string mask;
    bool matches;
};

class MaskTest : public ::testing::TestWithParam<MaskRow> {};

TEST_P(MaskTest, MatchesLikeTheWindowsFileSystem) {
    const MaskRow& row = GetParam();
    EXPECT_EQ(MatchesMask(row.file, row.mask), row.matches);
}

// The rows StarInTheName and QuestionMarkInTheName show that wildcards written in the file name
// are plain characters; the two stray-byte rows expect a byte that forms no letter to match only
// that same byte.
const MaskRow kRows[] = {
    {"StarMatchesAll", "diktat.txt", "*", true},
    {"StarMatchesNoDot", "Texty", "*", true},
    {"StarDotStarMatchesNoDot", "Texty", "*.*", true},
    {"StarDotStarMatchesDot", "B.c", "*.*", true},
    {"ExtensionMatches", "x.txt", "*.txt", true},
    {"ExtensionIgnoresCase", "X.TXT", "*.txt", true},
    {"OtherExtension", "x.pdf", "*.txt", false},
    {"ExtensionMustEnd", "x.txt.bak", "*.txt", false},
    {"LongerExtension", "x.txtx", "*.txt", false},
    {"OnlyExtension", ".txt", "*.txt", true},
    {"NoExtension", "txt", "*.txt", false},
    {"NamedStemWithAnyExtension", "abc", "abc.*", true},
    {"NamedStemWithExtension", "abc.d", "abc.*", true},
    {"OtherStem", "abcd", "abc.*", false},
    {"QuestionMarkOneCharacter", "a1.txt", "a?.txt", true},
    {"QuestionMarkNotNone", "a.txt", "a?.txt", false},
    {"QuestionMarkIsOneLetterNotOneByte", "aá.txt", "a?.txt", true},
    {"SlovakLettersIgnoreCase", "ŽLTÝ KÔŇ.txt", "žltý kôň.*", true},
    {"CzechLettersIgnoreCase", "ŘEŠENÍ Ů.TXT", "řešení ů.txt", true},
    {"DifferentAccentsDiffer", "a.txt", "á.txt", false},
    {"SeveralStars", "diktat_ok.txt", "*_ok*.txt", true},
    {"SeveralStarsFail", "diktat.txt", "*_ok*.txt", false},
    {"EmptyMaskMatchesNothing", "a", "", false},
    {"StarInTheName", "*.txtr.txt", "*.txt", true},
    {"QuestionMarkInTheName", "?.txt", "*.txt", true},
    {"StrayBytesMatchThemselves", "a\xC3.txt", "a\xC3.txt", true},
    {"StrayByteIsNoLetter", "a\xC3.txt", "a\xE3.txt", false},
};

INSTANTIATE_TEST_SUITE_P(Rows, MaskTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Case is compared first, so "a.txt" sorts before "B.txt"; only names equal apart from case fall
// back to bytes, where "A" comes before "a". Accented capitals such as "Čas" sort after plain
// "zima".
TEST(NameOrder, IgnoresCaseThenUsesBytes) {
    EXPECT_TRUE(NameLess("a.txt", "B.txt"));
    EXPECT_TRUE(NameLess("A.txt", "b.txt"));
    EXPECT_FALSE(NameLess("b", "A"));
    EXPECT_TRUE(NameLess("A", "a"));
    EXPECT_FALSE(NameLess("a", "A"));
    EXPECT_TRUE(NameLess("Čas", "čert"));
    EXPECT_TRUE(NameLess("zima", "Čas"));
}

TEST(NameOrder, FoldsLatinExtendedLetters) {
    EXPECT_EQ(FoldedName("ĽĹŇŘŠŤŽŸ"), FoldedName("ľĺňřšťžÿ"));
    EXPECT_EQ(FoldedName("ÁÄÉÍÓÔÚÝ"), FoldedName("áäéíóôúý"));
    EXPECT_NE(FoldedName("×"), FoldedName("÷"));
}

} // namespace
} // namespace zapis
