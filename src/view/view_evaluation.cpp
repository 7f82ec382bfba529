// The evaluation drivers: "Vyhodnotiť" (32775) and the shared sequence that
// every trigger ends in: the typed text is prepared, an etalon is made sure
// of (chosen for this evaluation only when none is loaded, confirmed when the
// Editor category is active) and the typed text is compared with the
// reference text. With evaluation switched off the typed text is shown with
// its header instead.

#include "dialogs/check_etalon_dlg.h"
#include "platform/modal_dialogs.h"
#include "dialogs/no_eval_dlg.h"
#include "session/exercise_session.h"
#include "view/typing_view_host.h"
#include "document/zapis_editor_doc.h"
#include "view/zapis_editor_view.h"
#include "platform/command_router.h"
#include "resources/command_ids.h"

#include <QTextDocument>

namespace {

// The student chooses an etalon for this evaluation; false (and nothing kept)
// when the choice is cancelled or a text cannot be read.
// The title stays when the texts are forgotten: it names the result.
bool ChooseTemporaryEtalon(zapis::ExerciseSession& session) {
    return session.OpenEtalon(zapis::EtalonUse::thisEvaluation) == zapis::EtalonOpening::opened;
}

// "Kontrola etalónu": false when nothing is to be evaluated.
bool ConfirmLoadedEtalon(zapis::ModalDialogs& dialogs, zapis::ExerciseSession& session,
                         CZapisEditorView& view) {
    CCheckEtalonDlg dialog(&view);
    dialog.m_bChooseOther = 0;
    if (zapis::ExecModal(dialogs, dialog) != QDialog::Accepted) {
        return false;
    }
    if (dialog.m_bChooseOther == 0) {
        return true;
    }
    return session.OpenEtalon(zapis::EtalonUse::nextEvaluation) == zapis::EtalonOpening::opened;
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
    StopWritingTimer();
    if (RefuseEmptyExercise()) {
        return;
    }
    if (m_pSession->GetTypingState() == TypingState::tsTyping) {
        m_pSession->StopKeyStats();
    }
    EvaluateTypedText();
}

// A time-out may come while another category shows the etalon or a result in
// the editor: the typed text is brought back first, so that it is what gets
// evaluated.
void CZapisEditorView::ActivateEditorCategory() {
    if (m_pHost && !m_pHost->IsEditorCategoryActive()) {
        m_pHost->ActivateEditorCategory();
    }
}

void CZapisEditorView::EvaluateTypedText() {
    if (PrepareTypedText() < 1) {
        return;
    }
    if (m_settings.evaluationOn) {
        EvaluateAgainstEtalon();
        return;
    }
    CNoEvalDlg dialog;
    if (zapis::ExecModal(m_services.modalDialogs(), dialog) != QDialog::Accepted) {
        return;
    }
    UpdateLineMetrics();
    m_pSession->SetTypingState(TypingState::tsTypedWithHeader);
    ShowTypedTextWithHeader(1);
}

void CZapisEditorView::EvaluateAgainstEtalon() {
    if (!m_pHost || !m_pDocument) {
        return;
    }
    bool temporary = false;
    if (!m_pSession->HasReferenceText()) {
        temporary = true;
        if (!ChooseTemporaryEtalon(*m_pSession)) {
            return;
        }
    } else if (m_pHost->IsEditorCategoryActive() &&
               !ConfirmLoadedEtalon(m_services.modalDialogs(), *m_pSession, *this)) {
        return;
    }

    if (m_pSession->GetTypingState() > TypingState::tsTyping) {
        m_pSession->ClearKeyErrors(); // the errors of the previous evaluation
    }
    m_pSession->SetResultShown(false);
    m_pSession->SetTypingState(TypingState::tsEvaluated);
    m_pSession->CompareWithReference();
    RunEvaluation();

    if (temporary) {
        m_pSession->ForgetEtalonTexts();
        m_pSession->SetEtalonCaption(QString());
    }
}
