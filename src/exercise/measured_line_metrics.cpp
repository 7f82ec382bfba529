/*
 * Measures the editor's current font and viewport and hands them, together with the student's line
 * settings, to ComputeLineMetrics. The result carries the editor line chars, the character width
 * and the line width from that computation, and the line height straight from the font metrics.
 */
#include "exercise/measured_line_metrics.h"

#include "evaluation/line_metrics.h"
#include "exercise/view_settings.h"
#include "session/exercise_session.h"
#include "view/zapis_editor_view.h"

#include <QFontMetrics>
#include <QTextDocument>

#include <cmath>

namespace zapis {

LineMetricsState MeasureLineMetrics(const CZapisEditorView& editor, const ViewSettings& settings) {
    // The editor's font is made from the frame's editor font whenever that changes.
    const QFontMetrics metrics(editor.font());
    LineMetricsInput input;
    // The width of 'x' in the editor's font is the character width the line computation uses.
    input.charWidth = metrics.horizontalAdvance(QLatin1Char('x'));
    // The document margin is rounded up and taken off both sides: a viewport 600 wide with a
    // margin of 4 gives 592.
    input.formatRectWidth =
        editor.viewport()->width() - 2 * static_cast<int>(std::ceil(editor.document()->documentMargin()));
    input.lineLengthMode = settings.lineLengthMode;
    input.maxLineChars = settings.maxLineChars;
    input.leftMargin = settings.leftMargin;
    input.rightMargin = settings.rightMargin;
    const LineMetrics result = ComputeLineMetrics(input);
    return {result.editorLineChars, result.charWidth, metrics.height(), result.lineWidth};
}

} // namespace zapis
