#include "evaluation/line_metrics.h"

#include <algorithm>
#include <cstdint>

namespace zapis {

namespace {
// Room the evaluated text needs beside a display line: the count field, the
// blanks and the keystroke column.
constexpr std::int64_t kLineDecoration = 16;
} // namespace

LineMetrics ComputeLineMetrics(const LineMetricsInput& input) {
    LineMetrics metrics;
    metrics.charWidth = std::max(input.charWidth, 1);
    metrics.editorLineChars = input.formatRectWidth / metrics.charWidth - 1;

    // Margins come from profile files: 64 bits keep any pair of them in range.
    const std::int64_t width =
        input.lineLengthMode == llmByCount
            ? std::int64_t{input.maxLineChars}
            : std::int64_t{metrics.editorLineChars} -
                  (std::int64_t{input.leftMargin} + input.rightMargin + kLineDecoration);
    metrics.lineWidth = static_cast<int>(std::clamp<std::int64_t>(width, kMinLineWidth, kMaxLineWidth));
    return metrics;
}

} // namespace zapis
