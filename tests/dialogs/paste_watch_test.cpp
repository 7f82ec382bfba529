// How a paste into a field is recognised from the change of its text: the
// new text is the old one with one range (a selection, or the caret) replaced
// by the pasted piece.

#include "dialogs/paste_watch.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

struct InsertionCase {
    const char* name;
    const char* before;
    const char* after;
    const char* piece;
    bool inserted;
};

class PieceInserted : public ::testing::TestWithParam<InsertionCase> {};

TEST_P(PieceInserted, OnlyWhenOneRangeBecameThePiece) {
    const InsertionCase& c = GetParam();
    EXPECT_EQ(zapis::IsInsertionOf(QString::fromUtf8(c.before), QString::fromUtf8(c.after),
                                   QString::fromUtf8(c.piece)),
              c.inserted);
}

INSTANTIATE_TEST_SUITE_P(PasteWatch, PieceInserted,
                         ::testing::Values(InsertionCase{"into_an_empty_field", "", "etalón", "etalón", true},
                                           InsertionCase{"at_the_start", "ab", "xyab", "xy", true},
                                           InsertionCase{"in_the_middle", "ab", "axyb", "xy", true},
                                           InsertionCase{"at_the_end", "ab", "abxy", "xy", true},
                                           InsertionCase{"over_a_selection", "abcd", "axyd", "xy", true},
                                           InsertionCase{"over_the_whole_text", "abcd", "xy", "xy", true},
                                           // The change alone would look like a lone "b".
                                           InsertionCase{"like_its_surroundings", "ab", "abb", "bb", true},
                                           InsertionCase{"repeating_the_text", "aa", "aaaa", "aa", true},
                                           InsertionCase{"with_a_line_break", "a", "ax\ny", "x\ny", true},
                                           InsertionCase{"another_piece", "ab", "axyb", "xz", false},
                                           InsertionCase{"only_part_of_it", "ab", "axb", "xy", false},
                                           InsertionCase{"two_places_changed", "ab", "xaby", "xy", false},
                                           InsertionCase{"longer_than_the_result", "", "x", "xy", false},
                                           InsertionCase{"nothing", "ab", "ab", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
