#pragma once
// The length of a result display line, from the view font and the editor's
// width or from the per-student line length.

// The view's `m_nLineLengthMode`.
enum LineLengthMode : int {
    llmByFont = 0,  // from the editor's width and the font, less the margins
    llmByCount = 1, // `m_nMaxLineChars` characters
};

namespace zapis {

inline constexpr int kMinLineWidth = 24;
inline constexpr int kMaxLineWidth = 500;

struct LineMetricsInput {
    int charWidth = 0;       // pixels of "x" in the view font
    int formatRectWidth = 0; // pixels of the editor's text area
    int lineLengthMode = llmByFont;
    int maxLineChars = 52;
    int leftMargin = 2;
    int rightMargin = 0;
};

struct LineMetrics {
    int charWidth = 1;             // the measured width, at least 1
    int editorLineChars = 0;       // characters that fit on one editor line
    int lineWidth = kMinLineWidth; // 24..500
};

// editorLineChars = width / charWidth - 1; the line width is the maximum line
// length (llmByCount) or editorLineChars less both margins and 16, within
// 24..500. A character width below 1 counts as 1.
LineMetrics ComputeLineMetrics(const LineMetricsInput& input);

} // namespace zapis
