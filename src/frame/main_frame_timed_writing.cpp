// The timed-writing commands: "Písanie v trvaní" (32801) switches between a
// time limit and the continuous animation of the progress bar, "Zobraziť
// postup" (32819) shows or hides the progress, and the time choice (32821) is
// read by the timer itself.

#include "frame/main_frame.h"
#include "platform/command_router.h"
#include "resources/command_ids.h"
#include "ribbon/ribbon_controls.h"
#include "session/exercise_session.h"

void CMainFrame::BindTimedWritingCommands() {
    zapis::CommandRouter& commands = *m_pCommands;
    commands.Bind(
        zapis::cmd::TimedWriting, [this] { OnTimedWriting(); },
        [this](zapis::CommandState& state) { OnUpdateTimedWriting(state); });
    commands.Bind(
        zapis::cmd::ShowProgress, [this] { OnShowProgress(); },
        [this](zapis::CommandState& state) { OnUpdateShowProgress(state); });
    commands.Bind(zapis::cmd::TimeInterval, [this] { OnTimeInterval(); });
}

void CMainFrame::OnTimedWriting() {
    const bool timed = !m_session.TimedWriting().timedWriting;
    m_session.SetTimedWriting(timed);
    m_pProgressBar->SetInfiniteMode(!timed);

    if (timed) {
        if (m_session.IsTyping()) {
            StartWritingTimer(); // the limit counts from now
        }
    } else if (m_session.TimedWriting().timerRunning) {
        KillWritingTimer();
        m_session.StopWritingClock();
        m_pProgressBar->SetPos(0);
    }
}

void CMainFrame::OnUpdateTimedWriting(zapis::CommandState& state) const {
    state.SetCheck(m_session.TimedWriting().timedWriting);
}

void CMainFrame::OnShowProgress() {
    m_session.SetShowProgress(!m_session.TimedWriting().showProgress);
}

void CMainFrame::OnUpdateShowProgress(zapis::CommandState& state) const {
    state.SetCheck(m_session.TimedWriting().showProgress);
}

// The choice is read when the timer starts and at every tick.
void CMainFrame::OnTimeInterval() {}
