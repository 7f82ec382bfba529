#include "evaluation/line_wrapper.h"

#include "evaluation/evaluator.h"
#include "evaluation/line_access.h"

#include <algorithm>
#include <utility>

using zapis::LineByte;

void CLineWrapper::Wrap(const CEvaluator& evaluator) {
    Wrap(evaluator.textLine, evaluator.markLine);
}

// The same cuts as offering every pair to `AddChar`, taken over positions: each
// display line is a stretch of the two lines, copied once when it is finished.
void CLineWrapper::Wrap(const std::string& textLine, const std::string& markLine) {
    pendingText.clear();
    pendingMark.clear();
    lastBlank = 0;
    pendingLength = 0;
    std::size_t lines = 0;
    const auto finishLine = [&](std::size_t from, std::size_t length) {
        if (lines == textLines.size()) {
            textLines.emplace_back();
            markLines.emplace_back();
        }
        // The strings of the last wrapping are reused; a mark line shorter than
        // its text line reads as 0 bytes past its end.
        textLines[lines].assign(textLine, from, length);
        std::string& mark = markLines[lines];
        mark.assign(markLine, std::min(from, markLine.size()), length);
        mark.resize(length, '\0');
        ++lines;
    };
    std::size_t start = 0; // where the pending line starts
    for (std::size_t pos = 0; pos < textLine.size(); ++pos) {
        const unsigned char text = LineByte(textLine, pos);
        const int length = static_cast<int>(pos - start);
        if (length <= lineWidth && text != zapis::mcLineEnd) {
            if (text == ' ') {
                lastBlank = length;
            }
            continue;
        }
        if (zapis::IsWordBoundary(text)) {
            finishLine(start, pos + 1 - start);
            start = pos + 1;
        } else if (lastBlank == 0) {
            finishLine(start, pos - start);
            start = pos;
        } else {
            const auto cut = static_cast<std::size_t>(lastBlank) + 1;
            finishLine(start, cut);
            start += cut;
        }
        lastBlank = 0;
    }
    if (start < textLine.size()) {
        finishLine(start, textLine.size() - start);
    }
    textLines.resize(lines);
    markLines.resize(lines);
    lastBlank = 0;
}

int CLineWrapper::AddChar(unsigned char text, unsigned char mark) {
    if (pendingLength <= lineWidth && text != zapis::mcLineEnd) {
        if (text == ' ') {
            lastBlank = pendingLength;
        }
        return 0;
    }
    if (zapis::IsWordBoundary(text)) {
        pendingText.push_back(static_cast<char>(text));
        pendingMark.push_back(static_cast<char>(mark));
        FinishPendingLine();
        return 1;
    }
    if (lastBlank == 0) {
        FinishPendingLine();
    } else {
        SplitPendingLineAfterBlank();
    }
    lastBlank = 0;
    return 0;
}

void CLineWrapper::FinishPendingLine() {
    textLines.push_back(std::move(pendingText));
    markLines.push_back(std::move(pendingMark));
    pendingText.clear();
    pendingMark.clear();
    pendingLength = 0;
    lastBlank = 0;
}

// Closes the display line after the remembered blank; what follows the blank
// becomes the new pending line.
void CLineWrapper::SplitPendingLineAfterBlank() {
    const std::size_t cut = static_cast<std::size_t>(lastBlank) + 1;
    textLines.push_back(pendingText.substr(0, cut));
    markLines.push_back(pendingMark.substr(0, cut));
    pendingText.erase(0, cut);
    pendingMark.erase(0, cut);
    pendingLength = static_cast<int>(pendingText.size());
}
