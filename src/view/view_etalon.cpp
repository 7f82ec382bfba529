// The etalon commands of the view: "Otvoriť" (32873), opening a file of the
// texts pane, "Zatvoriť" (32875) and its update handler.

#include "document/zapis_editor_doc.h"
#include "view/zapis_editor_view.h"
#include "platform/command_router.h"
#include "view/typing_view_host.h"

void CZapisEditorView::OnOpenEtalon() {
    if (m_pHost) {
        OpenChosenEtalon(m_pHost->ChooseEtalonFile());
    }
}

void CZapisEditorView::OpenEtalonByPath(const QString& path) {
    if (m_pHost) {
        OpenChosenEtalon(m_pHost->SetEtalonFile(path));
    }
}

void CZapisEditorView::OpenChosenEtalon(int kind) {
    if (kind < 0 || m_pHost->LoadEtalonText() < 1) {
        return;
    }
    if (kind == 2 && m_pHost->LoadAnswerText() < 1) {
        OnCloseEtalon();
        return;
    }
    m_pHost->SetEtalonCaption(m_pHost->EtalonTitle());
    m_pHost->SetEtalonLoaded(true);
    if (m_pDocument && m_pDocument->m_nTypingState > tsTyping && ConfirmNewEtalon() == 0) {
        EvaluateAgainstEtalon();
    }
    ShowEtalonInView();
}

void CZapisEditorView::OnCloseEtalon() {
    if (!m_pHost) {
        return;
    }
    m_pHost->ForgetEtalonTexts(false);
    m_pHost->SetEtalonCaption(QString());
    m_pHost->SetEtalonLoaded(false);
    m_pHost->HideEtalonPane();
    if (m_pHost->IsEtalonCategoryActive()) {
        ClearText();
        moveCursor(QTextCursor::Start);
        ensureCursorVisible();
    }
}

void CZapisEditorView::OnUpdateCloseEtalon(zapis::CommandState& state) const {
    const int typingState = m_pDocument ? m_pDocument->m_nTypingState : tsEmpty;
    state.Enable(m_pHost && !m_pHost->EtalonPath().isEmpty() && typingState <= tsTyping &&
                 m_pHost->IsEtalonLoaded());
}
