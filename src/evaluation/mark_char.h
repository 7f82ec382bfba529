#pragma once
// The special bytes of the evaluation strings. They are ordinary Windows-1250
// characters and are not escaped: a ¬, ÷ or … typed by the student is taken for
// the marker once it stands in the text line or the mark line.

namespace zapis {

enum MarkChar : unsigned char {
    mcLineEnd = 0xB6,    // ¶ end of a line (from a carriage return)
    mcLeadingTab = 0xBB, // » a tab that opened a line
    mcMissing = 0xAC,    // ¬ mark line: the reference character above was not typed
    mcExtra = 0xF7,      // ÷ text line: a typed character with no reference counterpart
    mcExtraSpace = 0x85, // … mark line: a typed blank
};

// The mark line's byte under a correctly typed character.
inline constexpr unsigned char kMarkCorrect = 0x20;

} // namespace zapis
