// The frame's commands: every command's action with its label, icon and
// texts, and the handlers the frame answers itself.

#include <QAction>
#include <QDockWidget>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QStatusBar>

#include "frame/command_texts.h"
#include "frame/main_frame.h"
#include "platform/command_router.h"
#include "resources/command_ids.h"

namespace {

using namespace zapis;

// Pairs a command id with its label as UTF-8 bytes; DefineCommands decodes each label with
// QString::fromUtf8 and hands it, with the action of that id, to DescribeCommand.
struct CommandLabel {
    int id;
    const char* label;
};

// Every command of the program with the label it carries on the ribbon (or in
// its menu). Menu texts with a shortcut column are given where the menu is made.
// clang-format off
constexpr CommandLabel kLabels[] = {
    {cmd::PaneOpen, "Otvoriť"},
    {cmd::HelpHands, "Poloha rúk"},
    {cmd::HelpCursor, "Posun kurzora"},
    {cmd::HelpSelection, "Označenie textu"},
    {cmd::LineFormat, ""},
    {cmd::HelpDeleting, "Mazanie textu"},
    {cmd::HelpClipboard, "Operácia so schránkou"},
    {cmd::HelpCopyMove, "Kopírovanie a presúvanie"},
    {cmd::Options, "Možnosti"},
    {cmd::HelpFindReplace, "Hľadanie a nahradzovanie"},
    {cmd::Evaluate, "Vyhodnotiť"},
    {cmd::ShowEtalonDir, "Zobraziť adresár"},
    {cmd::Save, "Uložiť"},
    {cmd::ShowEtalonText, "Zobraziť text"},
    {cmd::SaveAs, "Uložiť ako"},
    {cmd::FontBold, ""},
    {cmd::ShowArchiveDir, "Zobraziť adresár"},
    {cmd::ProgressBar, ""},
    {cmd::TimedWriting, "Písanie v trvaní"},
    {cmd::HelpMenu, "Menu"},
    {cmd::PaneCloseEtalon, "Zavrieť"},
    {cmd::FontFace, ""},
    {cmd::FontSize, ""},
    {cmd::ShowProgress, "Zobraziť postup"},
    {cmd::TimeInterval, ""},
    {cmd::ShowHeader, "Hlavička písaného textu"},
    {cmd::EtalonSync, "Označenie riadku"},
    {cmd::OpenArchive, "Otvoriť"},
    {cmd::CloseArchive, "Zatvoriť"},
    {cmd::LineLengthByWindow, "písma a šírky okna"},
    {cmd::LineLengthByChars, "max. počtu znakov"},
    {cmd::LineLengthChars, " "},
    {cmd::SaveArchive, "Uložiť"},
    {cmd::PaneRefresh, "Obnoviť"},
    {cmd::Signature, "Digitálny podpis"},
    {cmd::FileType, ""},
    {cmd::OpenEtalon, "Otvoriť"},
    {cmd::CloseEtalon, "Zatvoriť"},
    {cmd::EvaluationSwitch, ""},
    {cmd::ShowUntyped, "Nedopísaný text"},
    {cmd::ProfileOpen, "Otvoriť"},
    {cmd::ProfileClose, "Zatvoriť"},
    {cmd::FontItalic, ""},
    {cmd::ProfileNew, "Nový"},
    {cmd::ProfileSave, "Uložiť"},
    {cmd::LookStandard, "Štandard"},
    {cmd::LookBlue, "Modrá"},
    {cmd::LookBlack, "Čierna"},
    {cmd::LookAqua, "Akvamarínová"},
    {cmd::LookSilver, "Strieborná"},
    {cmd::GoTo, "Prejsť..."},
    {cmd::RightToLeft, "Panel sprava doľava"},
    {cmd::FileNew, "Nový"},
    {cmd::FileOpen, "Otvoriť"},
    {cmd::FileSaveDocument, ""},
    {cmd::PrintSetup, "Vzhľad stránky..."},
    {cmd::FilePrint, "Tlačiť"},
    {cmd::FilePrintDirect, "Rýchla tlač"},
    {cmd::FilePrintPreview, "Náhľad"},
    {cmd::EditCopy, "Kopírovať"},
    {cmd::EditCut, "Zmazať"},
    {cmd::EditFind, "Nájsť"},
    {cmd::EditPaste, "Vložiť"},
    {cmd::EditReplace, "Nahradiť"},
    {cmd::EditSelectAll, "Označiť všetko"},
    {cmd::EditUndo, "Späť"},
    {cmd::AppAbout, "O aplikácii"},
    {cmd::AppExit, "Koniec"},
    {cmd::HelpFinder, ""},
    {cmd::Help, ""},
    {cmd::NextPane, ""},
    {cmd::PrevPane, ""},
    {cmd::FontDialog, ""},
    {cmd::PreviewClose, "Zavrieť náhľad"},
    {cmd::PreviewPrint, "Tlačiť..."},
    {cmd::ViewStatusBar, "Stavový riadok"},
};
// clang-format on

} // namespace

