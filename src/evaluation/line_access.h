#pragma once
// Byte access for the display-line passes: bytes compare as unsigned, and a
// position past the end of a line reads as 0 instead of out of range.

#include "evaluation/mark_char.h"

#include <cstddef>
#include <string_view>

namespace zapis {

inline unsigned char LineByte(std::string_view line, std::size_t pos) {
    return pos < line.size() ? static_cast<unsigned char>(line[pos]) : 0;
}

// A blank or a line end in the text line.
inline bool IsWordBoundary(unsigned char textByte) {
    return textByte == ' ' || textByte == mcLineEnd;
}

// A position the unit counters count: an extra character, or any mark but a blank.
inline bool IsErrorPosition(unsigned char textByte, unsigned char markByte) {
    return textByte == mcExtra || markByte != kMarkCorrect;
}

} // namespace zapis
