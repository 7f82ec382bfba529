/*
 * Applies the search and replace rules to Windows-1250 byte text. A case-fold table built at
 * compile time backs SameText, which MatchesAt and SameAsSelected use to compare. FindNext steps
 * one byte at a time from the selection. ReplaceSelection combines SameAsSelected and FindNext,
 * while ReplaceAll scans forward on its own. Every function clamps or checks positions before
 * slicing, and the fold table is the only shared state.
 */
#include "exercise/find_rules.h"

#include <algorithm>
#include <array>
#include <limits>

namespace zapis {

namespace {

// Upper-case letters of Windows-1250 outside A to Z and their lower-case
// partners; from 0xC0 on the two halves pair up, except × (0xD7) and ÷ (0xF7).
constexpr std::array<std::pair<unsigned char, unsigned char>, 10> kUpperLowerPairs = {{
    {0x8A, 0x9A}, // Š š
    {0x8C, 0x9C}, // Ś ś
    {0x8D, 0x9D}, // Ť ť
    {0x8E, 0x9E}, // Ž ž
    {0x8F, 0x9F}, // Ź ź
    {0xA3, 0xB3}, // Ł ł
    {0xA5, 0xB9}, // Ą ą
    {0xAA, 0xBA}, // Ş ş
    {0xAF, 0xBF}, // Ż ż
    {0xBC, 0xBE}, // Ľ ľ
}};

// Starts from the identity so that every byte not named below, including digits, punctuation and
// letters already in lower case, folds to itself; the later loops then overwrite only the
// upper-case entries.
constexpr std::array<unsigned char, 256> MakeFoldTable() {
    std::array<unsigned char, 256> table{};
    for (int byte = 0; byte < 256; ++byte) {
        table[byte] = static_cast<unsigned char>(byte);
    }
    for (int byte = 'A'; byte <= 'Z'; ++byte) {
        table[byte] = static_cast<unsigned char>(byte + 0x20);
    }
    for (const auto& [upper, lower] : kUpperLowerPairs) {
        table[upper] = lower;
    }
    // The loop stops at 0xDE, so the lower half from 0xE0 keeps the identity; for example 0xC1
    // maps to 0xE1, and skipping 0xD7 keeps it from folding onto 0xF7.
    for (int byte = 0xC0; byte <= 0xDE; ++byte) {
        if (byte != 0xD7) {
            table[byte] = static_cast<unsigned char>(byte + 0x20);
        }
    }
    return table;
}

// The table is filled at compile time and covers all 256 byte values, so FoldCase is a single
// lookup that never needs a range check.
constexpr std::array<unsigned char, 256> kFoldTable = MakeFoldTable();

// Whether `find` stands in `text` at `position` (which leaves room for it).
bool MatchesAt(std::string_view text, std::size_t position, std::string_view find, bool matchCase) {
    // Callers keep position + find.size() within the text, so the slice has find's length; a
    // shorter slice would only compare unequal.
    return SameText(text.substr(position, find.size()), find, matchCase);
}

// The start is clamped into [0, size] first and the end into [start, size], so a reversed range
// collapses to the caret at its start: {5,2} with size 10 gives {5,5}, and {-3,20} gives {0,10}.
TextRange Clamped(TextRange range, int size) {
    range.start = std::clamp(range.start, 0, size);
    range.end = std::clamp(range.end, range.start, size);
    return range;
}

} // namespace

unsigned char FoldCase(unsigned char byte) {
    return kFoldTable[byte];
}

bool SameText(std::string_view a, std::string_view b, bool matchCase) {
    if (matchCase) {
        return a == b;
    }
    // The four-iterator std::equal returns false for texts of different lengths, so SameText never
    // reports a prefix as a match.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return FoldCase(static_cast<unsigned char>(x)) == FoldCase(static_cast<unsigned char>(y));
    });
}

bool SameAsSelected(std::string_view text, TextRange selection, std::string_view find, bool matchCase) {
    selection = Clamped(selection, static_cast<int>(text.size()));
    // The length test comes first, so a selection that merely contains `find` within a longer
    // stretch never counts as the match.
    return static_cast<std::size_t>(selection.length()) == find.size() &&
           SameText(text.substr(selection.start, selection.length()), find, matchCase);
}

