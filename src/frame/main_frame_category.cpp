// The ribbon's category change, as the ribbon announces it.

#include "frame/command_router.h"
#include "frame/main_frame.h"
#include "frame/ribbon/ribbon.h"

void CMainFrame::ActivateCategory(int position) {
    if (m_wndRibbonBar->ActiveCategory() != position) {
        m_wndRibbonBar->SetActiveCategory(position); // the switch runs before this returns
    }
}

// Runs synchronously inside every change of the ribbon's active category,
// by a click on a tab or from code.
void CMainFrame::OnRibbonCategoryChanged() {
    const int newPosition = m_wndRibbonBar->ActiveCategory();
    if (newPosition == m_nActiveCategory) {
        m_bShowArchivePane = 0;
        return;
    }
    SwitchCategory(newPosition);
    m_pCommands->RefreshAll();
}

// Leaving the old category and entering the new one (panes and what the
// editor shows) is the category switch's; the frame records the change.
void CMainFrame::SwitchCategory(int newPosition) {
    m_nActiveCategory = newPosition;
}
