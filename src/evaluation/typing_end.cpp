#include "evaluation/typing_end.h"

#include "evaluation/line_access.h"

namespace zapis {

namespace {

// A place in the display lines; `line` -1 lies before the first line.
struct Cursor {
    int line = 0;
    int pos = 0;
};

// One step back. Stepping before the first position of a line lands on the
// last position of the line before (position 0 of an empty line).
Cursor StepBack(const std::vector<std::string>& lines, Cursor at) {
    if (at.line < 0) {
        return at;
    }
    if (at.pos > 0) {
        return {at.line, at.pos - 1};
    }
    const int previous = at.line - 1;
    if (previous < 0) {
        return {-1, 0};
    }
    const int length = static_cast<int>(lines[static_cast<std::size_t>(previous)].size());
    return {previous, length > 0 ? length - 1 : 0};
}

bool IsMissingAt(const std::vector<std::string>& lines, Cursor at) {
    if (at.line < 0) {
        return false;
    }
    const std::string& line = lines[static_cast<std::size_t>(at.line)];
    return static_cast<std::size_t>(at.pos) < line.size() &&
           LineByte(line, static_cast<std::size_t>(at.pos)) == mcMissing;
}

bool IsStrayMatch(const std::vector<std::string>& lines, Cursor at) {
    int missing = 0;
    for (int step = 0; step < kTypingEndLookBack; ++step) {
        at = StepBack(lines, at);
        if (IsMissingAt(lines, at)) {
            ++missing;
        }
    }
    return missing >= kTypingEndMissingLimit;
}

} // namespace

int FindLastTypedLine(const std::vector<std::string>& markLines) {
    for (int line = static_cast<int>(markLines.size()) - 1; line >= 0; --line) {
        const std::string& marks = markLines[static_cast<std::size_t>(line)];
        for (int pos = static_cast<int>(marks.size()) - 1; pos >= 0; --pos) {
            if (LineByte(marks, static_cast<std::size_t>(pos)) == mcMissing) {
                continue;
            }
            if (!IsStrayMatch(markLines, {line, pos})) {
                return line;
            }
        }
    }
    return -1;
}

} // namespace zapis
