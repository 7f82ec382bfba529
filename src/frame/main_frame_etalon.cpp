// The frame's part of the etalon: the commands of the Etalón category, and
// what the window shows of the session's etalon (pane, caption).

#include "frame/main_frame.h"
#include "platform/command_router.h"
#include "resources/command_ids.h"
#include "session/exercise_session.h"
#include "view/zapis_editor_view.h"

#include <QDockWidget>

void CMainFrame::FollowSession() {
    connect(&m_session, &zapis::ExerciseSession::etalonTextChanged, this, &CMainFrame::FillEtalonPane);
    connect(&m_session, &zapis::ExerciseSession::etalonCaptionChanged, this, &CMainFrame::SetEtalonCaption);
    connect(&m_session, &zapis::ExerciseSession::etalonClosed, this, [this] {
        if (m_wndEtalonPane && !m_wndEtalonPane->isHidden()) {
            m_panes.etalon = false;
            m_wndEtalonPane->hide();
        }
    });
}

void CMainFrame::BindEtalonCommands() {
    if (!m_pTypingView) {
        return; // without the typing view the commands stay disabled
    }
    CZapisEditorView* view = m_pTypingView;
    zapis::CommandRouter& commands = *m_pCommands;
    commands.Bind(zapis::cmd::OpenEtalon, [view] { view->OnOpenEtalon(); });
    commands.Bind(
        zapis::cmd::CloseEtalon, [view] { view->OnCloseEtalon(); },
        [view](zapis::CommandState& state) { view->OnUpdateCloseEtalon(state); });
}
