// The one-second writing timer: started at the first keystroke, it moves the
// progress bar and, with timed writing on, ends the exercise at the limit.

#include <QComboBox>
#include <QTimerEvent>

#include "evaluation/clock.h"
#include "platform/command_router.h"
#include "frame/main_frame.h"

#include "view/zapis_editor_view.h"
#include "frame/ribbon/ribbon_controls.h"

namespace {
constexpr int kTickMs = 1000;
constexpr int kMsPerMinute = 60000;
constexpr int kStepAfterLast = 90; // the animation starts again above this
} // namespace

void CMainFrame::StartWritingTimer() {
    if (m_bTimedWriting == 1) {
        m_nTimeLimitMs = (m_pTimeCombo->currentIndex() + 1) * kMsPerMinute;
        if (m_nTimeLimitMs < 1) {
            return;
        }
    }
    m_tbStart = zapis::ProgramClock().SteadyMs();
    KillWritingTimer();
    m_nTimerId = startTimer(kTickMs);
    m_bTimerRunning = 1;
}

void CMainFrame::StopWritingTimer() {
    if (m_bTimerRunning == 1) {
        KillWritingTimer();
    }
    m_bTimerRunning = 0;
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
    if (m_pProgressBar->IsInfiniteMode()) {
        if (m_nProgressStep > kStepAfterLast) {
            m_nProgressStep = 2;
        }
        m_nProgressStep += 2;
        m_pProgressBar->SetPos(m_bShowProgress == 1 ? m_nProgressStep : 0);
        return;
    }
    m_tbNow = zapis::ProgramClock().SteadyMs();
    // Whole seconds on both sides, as a clock of seconds would give them.
    m_nElapsedMs = static_cast<int>((m_tbNow / 1000 - m_tbStart / 1000) * 1000);
    m_nTimeLimitMs = (m_pTimeCombo->currentIndex() + 1) * kMsPerMinute;
    if (m_nElapsedMs < m_nTimeLimitMs) {
        const auto percent = static_cast<float>(static_cast<double>(m_nElapsedMs) / m_nTimeLimitMs * 100.0);
        m_pProgressBar->SetPos(m_bShowProgress == 1 ? static_cast<int>(percent) : 0);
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
    if (m_pTypingView) {
        m_pTypingView->EvaluateOnTimeout();
    }
}
