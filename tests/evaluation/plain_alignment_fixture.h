#pragma once
// The alignment computed the plain way, with whole integer tables for the words
// and the characters, exactly as the rules read: the reference that the fast
// evaluator must agree with byte for byte.

#include <string>

namespace zapis::testing {

struct PlainAlignment {
    std::string textLine;
    std::string markLine;
};

// The text line and mark line of `typed` aligned with `reference` (both
// normalised), before neighbouring extra and missing bytes are merged.
PlainAlignment AlignPlainly(const std::string& reference, const std::string& typed);

} // namespace zapis::testing
