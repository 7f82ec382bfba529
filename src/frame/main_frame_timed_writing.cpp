// The timed-writing commands: "Písanie v trvaní" (32801) switches between a
// time limit and the continuous animation of the progress bar, "Zobraziť
// postup" (32819) shows or hides the progress, and the time choice (32821) is
// read by the timer itself.

#include "document/zapis_editor_doc.h"
#include "view/zapis_editor_view.h"
#include "platform/command_router.h"
#include "frame/main_frame.h"
#include "frame/ribbon/ribbon_controls.h"
#include "resources/command_ids.h"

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
    m_bTimedWriting = m_bTimedWriting == 0 ? 1 : 0;
    m_pProgressBar->SetInfiniteMode(m_bTimedWriting == 0);

    if (m_bTimedWriting == 1) {
        const CZapisEditorDoc* doc = m_pTypingView ? m_pTypingView->GetDocument() : nullptr;
        if (doc && doc->m_nTypingState == tsTyping) {
            StartWritingTimer(); // the limit counts from now
        }
    } else if (m_bTimerRunning == 1) {
        KillWritingTimer();
        m_bTimerRunning = 0;
        m_pProgressBar->SetPos(0);
    }
}

void CMainFrame::OnUpdateTimedWriting(zapis::CommandState& state) const {
    state.SetCheck(m_bTimedWriting == 1);
}

void CMainFrame::OnShowProgress() {
    m_bShowProgress = m_bShowProgress == 1 ? 0 : 1;
}

void CMainFrame::OnUpdateShowProgress(zapis::CommandState& state) const {
    state.SetCheck(m_bShowProgress == 1);
}

// The choice is read when the timer starts and at every tick.
void CMainFrame::OnTimeInterval() {}
