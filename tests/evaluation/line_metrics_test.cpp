/*
 * Table-driven check of ComputeLineMetrics. It turns a character width, an editor width in pixels,
 * a mode and margins into a character width, the editor's line length in characters and the
 * display line width. In by-font mode the display width follows the editor; in by-count mode it is
 * the given count. In every row the result lies between 24 and 500. Degenerate inputs have their
 * own rows: a zero or negative character width, no editor width, and extreme margins.
 */
#include "evaluation/line_metrics.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace zapis {
namespace {

struct MetricsCase {
    const char* name;
    LineMetricsInput input;
    int charWidth;
    int editorLineChars;
    int lineWidth;
};

class LineMetricsRows : public ::testing::TestWithParam<MetricsCase> {};

TEST_P(LineMetricsRows, DerivesTheDisplayLineLength) {
    const MetricsCase& c = GetParam();
    const LineMetrics metrics = ComputeLineMetrics(c.input);
    EXPECT_EQ(metrics.charWidth, c.charWidth);
    EXPECT_EQ(metrics.editorLineChars, c.editorLineChars);
    EXPECT_EQ(metrics.lineWidth, c.lineWidth);
}

// Values in LineMetricsInput member order: character width, rectangle width, mode, count, left
// margin, right margin. By-font rows fix the count at 52, and by-count rows fix the margins at 2
// and 0.
LineMetricsInput ByFont(int charWidth, int rectWidth, int left = 2, int right = 0) {
    return {charWidth, rectWidth, llmByFont, 52, left, right};
}
LineMetricsInput ByCount(int charWidth, int rectWidth, int maxChars = 52) {
    return {charWidth, rectWidth, llmByCount, maxChars, 2, 0};
}

// Worked: 1211 / 12 = 100 by integer division, so the spare 11 pixels are dropped. A right margin
// of 10 gives 99 - 18 - 10 = 71. A zero or negative width is used as 1, giving 300 characters and
// 299 - 18 = 281. 5000 / 5 = 1000 gives 999 - 18 = 981, capped at 500.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineMetricsRows,
    ::testing::Values(
        // 30 characters wide: 29 editor characters, 29 - 18 = 11, raised to 24.
        MetricsCase{"narrow_editor_raised_to_24", ByFont(10, 300), 10, 29, 24},
        MetricsCase{"by_count_ignores_the_window", ByCount(10, 300), 10, 29, 52},
        MetricsCase{"by_count_wide_window", ByCount(10, 3000), 10, 299, 52},
        // 100 characters: 99 - 18 = 81.
        MetricsCase{"wide_editor", ByFont(12, 1200), 12, 99, 81},
        MetricsCase{"partial_character_dropped", ByFont(12, 1211), 12, 99, 81},
        MetricsCase{"right_margin_counts", ByFont(12, 1200, 2, 10), 12, 99, 71},
        MetricsCase{"very_wide_capped_at_500", ByFont(5, 5000), 5, 999, 500},
        MetricsCase{"count_capped_at_500", ByCount(10, 300, 900), 10, 29, 500},
        MetricsCase{"count_raised_to_24", ByCount(10, 300, 3), 10, 29, 24},
        // A font that measures 0 pixels wide must not divide by zero.
        MetricsCase{"zero_char_width", ByFont(0, 300), 1, 299, 281},
        MetricsCase{"negative_char_width", ByFont(-4, 300), 1, 299, 281},
        MetricsCase{"no_editor_width", ByFont(10, 0), 10, -1, 24},
        MetricsCase{"huge_margins_do_not_overflow", ByFont(10, 300, INT_MAX, INT_MAX), 10, 29, 24},
        MetricsCase{"negative_margins_do_not_overflow", ByFont(1, 100000, INT_MIN, INT_MIN), 1, 99999, 500}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zapis
