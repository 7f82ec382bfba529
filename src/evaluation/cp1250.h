#pragma once
// Windows-1250, the code page of every text file and of the evaluation.
// One table of our own, lossless for all 256 bytes: the five bytes the code page
// leaves undefined (0x81, 0x83, 0x88, 0x90, 0x98) map to the C1 code points of the
// same value and back.

#include <optional>

namespace zapis {

// The Unicode code point of a Windows-1250 byte.
char16_t Cp1250ToUnicode(unsigned char byte);

// The Windows-1250 byte of a code point, or nothing when the code page has none.
std::optional<unsigned char> UnicodeToCp1250(char32_t codePoint);

} // namespace zapis
