/*
 * Keeps the editor's layout-dependent displays in step with its size and with each new document.
 * Every resize passes the viewport width to RemeasureAtWidth, which compares it with the width
 * last stored for the active category: in Editor it refills the etalon pane and resyncs its line,
 * in Výsledok it reruns the evaluation only when the by-font metrics measured now differ from
 * those of the shown lines. Other categories store no width.
 */
#include "exercise/editor_line_metrics.h"

#include "evaluation/line_metrics.h"
#include "exercise/etalon_line_following.h"
#include "exercise/evaluation_flow.h"
#include "exercise/exercise_commands.h"
#include "exercise/measured_line_metrics.h"
#include "exercise/typing_view_host.h"
#include "platform/editor_font.h"
#include "session/exercise_session.h"
#include "view/zapis_editor_view.h"

namespace zapis {

EditorLineMetrics::EditorLineMetrics(const ExerciseContext& context, ExerciseCommands& commands)
    : m_context(context), m_commands(commands) {
    CZapisEditorView& editor = m_context.editor;
    // The commands object is the connection's context, so the lambda stops being called once that
    // object is destroyed.
    QObject::connect(&editor, &CZapisEditorView::resized, &commands,
                     [this] { RemeasureAtWidth(m_context.editor.viewport()->width()); });
    // After the other groups have started afresh for the document.
    QObject::connect(&editor, &CZapisEditorView::documentInitialized, &commands, [this] { OnNewDocument(); });
}

void EditorLineMetrics::OnNewDocument() {
    TypingViewHost& host = m_context.host;
    if (host.AppLook() != m_commands.Settings().look) {
        host.ApplyLook(m_commands.Settings().look);
    }
    m_context.editor.setFont(EditorQFont(host.EditorFont()));
}

bool EditorLineMetrics::ResultLineLengthChanged() const {
    const ExerciseSession& session = m_context.session;
    const ViewSettings& settings = m_commands.Settings();
    // Only a result laid out by font, in a document, with the evaluated text shown can be out of
    // date; every other case reports no change without measuring.
    if (settings.lineLengthMode != llmByFont || !m_context.editor.GetDocument() ||
        !session.ShowsEvaluatedText()) {
        return false;
    }
    const LineMetricsState measured = MeasureLineMetrics(m_context.editor, settings);
    const CLineWrapper& shown = session.DisplayLines();
    return measured.editorLineChars != shown.editorLineChars || measured.lineWidth != shown.lineWidth;
}

void EditorLineMetrics::RemeasureAtWidth(int width) {
    TypingViewHost& host = m_context.host;
    if (host.IsEditorCategoryActive()) {
        // The width is stored even without an etalon, so an etalon loaded later is not refilled
        // just because of the same width.
        if (width != m_nEditorWidth && !m_context.session.EtalonText().empty()) {
            host.FillEtalonPane();
            m_commands.EtalonLine().Sync(0);
        }
        m_nEditorWidth = width;
    } else if (host.IsResultCategoryActive()) {
        // The width test comes first, so the line metrics are measured only when the width has
        // actually changed.
        if (width != m_nResultWidth && ResultLineLengthChanged()) {
            m_commands.Evaluation().RunEvaluation();
        }
        m_nResultWidth = width;
    }
}

} // namespace zapis
