// What the find sheet keeps and how its go-to field is read.

#include "dialogs/find_settings.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

namespace {

std::string Name(const char* name) {
    return name;
}

// ---- the go-to field -------------------------------------------------------

struct LineNumberCase {
    const char* name;
    const char* field;
    int number; // -1: not a number
};

class LineNumberField : public ::testing::TestWithParam<LineNumberCase> {};

TEST_P(LineNumberField, TakesDigitsOnly) {
    const LineNumberCase& c = GetParam();
    const std::optional<int> number = zapis::ParseLineNumber(c.field);
    EXPECT_EQ(number.value_or(-1), c.number);
}

INSTANTIATE_TEST_SUITE_P(GoTo, LineNumberField,
                         ::testing::Values(LineNumberCase{"empty", "", -1}, LineNumberCase{"zero", "0", 0},
                                           LineNumberCase{"twelve", "12", 12},
                                           LineNumberCase{"leading_zeros", "007", 7},
                                           LineNumberCase{"largest_int", "2147483647", INT_MAX},
                                           LineNumberCase{"one_past_the_largest_int", "2147483648", -1},
                                           LineNumberCase{"far_too_large", "99999999999999999999", -1},
                                           LineNumberCase{"minus", "-1", -1},
                                           LineNumberCase{"letter", "1a", -1},
                                           LineNumberCase{"blank", " 1", -1}),
                         [](const auto& info) { return Name(info.param.name); });

// ---- what the sheet keeps --------------------------------------------------

TEST(FindSettings, KeepsAtMost499BytesOfAField) {
    zapis::FindSettings settings;
    settings.SetFindText(std::string(600, 'a'));
    settings.SetReplaceText(std::string(600, 'b'));
    EXPECT_EQ(settings.FindText(), std::string(499, 'a'));
    EXPECT_EQ(settings.ReplaceText(), std::string(499, 'b'));
}

TEST(FindSettings, ANewDocumentResetsAllButTheLineNumber) {
    zapis::FindSettings settings;
    settings.SetFindText("a");
    settings.SetReplaceText("b");
    settings.SetMatchCase(true);
    settings.SetSearchDown(false);
    settings.SetGotoLine(7);
    settings.ResetForDocument();
    EXPECT_EQ(settings.FindText(), "");
    EXPECT_EQ(settings.ReplaceText(), "");
    EXPECT_FALSE(settings.MatchCase());
    EXPECT_TRUE(settings.SearchDown());
    EXPECT_EQ(settings.GotoLine(), 7);
}

// What is typed into the replacement field counts as typed only within the
// one run of the writing time in which all of it was typed.
TEST(FindSettings, TypedReplacementCountsWithinItsWritingRunOnly) {
    zapis::FindSettings settings;
    EXPECT_TRUE(settings.ReplaceTypedWithin(zapis::kNoWritingRun)); // nothing typed

    settings.SetReplaceText("ab");
    settings.NoteReplaceTyped(2);
    EXPECT_TRUE(settings.ReplaceTypedWithin(2));
    EXPECT_FALSE(settings.ReplaceTypedWithin(3));
    EXPECT_FALSE(settings.ReplaceTypedWithin(zapis::kNoWritingRun));

    settings.NoteReplaceTyped(3); // more typed in the next run
    EXPECT_FALSE(settings.ReplaceTypedWithin(2));
    EXPECT_FALSE(settings.ReplaceTypedWithin(3));

    settings.SetReplaceText("");  // an emptied field starts afresh
    settings.NoteReplaceTyped(3); // an empty field: nothing typed into it
    settings.SetReplaceText("c");
    settings.NoteReplaceTyped(zapis::kNoWritingRun);
    EXPECT_FALSE(settings.ReplaceTypedWithin(3));

    settings.ResetForDocument();
    settings.SetReplaceText("d");
    settings.NoteReplaceTyped(4);
    EXPECT_TRUE(settings.ReplaceTypedWithin(4));
}

} // namespace
