// The frame's part of the etalon: what the window shows of the session's
// etalon (pane, caption).

#include "frame/main_frame.h"
#include "session/exercise_session.h"

#include <QDockWidget>

void CMainFrame::FollowSession() {
    connect(&m_session, &zapis::ExerciseSession::etalonTextChanged, this, [this] { FillEtalonPane(); });
    connect(&m_session, &zapis::ExerciseSession::etalonCaptionChanged, this, &CMainFrame::SetEtalonCaption);
    connect(&m_session, &zapis::ExerciseSession::etalonClosed, this, [this] {
        if (m_wndEtalonPane && !m_wndEtalonPane->isHidden()) {
            m_panes.etalon = false;
            m_wndEtalonPane->hide();
        }
    });
}
