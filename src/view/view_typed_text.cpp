// The line metrics of the view font, and the author of the typed text.

#include "document/zapis_editor_doc.h"
#include "evaluation/line_metrics.h"
#include "session/exercise_session.h"
#include "view/typing_view_host.h"
#include "view/zapis_editor_view.h"

#include <QFontMetrics>
#include <QTextDocument>

#include <cmath>

void CZapisEditorView::UpdateLineMetrics() {
    if (!m_pHost) {
        return;
    }
    // The view's font is made from the frame's editor font whenever that changes.
    const QFontMetrics metrics(font());
    zapis::LineMetricsInput input;
    input.charWidth = metrics.horizontalAdvance(QLatin1Char('x'));
    input.formatRectWidth =
        viewport()->width() - 2 * static_cast<int>(std::ceil(document()->documentMargin()));
    input.lineLengthMode = m_settings.lineLengthMode;
    input.maxLineChars = m_settings.maxLineChars;
    input.leftMargin = m_settings.leftMargin;
    input.rightMargin = m_settings.rightMargin;
    const zapis::LineMetrics result = zapis::ComputeLineMetrics(input);

    m_pSession->SetLineMetrics(
        {result.editorLineChars, result.charWidth, metrics.height(), result.lineWidth});
}
