/*
 * Tests the find, replace and go-to-line rules that work on Windows-1250 byte strings. FindNext
 * starts from the current selection and searches one way without wrapping. ReplaceSelection
 * replaces only a selection that already matches and then finds the next match. ReplaceAll
 * replaces from the start of the text and never lets it grow past a byte limit. Case folding goes
 * byte by byte through FoldCase, which is checked against Qt's Unicode lower-casing for all 256
 * bytes. GotoLineTarget turns a typed 1-based line number into a 0-based line, or ignores it.
 */
#include "exercise/find_rules.h"

#include "evaluation/cp1250.h"

#include <QChar>
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

namespace {

using zapis::FindNext;
using zapis::ReplaceAll;
using zapis::ReplaceSelection;
using zapis::SearchOptions;
using zapis::TextEdit;
using zapis::TextRange;

// Passed as the byte limit to ReplaceSelection and ReplaceAll, and used to build texts of full
// length.
constexpr int kLimit = 14400;
// Named values in the field order of SearchOptions {down, matchCase}, so the case tables read as
// words.
constexpr bool kDown = true;
constexpr bool kUp = false;
constexpr bool kCase = true;
constexpr bool kAnyCase = false;

// Windows-1250 bytes of the Slovak letters used below.
#define S_CARON_UP "\x8A"
#define S_CARON "\x9A"
#define C_CARON_UP "\xC8"
#define C_CARON "\xE8"
#define L_CARON_UP "\xBC"
#define L_CARON "\xBE"
#define T_CARON_UP "\x8D"
#define T_CARON "\x9D"
#define O_CIRC_UP "\xD4"
#define O_CIRC "\xF4"

// Turns a case name into the std::string that gtest wants for a parameter name. The names only use
// letters and underscores, as gtest requires.
std::string Name(const char* name) {
    return name;
}

// ---- find next -----------------------------------------------------------

struct FindCase {
    const char* name;
    const char* text;
    // Start and end byte offsets; an empty range {n, n} is a bare caret.
    TextRange selection;
    const char* find;
    bool down;
    bool matchCase;
    int found; // start of the match, -1 for none
};

class FindNextRule : public ::testing::TestWithParam<FindCase> {};

// An expected match always spans the length of the search text in bytes, starting at `found`.
TEST_P(FindNextRule, SelectsTheNextMatch) {
    const FindCase& c = GetParam();
    // The options are built in the order {down, matchCase}.
    const std::optional<TextRange> match =
        FindNext(c.text, c.selection, c.find, SearchOptions{c.down, c.matchCase});
    if (c.found < 0) {
        EXPECT_FALSE(match);
    } else {
        ASSERT_TRUE(match);
        EXPECT_EQ(*match, (TextRange{c.found, c.found + static_cast<int>(std::string(c.find).size())}));
    }
}

// Worked cases: for "aaa" with {0,2} selected and searching down for "aa", the search starts one
// byte after the selection start, so it finds the overlapping match at 1. Searching up from caret
// 5 in "ab ab" begins at 3, the last start where "ab" still fits. Searching up from {1,3} in "aaa"
// begins at 0. In "ab\r\nab" the line break is two bytes, so the match after caret 2 starts at 4.
// A selection of {7,9} in a two-byte text is clamped, and searching up from it finds 0.
INSTANTIATE_TEST_SUITE_P(
    Search, FindNextRule,
    ::testing::Values(
        FindCase{"down_from_the_caret", "ab ab ab", {0, 0}, "ab", kDown, kAnyCase, 0},
        FindCase{"down_from_a_selected_match_goes_on", "ab ab ab", {0, 2}, "ab", kDown, kAnyCase, 3},
        FindCase{"down_one_character_on_overlaps", "aaa", {0, 2}, "aa", kDown, kAnyCase, 1},
        FindCase{"down_from_a_selection_that_is_no_match", "xab", {0, 3}, "ab", kDown, kAnyCase, 1},
        FindCase{"down_does_not_wrap_around", "ab x", {1, 1}, "ab", kDown, kAnyCase, -1},
        FindCase{"down_match_must_fit_before_the_end", "abc", {2, 2}, "cd", kDown, kAnyCase, -1},
        FindCase{"up_from_the_start_finds_nothing", "ab ab", {0, 0}, "ab", kUp, kAnyCase, -1},
        FindCase{"up_from_a_selected_match", "ab ab", {3, 5}, "ab", kUp, kAnyCase, 0},
        FindCase{"up_from_the_end_starts_where_it_fits", "ab ab", {5, 5}, "ab", kUp, kAnyCase, 3},
        FindCase{"up_starts_one_before_the_selection", "aaa", {1, 3}, "aa", kUp, kAnyCase, 0},
        FindCase{"up_does_not_wrap_around", "x ab", {1, 1}, "ab", kUp, kAnyCase, -1},
        FindCase{"up_text_longer_than_the_editor_text", "ab", {2, 2}, "abc", kUp, kAnyCase, -1},
        FindCase{"case_distinguished", "Ab ab", {0, 0}, "ab", kDown, kCase, 3},
        FindCase{"case_ignored", "Ab ab", {0, 0}, "ab", kDown, kAnyCase, 0},
        FindCase{"selection_equal_ignoring_case_goes_on", "AB AB ab", {0, 2}, "ab", kDown, kAnyCase, 3},
        FindCase{"selection_differing_in_case_is_searched", "AB AB ab", {0, 2}, "ab", kDown, kCase, 6},
        FindCase{"slovak_letters_without_case",
                 S_CARON_UP "KOLA " S_CARON "kola",
                 {0, 0},
                 S_CARON "kola",
                 kDown,
                 kAnyCase,
                 0},
        FindCase{"slovak_letters_with_case",
                 S_CARON_UP "KOLA " S_CARON "kola",
                 {0, 0},
                 S_CARON "kola",
                 kDown,
                 kCase,
                 6},
        FindCase{"more_slovak_pairs_without_case",
                 "x " C_CARON_UP "E" L_CARON_UP "US" T_CARON_UP " " O_CIRC_UP,
                 {0, 0},
                 C_CARON "e" L_CARON "us" T_CARON " " O_CIRC,
                 kDown,
                 kAnyCase,
                 2},
        FindCase{"times_and_divide_are_no_letters", "\xD7", {0, 0}, "\xF7", kDown, kAnyCase, -1},
        FindCase{"accent_is_not_ignored", "kola", {0, 0}, S_CARON "kola", kDown, kAnyCase, -1},
        FindCase{"line_break_counts_two", "ab\r\nab", {2, 2}, "ab", kDown, kAnyCase, 4},
        FindCase{"empty_search_text_finds_nothing", "ab", {0, 0}, "", kDown, kAnyCase, -1},
        FindCase{"selection_beyond_the_text_is_clamped", "ab", {7, 9}, "ab", kUp, kAnyCase, 0}),
    [](const auto& info) { return Name(info.param.name); });

TEST(FindNextRule, DownTwiceMovesFromMatchToMatchThenStops) {
    // Bytes 0–1 are "na", 2 is a space, 3 to 6 hold "l", one non-ASCII byte and "ke", 7 is a
    // space, and the second "na" starts at 8.
    const std::string text = "na l\xFAke na poli";
    const SearchOptions down{kDown, kAnyCase};
    const auto first = FindNext(text, {0, 0}, "na", down);
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, (TextRange{0, 2}));
    // Searching down from a selected match goes on past it. From {8,10} nothing follows, and there
    // is no wrap to the start, so the third call fails.
    const auto second = FindNext(text, *first, "na", down);
    ASSERT_TRUE(second);
    EXPECT_EQ(*second, (TextRange{8, 10}));
    EXPECT_FALSE(FindNext(text, *second, "na", down));
}

