// The explorer panes' contents: the texts directory and the archive directory
// as trees (panes/file_view.h), what opening and closing in them does, and
// their menu "Průzkumník" with the commands 154, 32806 and 32844, which act
// on the pane whose menu was opened.

#include <QComboBox>
#include <QMenu>

#include "exercise/etalon_commands.h"
#include "exercise/exercise_commands.h"
#include "frame/command_menu.h"
#include "frame/main_frame.h"
#include "frame/pane_dock.h"
#include "panes/file_view.h"
#include "platform/command_router.h"
#include "platform/services.h"
#include "platform/shell_opener.h"
#include "resources/command_ids.h"

using namespace zapis;

namespace {

const QString kMenuTitle = QStringLiteral("Průzkumník");

} // namespace

// Builds the callbacks a CFileView calls for its user actions. Each lambda checks m_pExercise only
// when it is called, so a view made before any exercise exists does nothing on open or close. The
// openArchive callback is not set here; GiveArchiveOpeners adds it for the archive view only.
FilePaneActions CMainFrame::FilePaneActionsOfFrame() {
    FilePaneActions actions;
    actions.openEtalon = [this](const QString& path) {
        if (m_pExercise) {
            m_pExercise->Etalon().OpenEtalonByPath(path);
        }
    };
    actions.closeEtalon = [this] {
        if (m_pExercise) {
            m_pExercise->Etalon().OnCloseEtalon();
        }
    };
    // This is the default shell opener for both views; GiveArchiveOpeners may replace it on the
    // archive view.
    actions.openWithShell = [this](const QString& path) {
        OpenOrTellWhere(m_services.shellOpener(), m_services.messages(), this, path);
    };
    // Any mode other than fvmTexts gets the archive directory.
    actions.directorySetting = [this](FileViewMode mode) {
        return mode == fvmTexts ? m_services.directories().text : m_services.directories().archive;
    };
    return actions;
}

// Each pane's contents are made when it first shows or they are first asked
// for; a hidden pane builds its tree when it is first shown.
void CMainFrame::CreateFilePanes() {
    // Only the makers are stored here. MakeFilePane runs when the pane calls its maker, so a pane
    // that is never shown or asked for never builds its tree.
    m_wndTextsPane->SetContentsMaker([this] { MakeFilePane(*m_wndTextsPane, fvmTexts); });
    m_wndArchivePane->SetContentsMaker([this] { MakeFilePane(*m_wndArchivePane, fvmArchive); });
}

// Replaces the pane's placeholder with a CFileView. The actions, the menu and, for the archive,
// the openers and the PDF flag are all set before FillTree, so the first fill already uses them.
void CMainFrame::MakeFilePane(PaneDock& pane, FileViewMode mode) {
    auto* view = new CFileView(&pane);
    view->SetActions(FilePaneActionsOfFrame());
    QMenu* menu = MakeCommandMenu(
        *m_pCommands,
        {{cmd::PaneOpen, "&Otvoriť"}, {cmd::PaneCloseEtalon, "Zavrieť"}, {cmd::PaneRefresh, "Obnoviť"}},
        view);
    menu->setTitle(kMenuTitle);
    // Each view has its own menu. Opening one records its view, so the three commands bound in
    // BindFilePaneCommands act on the view whose menu was opened last.
    connect(menu, &QMenu::aboutToShow, this, [this, view] { m_pMenuFilePane = view; });
    view->SetContextMenu(menu);
    // The placeholder from MakePane, or any earlier contents, is deleted before the view takes its
    // place.
    delete pane.widget();
    pane.setWidget(view);
    if (mode == fvmArchive) {
        GiveArchiveOpeners(*view);
        // The type chosen in the ribbon, if its box is made already.
        view->SetShowPdf(m_pFileTypeCombo && m_pFileTypeCombo->currentIndex() == aftPdf);
    }
    // This is the same directory choice as directorySetting makes.
    view->FillTree(mode, mode == fvmTexts ? m_services.directories().text : m_services.directories().archive);
}

// Until some pane's menu has opened, m_pMenuFilePane is null and all three commands do nothing.
void CMainFrame::BindFilePaneCommands() {
    CommandRouter& commands = *m_pCommands;
    commands.Bind(cmd::PaneOpen, [this] {
        if (m_pMenuFilePane) {
            m_pMenuFilePane->OnFileOpen();
        }
    });
    commands.Bind(
        cmd::PaneCloseEtalon,
        [this] {
            if (m_pMenuFilePane) {
                m_pMenuFilePane->OnFileClose();
            }
        },
        [this](CommandState& state) {
            // The exercise's etalon decides whether Close is enabled; with no exercise it stays
            // disabled.
            if (m_pExercise) {
                m_pExercise->Etalon().OnUpdateCloseEtalon(state);
            } else {
                state.Enable(false);
            }
        });
    commands.Bind(cmd::PaneRefresh, [this] {
        if (m_pMenuFilePane) {
            m_pMenuFilePane->OnRefresh();
        }
    });
}

// MakeContents runs first, so asking for the view builds the pane even if it was never shown.
// qobject_cast gives nullptr if the widget is not a CFileView.
CFileView* CMainFrame::TextsFileView() const {
    if (!m_wndTextsPane) {
        return nullptr;
    }
    m_wndTextsPane->MakeContents();
    return qobject_cast<CFileView*>(m_wndTextsPane->widget());
}

CFileView* CMainFrame::ArchiveFileView() const {
    if (!m_wndArchivePane) {
        return nullptr;
    }
    m_wndArchivePane->MakeContents();
    return qobject_cast<CFileView*>(m_wndArchivePane->widget());
}

// The openers are kept for views made later. They are pushed into the archive view only when its
// contents already exist, so this call never forces the tree to be built.
void CMainFrame::SetArchiveOpeners(std::function<void(const QString&)> openArchiveFile,
                                   std::function<void(const QString&)> openWithShell) {
    m_openArchiveFile = std::move(openArchiveFile);
    m_openArchiveWithShell = std::move(openWithShell);
    if (m_wndArchivePane && m_wndArchivePane->HasContents()) {
        if (CFileView* archive = ArchiveFileView()) {
            GiveArchiveOpeners(*archive);
        }
    }
}

// openArchive is always overwritten, even with an empty function. openWithShell is replaced only
// when an archive shell opener was given; otherwise the frame's default from
// FilePaneActionsOfFrame stays.
void CMainFrame::GiveArchiveOpeners(CFileView& archive) const {
    FilePaneActions actions = archive.Actions();
    actions.openArchive = m_openArchiveFile;
    if (m_openArchiveWithShell) {
        actions.openWithShell = m_openArchiveWithShell;
    }
    archive.SetActions(std::move(actions));
}
