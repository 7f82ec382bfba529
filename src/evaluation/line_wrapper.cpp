#include "evaluation/line_wrapper.h"

#include "evaluation/evaluator.h"
#include "evaluation/line_access.h"

#include <utility>

using zapis::LineByte;

void CLineWrapper::Wrap(const CEvaluator& evaluator) {
    Wrap(evaluator.textLine, evaluator.markLine);
}

void CLineWrapper::Wrap(const std::string& textLine, const std::string& markLine) {
    pendingText.clear();
    pendingMark.clear();
    textLines.clear();
    markLines.clear();
    lastBlank = 0;
    pendingLength = 0;
    for (std::size_t pos = 0; pos < textLine.size(); ++pos) {
        const unsigned char text = LineByte(textLine, pos);
        const unsigned char mark = LineByte(markLine, pos);
        if (AddChar(text, mark) == 0) {
            pendingText.push_back(static_cast<char>(text));
            pendingMark.push_back(static_cast<char>(mark));
            ++pendingLength;
        }
    }
    if (pendingLength > 0) {
        FinishPendingLine();
    }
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
