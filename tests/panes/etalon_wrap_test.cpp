/*
 * Checks WrapEtalonLines against a table of texts and widths, each row naming the exact lines the
 * function must return; the row's name also becomes the generated test's suffix.
 */
#include "panes/etalon_wrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One example: `text` wrapped at `width` must give `lines`. `name` must be a valid, unique test
// name, since the name generator returns it unchanged.
struct WrapRow {
    const char* name;
    std::string text;
    int width;
    std::vector<std::string> lines;
};

class EtalonWrapTest : public ::testing::TestWithParam<WrapRow> {};

TEST_P(EtalonWrapTest, CutsAsTheEditorWraps) {
    // The whole vector is compared, so the line count and trailing blanks must match exactly; for
    // "aaa bbb ccc ddd" at width 6, the blank after "bbb" stays at the end of the first line.
    EXPECT_EQ(zapis::WrapEtalonLines(GetParam().text, GetParam().width), GetParam().lines);
}

// '\xB6' closes a line, '\xBB' is a leading tab, "   \xBB    " its eight characters.
INSTANTIATE_TEST_SUITE_P(
    Examples, EtalonWrapTest,
    ::testing::Values(
        WrapRow{"BreaksBehindTheLastBlank", "aaa bbb ccc ddd", 6, {"aaa bbb ", "ccc ddd"}},
        WrapRow{"OverflowingBlankStaysAtTheEnd", "ab cd ef", 3, {"ab ", "cd ", "ef"}},
        WrapRow{
            "WordLongerThanALineIsCutBehindItsOverflow", "abcdefghijklmno pq", 8, {"abcdefghij", "klmno pq"}},
        WrapRow{
            "LeadingTabIsEightCharactersAndNoBreak", "\xBBKratky text", 12, {"   \xBB    Kratky", " text"}},
        WrapRow{"LineEndClosesItsLine",
                "Prvy riadok\xB6"
                "druhy",
                20,
                {"Prvy riadok\xB6", "druhy"}},
        WrapRow{"LineEndAfterAnOverflowFormsALineOfItsOwn", "abcde\xB6", 3, {"abcde", "\xB6"}},
        WrapRow{"TabBlanksNeverServeAsABreak", "ab\tc", 3, {"ab   \xBB    ", "c"}},
        WrapRow{"EmptyTextGivesNoLines", "", 10, {}}, WrapRow{"ShortTextIsOneLine", "abc", 10, {"abc"}},
        WrapRow{"BlankAfterAnOverflowedWordStartsTheNextLine", "abcde fg", 2, {"abcd", "e ", "fg"}},
        WrapRow{"TextEndingInALineEndLeavesNoEmptyLine", "ab\xB6", 10, {"ab\xB6"}},
        WrapRow{"NegativeWidthCutsBehindEveryCharacter", "ab c", -1, {"a", "b", " ", "c"}}),
    [](const ::testing::TestParamInfo<WrapRow>& info) { return std::string(info.param.name); });

} // namespace
