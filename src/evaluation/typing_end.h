#pragma once
// Where the student stopped typing. A typed position (any mark but mcMissing)
// ends the typing unless it is a stray match inside the untyped rest: 5 or more
// of the 9 marks before it are mcMissing.

#include <string>
#include <vector>

namespace zapis {

inline constexpr int kTypingEndLookBack = 9;
inline constexpr int kTypingEndMissingLimit = 5;

// Index of the last display line that holds the end of the typing, or -1 when
// nothing was typed. The look-back runs across line boundaries: an empty line,
// and every step before the first line, uses up a step without a mark.
int FindLastTypedLine(const std::vector<std::string>& markLines);

} // namespace zapis
