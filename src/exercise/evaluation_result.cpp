// The result of an evaluation: the result dialog at its first display, and
// then the evaluated text ("Náhľad") or the typed text; and the result laid
// out again, without the dialog, while it is shown.

#include "exercise/evaluation_flow.h"

#include "dialogs/result_dlg.h"
#include "exercise/exercise_commands.h"
#include "exercise/measured_line_metrics.h"
#include "exercise/typing_view_host.h"
#include "platform/modal_dialogs.h"
#include "session/exercise_session.h"
#include "view/zapis_editor_view.h"

namespace zapis {

void EvaluationFlow::RunEvaluation() {
    const CZapisEditorView& editor = m_context.editor;
    ExerciseSession& session = m_context.session;
    if (!editor.GetDocument()) {
        return;
    }
    const ViewSettings& settings = m_commands.Settings();
    const LineMetricsState layout = MeasureLineMetrics(editor, settings);
    if (session.TypedText().resultShown) {
        session.LayOutResultAgain(settings.evalType, layout);
        return;
    }
    ShowResult(session.CountResult({settings.evalType, editor.GetPasteOrigin()}, layout));
}

void EvaluationFlow::ShowResult(const EvaluationResult& evaluation) {
    ExerciseSession& session = m_context.session;
    const bool shownByCategorySwitch = ShowResultDialog(evaluation);
    if (!m_bPreviewRequested) {
        session.ShowTypedText(false);
    } else if (!shownByCategorySwitch) {
        session.ShowEvaluatedText();
    }
    session.ResultShown();
}

bool EvaluationFlow::ShowResultDialog(const EvaluationResult& evaluation) {
    // In the Výsledok category there is no dialog; the evaluated text shown
    // there carries the report lines of this evaluation.
    if (!m_context.editor.GetDocument() || m_context.host.IsResultCategoryActive()) {
        return false;
    }
    bool preview = false;
    {
        CResultDlg dialog(m_context.services.messages(), m_context.session.DialogParent());
        dialog.results = evaluation.dialogTexts;
        dialog.previewRequested = false;
        ExecModal(m_context.services.modalDialogs(), dialog);
        preview = dialog.previewRequested;
    }
    m_bPreviewRequested = preview;
    if (!preview) {
        return false;
    }
    m_context.host.ActivateResultCategory();
    return m_context.host.IsResultCategoryActive();
}

} // namespace zapis
