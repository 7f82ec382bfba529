// The ribbon's category change, as the ribbon announces it: the panes and
// what the editor shows follow the active category.

#include <QDockWidget>

#include "exercise/archive_commands.h"
#include "exercise/editor_contents.h"
#include "exercise/exercise_commands.h"
#include "frame/main_frame.h"
#include "platform/command_router.h"
#include "ribbon/ribbon.h"
#include "session/exercise_session.h"
#include "view/zapis_editor_view.h"

namespace {

bool IsPaneShown(const QDockWidget* pane) {
    return pane && !pane->isHidden();
}

} // namespace

void CMainFrame::ActivateCategory(RibbonCategory category) {
    ActivateCategoryAt(CategoryPosition(category));
}

void CMainFrame::ActivateCategoryAt(int position) {
    if (m_wndRibbonBar->ActiveCategory() != position) {
        m_wndRibbonBar->SetActiveCategory(position); // the switch runs before this returns
    }
}

int CMainFrame::CategoryPosition(RibbonCategory category) const {
    switch (category) {
    case rcEtalon:
        return m_nEtalonCategory;
    case rcResult:
        return m_nResultCategory;
    case rcEditor:
        break;
    }
    return m_nEditorCategory;
}

bool CMainFrame::IsEtalonPaneVisible() const {
    return IsPaneShown(m_wndEtalonPane);
}

// Runs synchronously inside every change of the ribbon's active category,
// by a click on a tab or from code.
void CMainFrame::OnRibbonCategoryChanged() {
    const int newPosition = m_wndRibbonBar->ActiveCategory();
    if (newPosition == m_nActiveCategory) {
        m_panes.archive = false;
        return;
    }
    SwitchCategory(newPosition);
    m_pCommands->RefreshAll();
}

// Leaves the active category and enters the one at `newPosition`: each has
// its own pane and its own content in the editor. Whether a pane is shown on
// entering is judged on its visibility before anything was hidden.
void CMainFrame::SwitchCategory(int newPosition) {
    const bool textsShown = IsPaneShown(m_wndTextsPane);
    const bool etalonShown = IsPaneShown(m_wndEtalonPane);
    const bool archiveShown = IsPaneShown(m_wndArchivePane);
    CZapisEditorView* view = m_pTypingView;
    zapis::EditorContents* contents = view && m_pExercise ? &m_pExercise->Contents() : nullptr;

    if (m_nActiveCategory == m_nEtalonCategory) {
        m_panes.texts = textsShown;
        if (textsShown) {
            m_wndTextsPane->hide();
        }
        if (contents) {
            contents->EmptyEditor();
        } else {
            m_pEditor->clear();
        }
    } else if (m_nActiveCategory == m_nEditorCategory) {
        if (etalonShown) {
            m_wndEtalonPane->hide();
        }
        if (contents) {
            contents->StashTypedText();
        }
    } else if (m_nActiveCategory == m_nResultCategory) {
        m_panes.archive = archiveShown;
        if (archiveShown) {
            m_wndArchivePane->hide();
        }
        if (m_pExercise) {
            m_pExercise->Archive().CloseArchive();
        }
        if (contents) {
            contents->LeaveResultCategory();
        }
    }

    m_nActiveCategory = newPosition;

    if (newPosition == m_nEtalonCategory) {
        if (m_panes.texts && !textsShown) {
            m_wndTextsPane->show();
        }
        if (contents) {
            contents->ShowEtalonInView();
        }
    } else if (newPosition == m_nEditorCategory) {
        if (m_panes.etalon && !m_session.EtalonText().empty() && !etalonShown) {
            m_wndEtalonPane->show();
        }
        if (contents) {
            contents->RestoreTypedText();
            contents->RemeasureForCategory();
            view->setFocus();
        }
    } else if (newPosition == m_nResultCategory) {
        if (m_panes.archive && !archiveShown) {
            m_wndArchivePane->show();
        }
        if (contents) {
            contents->ShowEvaluatedText();
            contents->RemeasureForCategory();
        }
    }
}
