// The text-work help sheets: seven small modeless sheets beside the window
// (dialogs/help_sheets.*). A command opens its sheet on the first page, at the
// place where "Storno" last closed it, or switches an open one to that page.

#include "dialogs/help_sheets.h"
#include "frame/main_frame.h"
#include "platform/command_router.h"
#include "resources/command_ids.h"

namespace {

// The sheets in the order of the help menu.
enum HelpSheet { hsHands, hsCursor, hsSelection, hsDeleting, hsClipboard, hsCopyMove, hsFindReplace };

} // namespace

void CMainFrame::BindHelpSheetCommands() {
    namespace cmd = zapis::cmd;
    zapis::CommandRouter& commands = *m_pCommands;
    commands.Bind(cmd::HelpHands, [this] { OnHelpHands(); });
    commands.Bind(cmd::HelpMenu, [this] { OnHelpHands(); });
    commands.Bind(cmd::HelpCursor, [this] { OnHelpCursor(); });
    commands.Bind(cmd::HelpSelection, [this] { OnHelpSelection(); });
    commands.Bind(cmd::HelpDeleting, [this] { OnHelpDeleting(); });
    commands.Bind(cmd::HelpClipboard, [this] { OnHelpClipboard(); });
    commands.Bind(cmd::HelpCopyMove, [this] { OnHelpCopyMove(); });
    commands.Bind(cmd::HelpFindReplace, [this] { OnHelpFindReplace(); });
}

void CMainFrame::OnHelpHands() {
    m_helpSheets.ShowHelpSheet(hsHands);
}

void CMainFrame::OnHelpCursor() {
    m_helpSheets.ShowHelpSheet(hsCursor);
}

void CMainFrame::OnHelpSelection() {
    m_helpSheets.ShowHelpSheet(hsSelection);
}

void CMainFrame::OnHelpDeleting() {
    m_helpSheets.ShowHelpSheet(hsDeleting);
}

void CMainFrame::OnHelpClipboard() {
    m_helpSheets.ShowHelpSheet(hsClipboard);
}

void CMainFrame::OnHelpCopyMove() {
    m_helpSheets.ShowHelpSheet(hsCopyMove);
}

void CMainFrame::OnHelpFindReplace() {
    m_helpSheets.ShowHelpSheet(hsFindReplace);
}