std::optional<TextRange> FindNext(std::string_view text, TextRange selection, std::string_view find,
                                  SearchOptions options) {
    const int size = static_cast<int>(text.size());
    const int length = static_cast<int>(find.size());
    selection = Clamped(selection, size);
    // An empty search text returns nothing instead of matching at every position.
    if (length == 0) {
        return std::nullopt;
    }

    // For example, with text "abab", find "ab" and selection {0,2} searching down, the search
    // starts at 1 and returns {2,4}. Searching up from {2,4}, it tries 1 and then 0 and returns
    // {0,2}.
    int start = selection.start;
    if (!options.searchDown) {
        if (start == 0) {
            return std::nullopt; // nothing lies before the first character
        }
        --start;
    } else if (!selection.empty() && SameAsSelected(text, selection, find, options.matchCase)) {
        ++start; // not the match that is already selected
    }

    // Searching down with no room left means there is no match. Searching up, the start moves back
    // to the last fitting place: text size 5, find 3, caret at 5 gives start 4 and then 2.
    if (start + length > size) {
        if (options.searchDown || size < length) {
            return std::nullopt;
        }
        start = size - length; // searching up: the last place where the text fits
    }

    const int step = options.searchDown ? 1 : -1;
    // At this point the start lies within [0, size - length], and the test against `last` comes
    // after each comparison, so the loop never slices past either end.
    const int last = options.searchDown ? size - length : 0;
    for (int position = start;; position += step) {
        if (MatchesAt(text, static_cast<std::size_t>(position), find, options.matchCase)) {
            return TextRange{position, position + length};
        }
        if (position == last) {
            return std::nullopt;
        }
    }
}

ReplaceStep ReplaceSelection(std::string_view text, TextRange selection, std::string_view find,
                             std::string_view replacement, SearchOptions options, int limit) {
    selection = Clamped(selection, static_cast<int>(text.size()));
    // An empty search text changes nothing and reports no "not found".
    if (find.empty()) {
        return {std::nullopt, selection, false};
    }
    // When the selection is not a match, this press only selects the next match, and "not found"
    // is reported only when that search fails too.
    if (selection.empty() || !SameAsSelected(text, selection, find, options.matchCase)) {
        const std::optional<TextRange> next = FindNext(text, selection, find, options);
        return {std::nullopt, next.value_or(selection), !next};
    }

    // The new length is computed in long long so that the sizes cannot overflow int: a text of
    // 100, a selection of 3 and a replacement of 5 give 102.
    const long long grown =
        static_cast<long long>(text.size()) - selection.length() + static_cast<long long>(replacement.size());
    // The edit is refused only when it would pass the limit and also grow the text. With a limit
    // of 100, that 102 is refused, while a replacement that keeps or shrinks the length is made
    // even over the limit.
    if (grown > limit && grown > static_cast<long long>(text.size())) {
        return {std::nullopt, selection, false};
    }

    std::string replaced(text.substr(0, selection.start));
    replaced.append(replacement);
    replaced.append(text.substr(selection.end));
    // The next match is searched from the caret just after the inserted text, in the edited text;
    // when there is none, that caret becomes the selection.
    const int caret = selection.start + static_cast<int>(replacement.size());
    const TextRange after{caret, caret};
    const std::optional<TextRange> next = FindNext(replaced, after, find, options);
    // The edit's start and length refer to the text before the edit, while the selection refers to
    // the text after it.
    return {TextEdit{selection.start, selection.length(), std::string(replacement)}, next.value_or(after),
            false};
}

ReplaceAllResult ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement,
                            bool matchCase, int limit) {
    ReplaceAllResult result;
    // A search text longer than the text cannot match, so the text comes back unchanged with
    // `found` false.
    if (find.empty() || find.size() > text.size()) {
        result.text = std::string(text);
        return result;
    }

    // Each match has the length of `find`, so every replacement changes the size by the same
    // amount; a growth of zero or less never reaches the limit check.
    const long long growth = static_cast<long long>(replacement.size()) - static_cast<long long>(find.size());
    long long size = static_cast<long long>(text.size());
    result.text.reserve(text.size());
    std::size_t copied = 0;
    std::size_t position = 0;
    // The scan moves one byte on a mismatch and past the whole match on a hit, so matches never
    // overlap: "aaa" with "aa" is replaced once, at 0.
    while (position + find.size() <= text.size()) {
        if (!MatchesAt(text, position, find, matchCase)) {
            ++position;
            continue;
        }
        result.found = true;
        // For example, with a limit of 10, a text of 8, find 2 and a replacement of 4, the first
        // replacement reaches 10 and is made, and the second would reach 12, so replacing stops
        // there.
        if (growth > 0 && size + growth > limit) {
            result.stoppedAtLimit = true;
            break; // every later replacement would grow the text as much
        }
        // `copied` marks the first byte of the source not yet written, so the untouched stretch
        // before the match goes out ahead of the replacement.
        result.text.append(text.substr(copied, position - copied));
        result.text.append(replacement);
        size += growth;
        ++result.count;
        position += find.size();
        copied = position;
    }
    // The tail after the last replacement, or from the match where the limit stopped replacing, is
    // copied unchanged.
    result.text.append(text.substr(copied));
    return result;
}

// Number 0 returns the caret's line as given; 1 to lineCount become zero-based, so 3 with 5 lines
// gives 2, and 6 gives nothing.
std::optional<int> GotoLineTarget(int lineNumber, int lineCount, int caretLine) {
    if (lineNumber == 0) {
        return caretLine;
    }
    if (lineNumber < 0 || lineNumber > lineCount) {
        return std::nullopt;
    }
    return lineNumber - 1;
}

} // namespace zapis
