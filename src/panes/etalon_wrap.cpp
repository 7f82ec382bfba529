/*
 * Cuts etalon text into pane lines and groups them back into etalon lines. WrapEtalonLines grows
 * one line at a time, remembering where its last blank ended, and closes it at the line-end byte
 * or once it passes `width` + 1 characters; EtalonLineRowsOf walks out from a row to the
 * neighbouring lines that end in the line-end byte.
 */
#include "panes/etalon_wrap.h"

#include "evaluation/mark_char.h"

namespace zapis {
namespace {

constexpr unsigned char kTab = 9;
constexpr unsigned char kBlank = ' ';
// A tab as the pane shows it: blank, blank, blank, », four blanks.
constexpr std::string_view kExpandedTab = "   \xBB    ";

bool EndsEtalonLine(const std::string& line) {
    return !line.empty() && static_cast<unsigned char>(line.back()) == mcLineEnd;
}

} // namespace

std::vector<std::string> WrapEtalonLines(std::string_view text, int width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t lastBlankEnd = 0; // just behind the last blank; 0 when none
    // Width 10 gives limit 11, so a line breaks at its twelfth character; a width below -1 gives
    // limit 0.
    const std::size_t limit = width + 1 < 0 ? 0 : static_cast<std::size_t>(width) + 1;

    for (const char c : text) {
        auto b = static_cast<unsigned char>(c);
        if (b == kTab || b == mcLeadingTab) {
            line += kExpandedTab;
            // Treating a tab as the leading-tab byte keeps its blanks from being recorded as a
            // break.
            b = mcLeadingTab;
        } else {
            line += c;
        }
        if (line.size() > limit || b == mcLineEnd) {
            if (b == kBlank || b == mcLineEnd || lastBlankEnd == 0) {
                lines.push_back(std::move(line));
                line.clear();
            } else {
                lines.push_back(line.substr(0, lastBlankEnd));
                // The carried-over remainder's blanks are forgotten, since lastBlankEnd is reset
                // below.
                line.erase(0, lastBlankEnd);
            }
            lastBlankEnd = 0;
        } else if (b == kBlank) {
            lastBlankEnd = line.size();
        }
    }
    if (!line.empty()) {
        lines.push_back(std::move(line));
    }
    return lines;
}

EtalonLineRows EtalonLineRowsOf(const std::vector<std::string>& lines, int row) {
    const int count = static_cast<int>(lines.size());
    EtalonLineRows rows{row, row};
    while (rows.first > 0 && !EndsEtalonLine(lines[rows.first - 1])) {
        --rows.first;
    }
    // Stops at the first line ending in the line-end byte, or at the last line.
    while (rows.last + 1 < count && !EndsEtalonLine(lines[rows.last])) {
        ++rows.last;
    }
    return rows;
}

} // namespace zapis