TEST(FindNextRule, FromTheStartToTheLastWordOfAFullText) {
    std::string text;
    // "slovo " is added while the text stays at most kLimit-8, which stops at 14388 bytes. The
    // eight-byte last word then brings the total to 14396, within kLimit.
    while (text.size() + 6 <= kLimit - 8) {
        text += "slovo ";
    }
    text += "posledn\xE9";
    // The search text is upper case and the case is ignored, so the match relies on FoldCase
    // pairing the final non-ASCII bytes of the two words.
    const auto match = FindNext(text, {0, 0}, "POSLEDN\xC9", SearchOptions{kDown, kAnyCase});
    ASSERT_TRUE(match);
    // The match ending at the text's size shows that the search reached the last byte of a nearly
    // full text.
    EXPECT_EQ(match->end, static_cast<int>(text.size()));
}

// Every byte folds as Unicode folds its character, where the code page has
// the lower-case letter.
TEST(FoldCase, AgreesWithUnicodeForEveryByte) {
    // For each byte: map it to Unicode, lower-case it with Qt, and map it back. If the lower-case
    // character has no Windows-1250 byte, the byte itself is expected, as when 'a' (97) stays 97
    // while 'A' (65) folds to 97.
    for (int byte = 0; byte < 256; ++byte) {
        const char16_t lower =
            QChar(zapis::Cp1250ToUnicode(static_cast<unsigned char>(byte))).toLower().unicode();
        const unsigned char expected =
            zapis::UnicodeToCp1250(lower).value_or(static_cast<unsigned char>(byte));
        EXPECT_EQ(zapis::FoldCase(static_cast<unsigned char>(byte)), expected) << "byte " << byte;
    }
}

