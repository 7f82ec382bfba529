#pragma once
// The rules of finding, replacing and going to a line, over the editor's text
// as the program reasons about it: Windows-1250 bytes with CR LF line breaks,
// so that a position counts a line break as two characters. No widget here:
// find_in_editor.* hands in the editor's text and selection, maps the answers
// back to the editor's positions and makes the edits (see editor_text.h).
//
// The search works as the edit view always did: it starts at the selection
// (searching down at its start, one character further when the selection
// already is a match; searching up one character before its start), moves one
// character per step and never wraps around the text's end or start.

#include "dialogs/find_settings.h"

#include <optional>
#include <string>
#include <string_view>

namespace zapis {

// A range of byte positions, `start` <= `end`; an empty range is the caret.
struct TextRange {
    int start = 0;
    int end = 0;

    bool empty() const { return start == end; }
    int length() const { return end - start; }
    friend bool operator==(const TextRange&, const TextRange&) = default;
};

// A Windows-1250 byte in lower case; the letters of the code page (Š, Č, Ľ,
// Ô and the others) fold as well as the English ones.
unsigned char FoldCase(unsigned char byte);

// Whether two texts of equal length match: byte for byte with `matchCase`,
// otherwise with case ignored.
bool SameText(std::string_view a, std::string_view b, bool matchCase);

// Whether the selection of `text` is exactly `find` under the case rule.
bool SameAsSelected(std::string_view text, TextRange selection, std::string_view find, bool matchCase);

// The next match of `find` from `selection` in the chosen direction, or
// nothing (also for an empty `find`).
std::optional<TextRange> FindNext(std::string_view text, TextRange selection, std::string_view find,
                                  SearchOptions options);

// One replacement to make in the text: `length` bytes at `start` become
// `replacement`.
struct TextEdit {
    int start = 0;
    int length = 0;
    std::string replacement;
    friend bool operator==(const TextEdit&, const TextEdit&) = default;
};

// What "Nahradiť" does.
struct ReplaceStep {
    std::optional<TextEdit> edit; // made first, when there is one
    TextRange selection;          // the selection afterwards, in the text after the edit
    bool notFound = false;        // nothing was replaced and no match was found: tell the user
};

// "Nahradiť": a selection that is a match becomes the replacement and the
// next match is selected (nothing is said when none is left); otherwise the
// next match is only selected. A replacement that would make the text longer
// than `limit` is not made, silently, as typing at the limit is refused.
ReplaceStep ReplaceSelection(std::string_view text, TextRange selection, std::string_view find,
                             std::string_view replacement, SearchOptions options, int limit);

// What "Nahradiť vše" does.
struct ReplaceAllResult {
    std::string text;            // the whole text afterwards
    int count = 0;               // replacements made
    bool found = false;          // false: nothing matched, tell the user
    bool stoppedAtLimit = false; // matches were left because of `limit`
};

// "Nahradiť vše": every match from the start of the text downwards, whatever
// direction is chosen; the search goes on behind each inserted text, so a
// replacement that holds the search text is not replaced again. Replacing
// stops before the first replacement that would pass `limit`, leaving that
// match and the later ones as they are.
ReplaceAllResult ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement,
                            bool matchCase, int limit);

// The zero-based line (wrapped lines counted) that going to `lineNumber`
// reaches: 0 is the caret's own line, 1 the first line. A number beyond the
// last line, or below 0, reaches none and is ignored.
std::optional<int> GotoLineTarget(int lineNumber, int lineCount, int caretLine);

} // namespace zapis
