// What the find sheet keeps and how its go-to field is read.

#include "dialogs/find_settings.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace {

// Returns the parameter's name as std::string, the type that the name generator of
// INSTANTIATE_TEST_SUITE_P must return. Each name here holds only letters, digits and underscores,
// as gtest requires of test names.
std::string Name(const char* name) {
    return name;
}

// ---- the go-to field -------------------------------------------------------

struct LineNumberCase {
    const char* name;
    const char* field;
    // ParseLineNumber gives no value for a field it refuses, and the test maps that to -1 with
    // value_or. A parsed result can never be -1, because a minus sign is refused, so -1 marks a
    // refused field.
    int number; // -1: not a number
};

class LineNumberField : public ::testing::TestWithParam<LineNumberCase> {};

TEST_P(LineNumberField, TakesDigitsOnly) {
    const LineNumberCase& c = GetParam();
    const std::optional<int> number = zapis::ParseLineNumber(c.field);
    EXPECT_EQ(number.value_or(-1), c.number);
}

// The field must be digits alone and must fit an int. "2147483647" is INT_MAX and passes, while
// "2147483648", one more, is refused. "007" gives 7 because leading zeros are dropped. An empty
// field, a sign, a letter or a blank refuses the whole field.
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
    // Each field is given 600 bytes, and each comes back cut to its first 499.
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
    // The reset clears both texts, turns match case off and search down on, but GotoLine keeps the
    // 7 set before it.
    settings.ResetForDocument();
    EXPECT_EQ(settings.FindText(), "");
    EXPECT_EQ(settings.ReplaceText(), "");
    EXPECT_FALSE(settings.MatchCase());
    EXPECT_TRUE(settings.SearchDown());
    EXPECT_EQ(settings.GotoLine(), 7);
}

// What is typed into the replacement field counts as typed only when every
// typed character of it was typed in the one run of the writing time in
// which the replacement is made.
TEST(FindSettings, TypedReplacementCountsWithinItsWritingRunOnly) {
    using zapis::CharOrigin;
    using zapis::FieldOrigin;
    const CharOrigin run2{FieldOrigin::typed, 2};
    const CharOrigin run3{FieldOrigin::typed, 3};
    zapis::FindSettings settings;
    // With no replacement set, the check holds even for kNoWritingRun, since an empty replacement
    // has no typed character that could fail it.
    EXPECT_TRUE(settings.ReplaceTypedWithin(zapis::kNoWritingRun)); // nothing typed

    // Both characters were typed in run 2, so the check holds for run 2 only: not for run 3 and
    // not for kNoWritingRun.
    settings.SetReplaceText("ab", {run2, run2});
    EXPECT_TRUE(settings.ReplaceTypedWithin(2));
    EXPECT_FALSE(settings.ReplaceTypedWithin(3));
    EXPECT_FALSE(settings.ReplaceTypedWithin(zapis::kNoWritingRun));

    // A character of run 3 beside two of run 2 fails both runs, because every typed character must
    // belong to the one run asked about.
    settings.SetReplaceText("abc", {run2, run2, run3}); // more typed in the next run
    EXPECT_FALSE(settings.ReplaceTypedWithin(2));
    EXPECT_FALSE(settings.ReplaceTypedWithin(3));

    settings.SetReplaceText("c", {CharOrigin{FieldOrigin::typed, zapis::kNoWritingRun}});
    EXPECT_FALSE(settings.ReplaceTypedWithin(3));
    // Without an origins argument the text gets origins that fail the check, here for run 4.
    settings.SetReplaceText("d"); // no origin given: not typed in any writing time
    EXPECT_FALSE(settings.ReplaceTypedWithin(4));

    settings.ResetForDocument();
    EXPECT_TRUE(settings.ReplaceOrigins().empty());
    // After the reset the origins are empty, and the check holds again as it did before anything
    // was set.
    EXPECT_TRUE(settings.ReplaceTypedWithin(4));
}

// What a replacement made during a writing run puts into the student's
// text, by where each character of it came from.
struct ReplacementCase {
    const char* name;
    // The test builds its text of as many 'a' as there are origins, so the number of origins sets
    // the text's length.
    std::vector<zapis::CharOrigin> origins; // one per character of "abc..."
    int run;
    zapis::FieldOrigin expected;
};

class ReplacementOrigin : public ::testing::TestWithParam<ReplacementCase> {};

// The expected origin is the worst one among the characters: foreignText over ownText over typed.
// A character typed outside the run asked about counts as foreignText.
TEST_P(ReplacementOrigin, IsTheWorstOfItsCharacters) {
    const ReplacementCase& c = GetParam();
    zapis::FindSettings settings;
    settings.SetReplaceText(std::string(c.origins.size(), 'a'), c.origins);
    EXPECT_EQ(settings.ReplaceOriginWithin(c.run), c.expected);
}

constexpr zapis::CharOrigin kTypedIn2{zapis::FieldOrigin::typed, 2};
constexpr zapis::CharOrigin kTypedBefore{zapis::FieldOrigin::typed, zapis::kNoWritingRun};
constexpr zapis::CharOrigin kOwn{zapis::FieldOrigin::ownText, zapis::kNoWritingRun};
constexpr zapis::CharOrigin kForeign{zapis::FieldOrigin::foreignText, zapis::kNoWritingRun};

// Traces: {kTypedIn2} asked for run 3 gives foreignText, since it was typed in another run.
// {kTypedIn2, kOwn} in run 2 gives ownText. One kForeign among three characters gives foreignText.
// An empty text gives typed. kOwn stays ownText even when no writing time runs.
INSTANTIATE_TEST_SUITE_P(
    FindSettings, ReplacementOrigin,
    ::testing::Values(
        ReplacementCase{"empty", {}, 2, zapis::FieldOrigin::typed},
        ReplacementCase{"typed_in_the_run", {kTypedIn2, kTypedIn2}, 2, zapis::FieldOrigin::typed},
        ReplacementCase{"typed_in_an_earlier_run", {kTypedIn2}, 3, zapis::FieldOrigin::foreignText},
        ReplacementCase{
            "typed_while_no_time_runs", {kTypedIn2}, zapis::kNoWritingRun, zapis::FieldOrigin::foreignText},
        ReplacementCase{"partly_typed_before", {kTypedBefore, kTypedIn2}, 2, zapis::FieldOrigin::foreignText},
        ReplacementCase{"own_text", {kOwn}, 2, zapis::FieldOrigin::ownText},
        ReplacementCase{"typed_and_own_text", {kTypedIn2, kOwn}, 2, zapis::FieldOrigin::ownText},
        ReplacementCase{
            "own_text_while_no_time_runs", {kOwn}, zapis::kNoWritingRun, zapis::FieldOrigin::ownText},
        ReplacementCase{
            "one_foreign_character", {kTypedIn2, kOwn, kForeign}, 2, zapis::FieldOrigin::foreignText}),
    [](const auto& info) { return Name(info.param.name); });

} // namespace