// ---- "Nahradiť" ------------------------------------------------------------

struct ReplaceCase {
    const char* name;
    const char* text;
    TextRange selection;
    const char* find;
    const char* replacement;
    bool down;
    bool matchCase;
    // The byte length the text may reach after the edit; an edit that would pass it is not made.
    int limit;
    const char* textAfter;
    TextRange selectionAfter;
    // Set only when there is nothing to find from the selection, not when the search just ends
    // after a replacement.
    bool notFound;
};

class ReplaceSelectionRule : public ::testing::TestWithParam<ReplaceCase> {};

// The returned edit is applied to a copy of the text, so the test checks the edit's start, length
// and replacement together with the selection the step leaves.
TEST_P(ReplaceSelectionRule, ReplacesOnlyASelectedMatch) {
    const ReplaceCase& c = GetParam();
    const zapis::ReplaceStep step = ReplaceSelection(c.text, c.selection, c.find, c.replacement,
                                                     SearchOptions{c.down, c.matchCase}, c.limit);
    std::string text = c.text;
    if (step.edit) {
        EXPECT_EQ(step.edit->replacement, c.replacement);
        text.replace(step.edit->start, step.edit->length, step.edit->replacement);
    }
    EXPECT_EQ(text, c.textAfter);
    EXPECT_EQ(step.selection, c.selectionAfter);
    EXPECT_EQ(step.notFound, c.notFound);
}

