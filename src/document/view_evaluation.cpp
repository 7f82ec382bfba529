// The evaluation drivers: "Vyhodnotiť" (32775) and the shared sequence that
// every trigger ends in: the typed text is prepared, an etalon is made sure
// of (chosen for this evaluation only when none is loaded, confirmed when the
// Editor category is active) and the typed text is compared with the
// reference text. With evaluation switched off the typed text is shown with
// its header instead.

#include "dialogs/check_etalon_dlg.h"
#include "dialogs/modal_dialogs.h"
#include "dialogs/no_eval_dlg.h"
#include "document/typing_view_host.h"
#include "document/zapis_editor_doc.h"
#include "document/zapis_editor_view.h"
#include "frame/command_router.h"
#include "frame/main_frame.h"
#include "resources/command_ids.h"

#include <QTextDocument>

namespace {

// Forgets the texts and paths of an etalon that was chosen for one evaluation
// only. The title stays: it names the result.
void ClearEtalonTexts(CMainFrame& frame) {
    frame.m_strAnswerText.clear();
    frame.m_strAnswerPath.clear();
    frame.m_strEtalonText.clear();
    frame.m_strEtalonPath.clear();
    frame.FillEtalonPane();
}

// The student chooses an etalon for this evaluation; false (and nothing kept)
// when the choice is cancelled or a text cannot be read.
bool ChooseTemporaryEtalon(CMainFrame& frame, CZapisEditorView& view) {
    const int kind = frame.ChooseEtalonFile();
    if (kind < 0 || frame.LoadEtalonText(&view) < 1) {
        ClearEtalonTexts(frame);
        return false;
    }
    if (kind == 2 && frame.LoadAnswerText(&view) < 1) {
        view.OnCloseEtalon();
        ClearEtalonTexts(frame);
        return false;
    }
    frame.SetEtalonCaption(frame.m_strEtalonTitle);
    return true;
}

// "Kontrola etalónu": false when nothing is to be evaluated.
bool ConfirmLoadedEtalon(CMainFrame& frame, CZapisEditorView& view) {
    CCheckEtalonDlg dialog(&view);
    dialog.m_bChooseOther = 0;
    if (zapis::ExecModal(dialog) != QDialog::Accepted) {
        return false;
    }
    if (dialog.m_bChooseOther == 0) {
        return true;
    }
    if (!frame.OpenEtalon(&view)) {
        return false;
    }
    frame.SetEtalonCaption(frame.m_strEtalonTitle);
    return true;
}

} // namespace

void CZapisEditorView::BindEvaluationCommands(zapis::CommandRouter& router) {
    router.Bind(
        zapis::cmd::Evaluate, [this] { OnEvaluate(); },
        [this](zapis::CommandState& state) { OnUpdateEditGoto(state); });
}

void CZapisEditorView::OnEvaluate() {
    if (m_pHost && m_pHost->IsEditorCategoryActive()) {
        EvaluateFromMenu();
    }
}

void CZapisEditorView::OnUpdateEditGoto(zapis::CommandState& state) const {
    state.Enable(!document()->isEmpty());
}

void CZapisEditorView::EvaluateFromMenu() {
    if (m_pHost) {
        m_pHost->StopWritingTimer();
    }
    if (RefuseEmptyExercise()) {
        return;
    }
    if (m_pDocument->m_nTypingState == tsTyping) {
        m_keyStats.Stop();
    }
    EvaluateTypedText();
}

// A time-out may come while another category shows the etalon or a result in
// the editor: the typed text is brought back first, so that it is what gets
// evaluated.
void CZapisEditorView::ActivateEditorCategory() {
    CMainFrame* frame = MainFrame();
    if (frame && frame->m_nActiveCategory != frame->m_nEditorCategory) {
        frame->ActivateCategory(frame->m_nEditorCategory);
    }
}

void CZapisEditorView::EvaluateTypedText() {
    if (PrepareTypedText() < 1) {
        return;
    }
    if (m_bEvaluationOn != 0) {
        EvaluateAgainstEtalon();
        return;
    }
    CNoEvalDlg dialog;
    if (zapis::ExecModal(dialog) != QDialog::Accepted) {
        return;
    }
    UpdateLineMetrics();
    m_pDocument->m_nTypingState = tsTypedWithHeader;
    ShowTypedTextWithHeader(1);
}

void CZapisEditorView::EvaluateAgainstEtalon() {
    CMainFrame* frame = MainFrame();
    if (!frame || !m_pDocument) {
        return;
    }
    bool temporary = false;
    if (!frame->HasReferenceText()) {
        temporary = true;
        if (!ChooseTemporaryEtalon(*frame, *this)) {
            return;
        }
    } else if (frame->m_nActiveCategory == frame->m_nEditorCategory && !ConfirmLoadedEtalon(*frame, *this)) {
        return;
    }

    m_evaluator.referenceText =
        frame->m_strAnswerPath.isEmpty() ? frame->m_strEtalonText : frame->m_strAnswerText;
    if (m_pDocument->m_nTypingState > tsTyping) {
        m_keyStats.ClearErrors(); // the errors of the previous evaluation
    }
    m_pDocument->m_bResultShown = 0;
    m_pDocument->m_nTypingState = tsEvaluated;
    m_evaluator.Compare();
    m_evaluator.MergeSubstitutions();
    RunEvaluation();

    if (temporary) {
        ClearEtalonTexts(*frame);
        frame->SetEtalonCaption(QString());
    }
}