// Runs in OnCreate before the ribbon, status bar and panes are built and before BindCommands, so
// the actions carry their texts when those parts are made and when handlers are bound to them.
void CMainFrame::DefineCommands() {
    for (const auto& entry : kLabels) {
        DescribeCommand(m_pCommands->Action(entry.id), entry.id, QString::fromUtf8(entry.label));
    }
    // These actions get no label here: SetRecentFiles gives each its path later. Asking for them
    // now puts them among the router's ids, so the last loop adds them to the window too.
    for (int id = cmd::RecentFileFirst; id < cmd::RecentFileFirst + cmd::kRecentFileCount; ++id) {
        m_pCommands->Action(id);
    }
    // Keys given to any command's action work anywhere in the window.
    for (const int id : m_pCommands->Ids()) {
        // This loop must come after both others, so it covers every labelled command and every
        // recent-file slot.
        addAction(m_pCommands->Action(id));
    }
}

// Every slot is rewritten on each call: with two paths, slots 0 and 1 take them and every later
// slot gets an empty path and text, which clears entries left from a longer list.
void CMainFrame::SetRecentFiles(const QStringList& paths) {
    for (int entry = 0; entry < cmd::kRecentFileCount; ++entry) {
        QAction* action = m_pCommands->Action(cmd::RecentFileFirst + entry);
        const QString path = entry < paths.size() ? paths.at(entry) : QString();
        // The path is kept apart from the text in the "path" property, for whatever opens the
        // entry.
        action->setProperty("path", path);
        action->setText(path);
    }
}

// Runs after the ribbon, status bar and panes exist; OnCreate calls RefreshAll right after it, so
// the checks and enables bound here get their first state then.
void CMainFrame::BindCommands() {
    BindFrameCommands();
    BindPaneCommands();
    BindFilePaneCommands();
    BindPrintCommands();
    BindTimedWritingCommands();
    BindHelpSheetCommands();
}

void CMainFrame::BindFrameCommands() {
    CommandRouter& commands = *m_pCommands;
    // The look ids are walked as a run from LookStandard to LookSilver. Each check compares with
    // m_nAppLook, so at most one look is checked, and none when m_nAppLook holds an id outside
    // that run.
    for (int look = cmd::LookStandard; look <= cmd::LookSilver; ++look) {
        commands.Bind(
            look, [this, look] { OnApplicationLook(look); },
            [this, look](CommandState& state) { state.SetCheck(m_nAppLook == look); });
    }
    commands.Bind(
        cmd::RightToLeft, [this] { OnRightToLeft(); },
        [](CommandState& state) { state.SetCheck(QGuiApplication::layoutDirection() == Qt::RightToLeft); });
    // Shows the status bar when it is hidden and hides it when shown; the check follows its
    // visibility.
    commands.Bind(
        cmd::ViewStatusBar, [this] { statusBar()->setVisible(statusBar()->isHidden()); },
        [this](CommandState& state) { state.SetCheck(!statusBar()->isHidden()); });
    // Both help commands open the help contents (context 0).
    commands.Bind(cmd::HelpFinder, [this] { WinHelp(0); });
    commands.Bind(cmd::Help, [this] { WinHelp(0); });
    commands.Bind(cmd::AppExit, [this] { close(); });
    commands.Bind(cmd::FileType, [this] { OnFileType(); });

    // The edit control's own commands.
    commands.Bind(
        cmd::EditUndo, [this] { m_pEditor->undo(); },
        [this](CommandState& state) { state.Enable(m_pEditor->document()->isUndoAvailable()); });
    commands.Bind(cmd::EditSelectAll, [this] { m_pEditor->selectAll(); });
    // Undo becomes possible or impossible by typing, without a command running, so this signal
    // makes the router re-evaluate Undo's enable state.
    connect(m_pEditor, &QPlainTextEdit::undoAvailable, m_pCommands, &CommandRouter::RefreshAll);
    // Typing, a three-Enter evaluation or a click changes what may be done
    // without going through a command.
    commands.WatchInput();
}

// The etalon-text and texts-directory toggles show the stored switches in m_panes, which stay set
// while their category is inactive and the pane is hidden.
void CMainFrame::BindPaneCommands() {
    CommandRouter& commands = *m_pCommands;
    commands.Bind(
        cmd::ShowEtalonDir, [this] { OnShowEtalonDir(); },
        [this](CommandState& state) { state.SetCheck(m_panes.texts); });
    commands.Bind(
        cmd::ShowEtalonText, [this] { OnShowEtalonText(); },
        [this](CommandState& state) { state.SetCheck(m_panes.etalon); });
    // Unlike the other two toggles, this check reads the archive pane's own visibility, not
    // m_panes.archive, so it is unchecked whenever the pane is hidden, as in the other categories.
    commands.Bind(
        cmd::ShowArchiveDir, [this] { OnShowArchiveDir(); },
        [this](CommandState& state) { state.SetCheck(m_wndArchivePane && !m_wndArchivePane->isHidden()); });
    // F6 moves the keyboard to the next pane shown and Shift+F6 to the previous one, or back to
    // the editor.
    commands.Bind(cmd::NextPane, [this] { OnNextPane(1); });
    commands.Bind(cmd::PrevPane, [this] { OnNextPane(-1); });
}
