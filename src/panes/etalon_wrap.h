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

// The pane lines `first` to `last` that one line of the etalon was cut into.
struct EtalonLineRows {
    int first = 0;
    int last = 0;
};

// The pane lines of the etalon line that holds pane line `row` (within
// `lines`): an etalon line ends with the pane line that ends in the line-end
// byte, or with the last pane line.
EtalonLineRows EtalonLineRowsOf(const std::vector<std::string>& lines, int row);

} // namespace zapis
