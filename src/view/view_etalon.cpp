// The etalon commands of the view: "Otvoriť" (32873), opening a file of the
// texts pane, "Zatvoriť" (32875) and its update handler.

#include "document/zapis_editor_doc.h"
#include "session/exercise_session.h"
#include "view/zapis_editor_view.h"
#include "platform/command_router.h"
#include "view/typing_view_host.h"

void CZapisEditorView::OnOpenEtalon() {
    if (m_pHost) {
        OpenChosenEtalon(m_pSession->ChooseEtalonFile());
    }
}

void CZapisEditorView::OpenEtalonByPath(const QString& path) {
    if (m_pHost) {
        OpenChosenEtalon(m_pSession->SetEtalonFile(path));
    }
}

void CZapisEditorView::OpenChosenEtalon(int kind) {
    if (kind < 0 || m_pSession->LoadEtalonText() < 1) {
        return;
    }
    if (kind == 2 && m_pSession->LoadAnswerText() < 1) {
        OnCloseEtalon();
        return;
    }
    m_pSession->SetEtalonCaption(m_pSession->EtalonFiles().title);
    m_pSession->MarkEtalonLoaded();
    if (m_pDocument && m_pSession->GetTypingState() > TypingState::tsTyping && ConfirmNewEtalon() == 0) {
        EvaluateAgainstEtalon();
    }
    ShowEtalonInView();
}

void CZapisEditorView::OnCloseEtalon() {
    m_pSession->CloseEtalon();
}

// The session closed the etalon (by the command, or because a chosen one
// could not be read): the Etalón category shows nothing any more.
void CZapisEditorView::OnEtalonClosed() {
    if (m_pHost && m_pHost->IsEtalonCategoryActive()) {
        ClearText();
        moveCursor(QTextCursor::Start);
        ensureCursorVisible();
    }
}

void CZapisEditorView::OnUpdateCloseEtalon(zapis::CommandState& state) const {
    const TypingState typingState = m_pSession->GetTypingState();
    state.Enable(m_pHost && !m_pSession->EtalonFiles().etalonPath.isEmpty() && typingState <= TypingState::tsTyping &&
                 m_pSession->IsEtalonLoaded());
}