// Worked cases: "a b a" with {0,1} selected becomes "aa b a", and searching down from behind the
// insertion selects {5,6}. With a selection that is empty or does not match, the step only finds.
// "x a" with {2,3} becomes "x aa" with the caret at {4,4} and notFound false, because a match was
// replaced. In "a b", replacing "a" with "aa" makes 4 bytes, so the limit 3 refuses the edit and
// keeps the selection, while the limit 4 allows it.
INSTANTIATE_TEST_SUITE_P(
    Replace, ReplaceSelectionRule,
    ::testing::Values(ReplaceCase{"selected_match_replaced_next_selected",
                                  "a b a",
                                  {0, 1},
                                  "a",
                                  "aa",
                                  kDown,
                                  kAnyCase,
                                  kLimit,
                                  "aa b a",
                                  {5, 6},
                                  false},
                      ReplaceCase{"empty_selection_only_finds",
                                  "a b a",
                                  {2, 2},
                                  "a",
                                  "aa",
                                  kDown,
                                  kAnyCase,
                                  kLimit,
                                  "a b a",
                                  {4, 5},
                                  false},
                      ReplaceCase{"selection_no_match_only_finds",
                                  "a b a",
                                  {0, 3},
                                  "a",
                                  "aa",
                                  kDown,
                                  kAnyCase,
                                  kLimit,
                                  "a b a",
                                  {0, 1},
                                  false},
                      // Searching up from behind the insertion finds the inserted "a" itself.
                      ReplaceCase{"up_finds_in_the_inserted_text",
                                  "a b a",
                                  {4, 5},
                                  "a",
                                  "aa",
                                  kUp,
                                  kAnyCase,
                                  kLimit,
                                  "a b aa",
                                  {5, 6},
                                  false},
                      ReplaceCase{"up_without_selection_only_finds",
                                  "a b a",
                                  {3, 3},
                                  "a",
                                  "aa",
                                  kUp,
                                  kAnyCase,
                                  kLimit,
                                  "a b a",
                                  {0, 1},
                                  false},
                      ReplaceCase{"last_match_replaced_silently",
                                  "x a",
                                  {2, 3},
                                  "a",
                                  "aa",
                                  kDown,
                                  kAnyCase,
                                  kLimit,
                                  "x aa",
                                  {4, 4},
                                  false},
                      ReplaceCase{"nothing_to_find_is_told",
                                  "xyz",
                                  {0, 0},
                                  "a",
                                  "aa",
                                  kDown,
                                  kAnyCase,
                                  kLimit,
                                  "xyz",
                                  {0, 0},
                                  true},
                      ReplaceCase{"selection_differing_in_case_with_case",
                                  "A a",
                                  {0, 1},
                                  "a",
                                  "b",
                                  kDown,
                                  kCase,
                                  kLimit,
                                  "A a",
                                  {2, 3},
                                  false},
                      ReplaceCase{"selection_differing_in_case_without_case",
                                  "A a",
                                  {0, 1},
                                  "a",
                                  "b",
                                  kDown,
                                  kAnyCase,
                                  kLimit,
                                  "b a",
                                  {2, 3},
                                  false},
                      ReplaceCase{"slovak_selection_without_case",
                                  S_CARON_UP "OK " S_CARON "ok",
                                  {0, 3},
                                  S_CARON "ok",
                                  "x",
                                  kDown,
                                  kAnyCase,
                                  kLimit,
                                  "x " S_CARON "ok",
                                  {2, 5},
                                  false},
                      ReplaceCase{"passing_the_limit_is_not_made",
                                  "a b",
                                  {0, 1},
                                  "a",
                                  "aa",
                                  kDown,
                                  kAnyCase,
                                  3,
                                  "a b",
                                  {0, 1},
                                  false},
                      ReplaceCase{"reaching_the_limit_is_made",
                                  "a b",
                                  {0, 1},
                                  "a",
                                  "aa",
                                  kDown,
                                  kAnyCase,
                                  4,
                                  "aa b",
                                  {2, 2},
                                  false},
                      ReplaceCase{"shrinking_at_the_limit_is_made",
                                  "aa b",
                                  {0, 2},
                                  "aa",
                                  "a",
                                  kDown,
                                  kAnyCase,
                                  4,
                                  "a b",
                                  {1, 1},
                                  false}),
    [](const auto& info) { return Name(info.param.name); });

// ---- "Nahradiť vše" --------------------------------------------------------

struct ReplaceAllCase {
    const char* name;
    const char* text;
    const char* find;
    const char* replacement;
    bool matchCase;
    int limit;
    const char* textAfter;
    int count;
    bool found;
    // Defaults to false, so only the cases that hit the limit spell it out.
    bool stoppedAtLimit = false;
};

class ReplaceAllRule : public ::testing::TestWithParam<ReplaceAllCase> {};

// ReplaceAll takes no selection or direction, only the case switch and the byte limit.
TEST_P(ReplaceAllRule, ReplacesEveryMatchFromTheStart) {
    const ReplaceAllCase& c = GetParam();
    const zapis::ReplaceAllResult result = ReplaceAll(c.text, c.find, c.replacement, c.matchCase, c.limit);
    EXPECT_EQ(result.text, c.textAfter);
    EXPECT_EQ(result.count, c.count);
    EXPECT_EQ(result.found, c.found);
    EXPECT_EQ(result.stoppedAtLimit, c.stoppedAtLimit);
}

