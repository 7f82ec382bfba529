#pragma once
// Cutting the normalised etalon into the lines of the etalon pane, at the
// editor's width in characters, so that the caret's line in the editor names
// the pane line that holds the same part of the etalon.

#include <string>
#include <string_view>
#include <vector>

namespace zapis {

// `width` is the number of characters of an editor line (W). A line breaks
// after its last blank once it holds more than W + 1 characters; a tab or a
// leading-tab byte shows as eight characters that never serve as a break.
std::vector<std::string> WrapEtalonLines(std::string_view text, int width);

} // namespace zapis
