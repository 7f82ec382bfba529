// The etalon commands of the view: "Otvoriť" (32873), opening a file of the
// texts pane, "Zatvoriť" (32875) and its update handler.

#include "document/zapis_editor_doc.h"
#include "document/zapis_editor_view.h"
#include "frame/command_router.h"
#include "frame/main_frame.h"

#include <QDockWidget>

// When there is no frame, nothing is opened.
void CZapisEditorView::OnOpenEtalon() {
    if (CMainFrame* frame = MainFrame()) {
        OpenChosenEtalon(frame->ChooseEtalonFile());
    }
}

void CZapisEditorView::OpenEtalonByPath(const QString& path) {
    if (CMainFrame* frame = MainFrame()) {
        OpenChosenEtalon(frame->SetEtalonFile(path));
    }
}

// Both callers call this only after they find a frame. A negative kind means nothing was chosen.
void CZapisEditorView::OpenChosenEtalon(int kind) {
    CMainFrame* frame = MainFrame();
    if (kind < 0 || frame->LoadEtalonText(this) < 1) {
        return;
    }
    // Kind 2 also needs the answer text. Without it, the etalon that was just loaded is closed
    // again, so no half-loaded pair is left.
    if (kind == 2 && frame->LoadAnswerText(this) < 1) {
        OnCloseEtalon();
        return;
    }
    frame->SetEtalonCaption(frame->m_strEtalonTitle);
    frame->m_bEtalonLoaded = 1;
    // A result is shown only past tsTyping. When ConfirmNewEtalon returns 0, the typed text is
    // kept and evaluated again against the new etalon.
    if (m_pDocument && m_pDocument->m_nTypingState > tsTyping && ConfirmNewEtalon() == 0) {
        EvaluateAgainstEtalon();
    }
    ShowEtalonInView();
}

void CZapisEditorView::OnCloseEtalon() {
    CMainFrame* frame = MainFrame();
    if (!frame) {
        return;
    }
    frame->m_strAnswerText.clear();
    frame->m_strAnswerPath.clear();
    frame->m_strEtalonText.clear();
    frame->m_strEtalonPath.clear();
    frame->FillEtalonPane();
    frame->m_strEtalonTitle.clear();
    frame->SetEtalonCaption(frame->m_strEtalonTitle);
    frame->m_bEtalonLoaded = 0;
    // The pane is hidden only if it is showing, and its show flag is cleared along with it.
    if (frame->m_wndEtalonPane && !frame->m_wndEtalonPane->isHidden()) {
        frame->m_bShowEtalonPane = 0;
        frame->m_wndEtalonPane->hide();
    }
    // The editor is emptied only while the etalon category is the active one.
    if (frame->m_nActiveCategory == frame->m_nEtalonCategory) {
        ClearText();
        moveCursor(QTextCursor::Start);
        ensureCursorVisible();
    }
}

void CZapisEditorView::OnUpdateCloseEtalon(zapis::CommandState& state) const {
    const CMainFrame* frame = MainFrame();
    // Without a document, the state counts as tsEmpty. Closing is allowed only before a result is
    // shown.
    const int typingState = m_pDocument ? m_pDocument->m_nTypingState : tsEmpty;
    state.Enable(frame && !frame->m_strEtalonPath.isEmpty() && typingState <= tsTyping &&
                 frame->m_bEtalonLoaded);
}
