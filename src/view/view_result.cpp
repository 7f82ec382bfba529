// The result of an evaluation: display lines, counts and grade, the result
// dialog at its first display, and then the evaluated text ("Náhľad") or the
// typed text. While a result is shown the same pass lays the evaluated text
// out again, without the dialog.

#include "platform/modal_dialogs.h"
#include "dialogs/result_dlg.h"
#include "document/zapis_editor_doc.h"
#include "session/exercise_session.h"
#include "view/zapis_editor_view.h"
#include "evaluation/grading.h"
#include "evaluation/report_lines.h"
#include "evaluation/statistics.h"
#include "view/typing_view_host.h"
#include "platform/text_codec.h"

void CZapisEditorView::RunEvaluation() {
    if (!m_pDocument) {
        return;
    }
    const bool relayout = m_pSession->TypedText().resultShown;
    UpdateLineMetrics();
    m_pSession->ComputeResult(m_settings.evalType, relayout);
    if (relayout) {
        ComposeEvaluatedText();
        return;
    }
    ShowResultDialog();
    if (m_bPreviewRequested == 1) {
        ComposeEvaluatedText();
    } else {
        ShowTypedTextWithHeader(0);
    }
    m_pSession->SetResultShown(true);
}

void CZapisEditorView::ShowResultDialog() {
    if (!m_pHost || !m_pDocument) {
        return;
    }
    const std::string etalonPath = zapis::ToWindows1250(m_pSession->EtalonFiles().etalonPath);
    zapis::ReportInputs inputs;
    inputs.etalonPath = etalonPath;
    inputs.timeMeasured = m_pSession->TypedText().timeMeasured;
    inputs.evaluatedLater = m_pSession->TypedText().evaluatedLater;
    inputs.openedFromFile = m_pSession->TypedText().openedFromFile;
    inputs.evalType = m_settings.evalType;
    inputs.pasteOrigin = m_nPasteOrigin;

    if (m_pHost->IsResultCategoryActive()) {
        // No dialog here, but the evaluated text shown later carries the
        // report lines of this evaluation, not those of the one before.
        zapis::ResultDialogTexts unused;
        m_pSession->BuildReportLines(inputs, unused);
        return;
    }

    bool preview = false;
    {
        CResultDlg dialog(m_services.messages(), this);
        m_pSession->BuildReportLines(inputs, dialog.results);
        dialog.previewRequested = false;
        zapis::ExecModal(m_services.modalDialogs(), dialog);
        preview = dialog.previewRequested;
    }
    if (!preview) {
        m_bPreviewRequested = 0;
        return;
    }
    m_bPreviewRequested = 1;
    m_pHost->ActivateResultCategory();
}
