// The one-second writing timer: started at the first keystroke, it moves the
// progress bar and, with timed writing on, ends the exercise at the limit.

#include <QComboBox>
#include <QTimerEvent>

#include "evaluation/clock.h"
#include "exercise/evaluation_flow.h"
#include "exercise/exercise_commands.h"
#include "frame/main_frame.h"
#include "platform/command_router.h"
#include "ribbon/ribbon_controls.h"
#include "session/exercise_session.h"
#include "view/zapis_editor_view.h"

namespace {
constexpr int kTickMs = 1000;
} // namespace

void CMainFrame::StartWritingTimer() {
    if (!m_session.StartWritingClock(m_services.clock().SteadyMs(), m_pTimeCombo->currentIndex())) {
        return;
    }
    KillWritingTimer();
    m_nTimerId = startTimer(kTickMs);
}

void CMainFrame::StopWritingTimer() {
    if (m_session.TimedWriting().timerRunning) {
        KillWritingTimer();
    }
    m_session.StopWritingClock();
    m_pProgressBar->SetPos(0);
}

void CMainFrame::KillWritingTimer() {
    if (m_nTimerId != 0) {
        killTimer(m_nTimerId);
        m_nTimerId = 0;
    }
}

void CMainFrame::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_nTimerId) {
        OnTimer();
        return;
    }
    QMainWindow::timerEvent(event);
}

void CMainFrame::OnTimer() {
    const zapis::TimedWritingTick tick =
        m_session.TickWritingClock(m_services.clock().SteadyMs(), m_pTimeCombo->currentIndex());
    if (!tick.timeOut) {
        m_pProgressBar->SetPos(tick.progressPos);
        return;
    }
    OnWritingTimeOut();
}

void CMainFrame::OnWritingTimeOut() {
    KillWritingTimer();
    m_pProgressBar->SetPos(100);
    EvaluateOnTimeout();
    m_pProgressBar->SetPos(0);
    m_pCommands->RequestRefresh();
}

// The time-out evaluation of the typing view (never of whatever else the
// frame shows, such as the print preview).
void CMainFrame::EvaluateOnTimeout() {
    StopWritingTimer();
    if (m_pTypingView && m_pExercise) {
        m_pExercise->Evaluation().EvaluateOnTimeout();
    }
}
