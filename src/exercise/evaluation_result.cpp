// The result of an evaluation: the result dialog at its first display, and
// then the evaluated text ("Náhľad") or the typed text. While a result is
// shown the same pass lays the evaluated text out again, without the dialog.

#include "exercise/evaluation_flow.h"

#include "dialogs/result_dlg.h"
#include "exercise/editor_contents.h"
#include "exercise/editor_line_metrics.h"
#include "exercise/exercise_commands.h"
#include "platform/modal_dialogs.h"
#include "session/exercise_session.h"
#include "view/typing_view_host.h"
#include "view/zapis_editor_view.h"

namespace zapis {

void EvaluationFlow::RunEvaluation() {
    CZapisEditorView& editor = m_context.editor;
    ExerciseSession& session = m_context.session;
    if (!editor.GetDocument()) {
        return;
    }
    m_commands.LineMetrics().Update();
    if (session.TypedText().resultShown) {
        session.LayOutResultAgain(m_commands.Settings().evalType);
        m_commands.Contents().ComposeEvaluatedText();
        return;
    }
    ShowResult(
        session.CountResult({m_commands.Settings().evalType, static_cast<int>(editor.GetPasteOrigin())}));
}

void EvaluationFlow::ShowResult(const EvaluationResult& evaluation) {
    ShowResultDialog(evaluation);
    if (m_bPreviewRequested) {
        m_commands.Contents().ComposeEvaluatedText();
    } else {
        m_commands.Contents().ShowTypedTextWithHeader(0);
    }
    m_context.session.ResultShown();
}

void EvaluationFlow::ShowResultDialog(const EvaluationResult& evaluation) {
    // In the Výsledok category there is no dialog; the evaluated text shown
    // there carries the report lines of this evaluation.
    if (!m_context.host || !m_context.editor.GetDocument() || m_context.host->IsResultCategoryActive()) {
        return;
    }
    bool preview = false;
    {
        CResultDlg dialog(m_context.services.messages(), &m_context.editor);
        dialog.results = evaluation.dialogTexts;
        dialog.previewRequested = false;
        ExecModal(m_context.services.modalDialogs(), dialog);
        preview = dialog.previewRequested;
    }
    m_bPreviewRequested = preview;
    if (preview) {
        m_context.host->ActivateResultCategory();
    }
}

} // namespace zapis