// Worked cases: "aaa" with "a"→"aa" gives "aaaaaa" and count 3, because the scan goes on after
// each inserted text. "aaa" with "aa"→"b" gives "ba", because matches do not overlap. "a a a"
// grows one byte per replacement, 5→6→7, so at the limit 7 the third replacement would make 8 and
// the run stops with stoppedAtLimit set. In "found_but_none_fits", found is true even though count
// is 0. Shrinking replacements are made at the limit.
INSTANTIATE_TEST_SUITE_P(
    ReplaceAll, ReplaceAllRule,
    ::testing::Values(
        ReplaceAllCase{"one_letter_to_two", "a b a", "a", "aa", kAnyCase, kLimit, "aa b aa", 2, true},
        ReplaceAllCase{"inserted_text_is_not_replaced_again", "aaa", "a", "aa", kAnyCase, kLimit, "aaaaaa", 3,
                       true},
        ReplaceAllCase{"matches_do_not_overlap", "aaa", "aa", "b", kAnyCase, kLimit, "ba", 1, true},
        ReplaceAllCase{"with_case", "A a", "a", "aa", kCase, kLimit, "A aa", 1, true},
        ReplaceAllCase{"without_case", "A a", "a", "aa", kAnyCase, kLimit, "aa aa", 2, true},
        ReplaceAllCase{"slovak_letters_without_case", S_CARON_UP "KOLA " S_CARON "kola", S_CARON "kola",
                       "trieda", kAnyCase, kLimit, "trieda trieda", 2, true},
        ReplaceAllCase{"across_line_breaks", "a\r\na", "a", "b", kAnyCase, kLimit, "b\r\nb", 2, true},
        ReplaceAllCase{"nothing_found", "xyz", "a", "aa", kAnyCase, kLimit, "xyz", 0, false},
        ReplaceAllCase{"search_text_longer_than_the_text", "a", "ab", "x", kAnyCase, kLimit, "a", 0, false},
        ReplaceAllCase{"stops_before_passing_the_limit", "a a a", "a", "aa", kAnyCase, 7, "aa aa a", 2, true,
                       true},
        ReplaceAllCase{"up_to_the_limit_exactly", "a a", "a", "aa", kAnyCase, 5, "aa aa", 2, true},
        ReplaceAllCase{"found_but_none_fits", "a", "a", "aa", kAnyCase, 1, "a", 0, true, true},
        ReplaceAllCase{"shrinking_at_the_limit", "aa aa", "aa", "a", kAnyCase, 5, "a a", 2, true},
        ReplaceAllCase{"to_nothing", "a b a", "a", "", kAnyCase, kLimit, " b ", 2, true}),
    [](const auto& info) { return Name(info.param.name); });

TEST(ReplaceAllRule, NeverPassesTheEditorLimit) {
    // kLimit-1 bytes with an 'a' at 0 and 2. Each "a"→"ab" adds one byte, so the first replacement
    // reaches kLimit exactly and the second would pass it.
    std::string text(kLimit - 1, 'x');
    text[0] = 'a';
    text[2] = 'a';
    const zapis::ReplaceAllResult result = ReplaceAll(text, "a", "ab", kAnyCase, kLimit);
    EXPECT_EQ(result.count, 1);
    EXPECT_EQ(result.text.size(), static_cast<std::size_t>(kLimit));
    EXPECT_EQ(result.text.substr(0, 4), "abxa");
}

// ---- go to line ------------------------------------------------------------

struct GotoCase {
    const char* name;
    int lineNumber;
    int lineCount;
    int caretLine;
    // A 0-based line index; -1 stands for no target in the table.
    int target; // -1: ignored
};

class GotoLine : public ::testing::TestWithParam<GotoCase> {};

TEST_P(GotoLine, ReachesALineOrIgnoresTheNumber) {
    const GotoCase& c = GetParam();
    // value_or(-1) maps an ignored number to -1 so that both outcomes fit one column.
    EXPECT_EQ(zapis::GotoLineTarget(c.lineNumber, c.lineCount, c.caretLine).value_or(-1), c.target);
}

INSTANTIATE_TEST_SUITE_P(GoTo, GotoLine,
                         ::testing::Values(GotoCase{"zero_is_the_caret_line", 0, 5, 3, 3},
                                           GotoCase{"first", 1, 5, 3, 0}, GotoCase{"last", 5, 5, 0, 4},
                                           GotoCase{"past_the_last_is_ignored", 6, 5, 0, -1},
                                           GotoCase{"largest_int_is_ignored", INT_MAX, 5, 0, -1},
                                           GotoCase{"negative_is_ignored", -1, 5, 2, -1},
                                           GotoCase{"empty_text_has_one_line", 1, 1, 0, 0}),
                         [](const auto& info) { return Name(info.param.name); });

} // namespace
