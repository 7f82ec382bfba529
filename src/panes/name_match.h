#pragma once
// File names compared and matched the way the Windows file system does it:
// letter case does not matter (for the letters of the Latin alphabets the
// program's languages use), and a mask's trailing ".*" also matches a name
// without a dot, so "*.*" matches every name.

#include <string>
#include <string_view>

namespace zapis {

// The UTF-8 name with its letters folded to lower case, as code points. A byte
// that is not part of valid UTF-8 stands for itself.
std::u32string FoldedName(std::string_view utf8);

// Whether `name` matches `mask` ('*' any run of characters, '?' one character).
bool MatchesMask(std::string_view name, std::string_view mask);

// The order of names in a listing: case-insensitive, then by bytes.
bool NameLess(std::string_view left, std::string_view right);

} // namespace zapis
