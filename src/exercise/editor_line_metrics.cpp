#include "exercise/editor_line_metrics.h"

#include "evaluation/line_metrics.h"
#include "exercise/etalon_line_following.h"
#include "exercise/evaluation_flow.h"
#include "exercise/exercise_commands.h"
#include "platform/editor_font.h"
#include "session/exercise_session.h"
#include "view/typing_view_host.h"
#include "view/zapis_editor_view.h"

#include <QFontMetrics>
#include <QTextDocument>

#include <cmath>

namespace zapis {

EditorLineMetrics::EditorLineMetrics(const ExerciseContext& context, ExerciseCommands& commands)
    : m_context(context), m_commands(commands) {
    CZapisEditorView& editor = m_context.editor;
    QObject::connect(&editor, &CZapisEditorView::resized, &commands,
                     [this] { RemeasureAtWidth(m_context.editor.viewport()->width()); });
    // After the other groups have started afresh for the document.
    QObject::connect(&editor, &CZapisEditorView::documentInitialized, &commands, [this] { OnNewDocument(); });
}

void EditorLineMetrics::OnNewDocument() {
    TypingViewHost* host = m_context.host;
    if (!host) {
        return;
    }
    CZapisEditorView& editor = m_context.editor;
    if (host->AppLook() != m_commands.Settings().look) {
        host->ApplyLook(m_commands.Settings().look);
    }
    editor.setFont(EditorQFont(host->EditorFont()));
    Update();
}

void EditorLineMetrics::Update() {
    if (!m_context.host) {
        return;
    }
    const CZapisEditorView& editor = m_context.editor;
    const ViewSettings& settings = m_commands.Settings();
    // The editor's font is made from the frame's editor font whenever that changes.
    const QFontMetrics metrics(editor.font());
    LineMetricsInput input;
    input.charWidth = metrics.horizontalAdvance(QLatin1Char('x'));
    input.formatRectWidth =
        editor.viewport()->width() - 2 * static_cast<int>(std::ceil(editor.document()->documentMargin()));
    input.lineLengthMode = settings.lineLengthMode;
    input.maxLineChars = settings.maxLineChars;
    input.leftMargin = settings.leftMargin;
    input.rightMargin = settings.rightMargin;
    const LineMetrics result = ComputeLineMetrics(input);

    m_context.session.SetLineMetrics(
        {result.editorLineChars, result.charWidth, metrics.height(), result.lineWidth});
}

void EditorLineMetrics::RemeasureAtWidth(int width) {
    TypingViewHost* host = m_context.host;
    if (!host) {
        return;
    }
    ExerciseSession& session = m_context.session;
    if (host->IsEditorCategoryActive()) {
        if (width != m_nEditorWidth) {
            Update();
            if (!session.EtalonText().empty()) {
                host->FillEtalonPane();
                m_commands.EtalonLine().Sync(0);
            }
        }
        m_nEditorWidth = width;
    } else if (host->IsResultCategoryActive()) {
        if (width != m_nResultWidth) {
            Update();
            if (m_commands.Settings().lineLengthMode == 0 && m_context.editor.GetDocument() &&
                session.ShowsEvaluatedText()) {
                m_commands.Evaluation().RunEvaluation();
            }
        }
        m_nResultWidth = width;
    }
}

} // namespace zapis
