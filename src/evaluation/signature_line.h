#pragma once
// The signature line that closes a signed evaluated text: the left margin's
// blanks, "Podpis: " and the MD5 digest of every byte before "Podpis: ", the
// line break and the margin blanks included. Nothing follows it. The archive
// check rebuilds the line the same way and compares.

#include "evaluation/checksum.h"

#include <string>
#include <string_view>

namespace zapis {

inline constexpr std::string_view kSignaturePrefix = "Podpis: ";
inline constexpr std::size_t kSignatureLineLength = 40; // prefix and 32 digits

// Appends CR LF, `leftMargin` blanks and the signature line of the text as it
// then stands. A negative margin counts as 0.
void AppendSignatureLine(std::string& text, int leftMargin);

} // namespace zapis
