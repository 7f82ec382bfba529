// The etalon pane's contents: the etalon cut at the editor's width, and the
// line that follows the editor's caret.

#include <QDockWidget>

#include "frame/main_frame.h"
#include "panes/etalon_pane_wnd.h"
#include "panes/etalon_wrap.h"
#include "session/exercise_session.h"

void CMainFrame::CreateEtalonPaneWnd() {
    auto* contents = new CEtalonPaneWnd([this] { return m_lfFont; }, m_wndEtalonPane);
    m_wndEtalonPane->setWidget(contents);
}

CEtalonPaneWnd* CMainFrame::EtalonPaneWnd() const {
    return m_wndEtalonPane ? qobject_cast<CEtalonPaneWnd*>(m_wndEtalonPane->widget()) : nullptr;
}

void CMainFrame::FillEtalonPane() {
    CEtalonPaneWnd* pane = EtalonPaneWnd();
    if (!pane) {
        return;
    }
    pane->m_arrLines =
        zapis::WrapEtalonLines(m_session.EtalonText(), m_session.LineMetrics().editorLineChars);
    pane->FillList();
}

void CMainFrame::SelectEtalonLine(int line) {
    if (CEtalonPaneWnd* pane = EtalonPaneWnd()) {
        pane->SelectLine(line);
    }
}
