// The etalon pane's contents: the etalon cut at the editor's width, and the
// line that follows the editor's caret.

#include <QDockWidget>

#include "exercise/exercise_commands.h"
#include "exercise/measured_line_metrics.h"
#include "frame/main_frame.h"
#include "frame/pane_dock.h"
#include "panes/etalon_pane_wnd.h"
#include "panes/etalon_wrap.h"
#include "session/exercise_session.h"

void CMainFrame::CreateEtalonPaneWnd() {
    auto* contents = new CEtalonPaneWnd([this] { return m_lfFont; }, m_wndEtalonPane);
    m_wndEtalonPane->setWidget(contents);
}

CEtalonPaneWnd* CMainFrame::EtalonPaneWnd() const {
    if (!m_wndEtalonPane) {
        return nullptr;
    }
    m_wndEtalonPane->MakeContents();
    return qobject_cast<CEtalonPaneWnd*>(m_wndEtalonPane->widget());
}

void CMainFrame::FillEtalonPane() {
    if (!m_wndEtalonPane) {
        return;
    }
    if (!m_wndEtalonPane->HasContents()) {
        // Made with an etalon to show, and filled as they are made; without
        // one they would stay empty.
        if (!m_session.EtalonText().empty()) {
            m_wndEtalonPane->MakeContents();
        }
        return;
    }
    CEtalonPaneWnd* pane = EtalonPaneWnd();
    if (!pane) {
        return;
    }
    const int lineChars =
        m_pExercise && m_pTypingView
            ? zapis::MeasureLineMetrics(*m_pTypingView, m_pExercise->Settings()).editorLineChars
            : 0;
    pane->m_arrLines = zapis::WrapEtalonLines(m_session.EtalonText(), lineChars);
    pane->FillList();
}

void CMainFrame::SelectEtalonLine(int line) {
    // Without an etalon the pane's list is empty: nothing to select or clear.
    if (m_wndEtalonPane && !m_wndEtalonPane->HasContents() && m_session.EtalonText().empty()) {
        return;
    }
    if (CEtalonPaneWnd* pane = EtalonPaneWnd()) {
        pane->SelectLine(line);
    }
}
