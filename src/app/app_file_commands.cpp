// The application's commands that replace the document: New, Open, the
// recent files and a dropped file, the two confirmations asked before typed
// text is lost, and the open dialog for a text file.
//
// Every replacement of the document ends the same way: the writing timer
// stops, the keystroke statistics are cleared (the next exercise's slowest and
// most mistyped characters must not inherit the last one's) and the typed text
// that the view keeps while another ribbon category is shown is emptied (it
// would otherwise come back under the new document's name). Opening a file
// activates the Editor category before the document is replaced, so that the
// category switch cannot put the kept text of the old document over the file.

#include "app/zapis_editor_app.h"
#include "dialogs/check_after_new_dlgs.h"
#include "document/zapis_editor_doc.h"
#include "exercise/editor_contents.h"
#include "exercise/exercise_commands.h"
#include "frame/main_frame.h"
#include "platform/command_router.h"
#include "platform/file_dialogs.h"
#include "platform/modal_dialogs.h"
#include "resources/command_ids.h"
#include "view/zapis_editor_view.h"

#include <QMainWindow>
#include <QSettings>

namespace zapis {

namespace {

const QString kOpenTextCaption = QStringLiteral("Výber súboru");
const QString kTextFilter = QStringLiteral("Textové súbory (*.txt)");
const QString kTextSuffix = QStringLiteral("TXT");

// A document that a failed open left as a new, empty one (a file that is too
// long is refused that way). A document that the open left untouched can only
// look like this when nothing was typed in it, so treating it as replaced
// loses nothing.
bool IsNewEmptyDocument(const CZapisEditorDoc& doc, const ExerciseSession& session) {
    return doc.GetPathName().isEmpty() && session.IsUntouched();
}

} // namespace

CMainFrame* CZapisEditorApp::MainFrame() const {
    return qobject_cast<CMainFrame*>(m_pMainWnd.get());
}

CZapisEditorView* CZapisEditorApp::ActiveView() const {
    const CMainFrame* frame = MainFrame();
    return frame ? frame->TypingView() : nullptr;
}

CZapisEditorDoc* CZapisEditorApp::GetDocument() const {
    const CZapisEditorView* view = ActiveView();
    return view ? view->GetDocument() : nullptr;
}

bool CZapisEditorApp::InPrintPreview() const {
    const CMainFrame* frame = MainFrame();
    return frame && frame->IsPrintPreviewShown();
}

void CZapisEditorApp::BindFileCommands(CommandRouter& commands) {
    commands.Bind(cmd::FileNew, [this] { OnFileNew(); });
    commands.Bind(cmd::FileOpen, [this] { OnFileOpen(); });
    for (int entry = 0; entry < kRecentFileCount; ++entry) {
        const int id = cmd::RecentFileFirst + entry;
        // Held back while the print preview is shown, as New and Open are.
        commands.Bind(
            id, [this, id] { OnOpenRecentFile(id); },
            [this, entry](CommandState& state) {
                state.Enable(entry < m_recentFiles.Count() && !InPrintPreview());
            });
    }
}

bool CZapisEditorApp::ConfirmDiscardTyping() {
    const CZapisEditorDoc* doc = GetDocument();
    if (!doc) {
        return true;
    }
    if (!doc->IsModified() && !m_session.IsEvaluatedOrShown()) {
        return true;
    }
    // The modified flag is left alone: the replacement clears it, and a
    // command that ends before replacing (a cancelled open dialog) must not
    // make the text count as saved.
    if (m_session.IsEvaluatedOrShown()) {
        CCheckAfterNewEvalDlg dialog(m_pMainWnd.get());
        return ExecModal(m_services.modalDialogs(), dialog) == QDialog::Accepted;
    }
    CCheckAfterNewTypeDlg dialog(m_pMainWnd.get());
    return ExecModal(m_services.modalDialogs(), dialog) == QDialog::Accepted;
}

void CZapisEditorApp::OnFileNew() {
    if (!ConfirmDiscardTyping()) {
        return;
    }
    if (CZapisEditorDoc* doc = GetDocument()) {
        doc->OpenDocumentFile(QString());
        AfterDocumentReplaced();
    }
    ActivateEditorCategory();
}

void CZapisEditorApp::OnFileOpen() {
    if (!ConfirmDiscardTyping()) {
        return;
    }
    ActivateEditorCategory();
    const QString path = PromptOpenTextFile();
    if (!path.isEmpty()) {
        OpenTextDocument(path);
    }
}

void CZapisEditorApp::OnOpenRecentFile(int id) {
    const int index = id - cmd::RecentFileFirst;
    if (index < 0 || index >= m_recentFiles.Count()) {
        return;
    }
    if (!ConfirmDiscardTyping()) {
        return;
    }
    ActivateEditorCategory();
    const QString path = m_recentFiles[index];
    if (!OpenTextDocument(path)) {
        // An entry that cannot be opened leaves the list.
        m_recentFiles.Remove(static_cast<int>(m_recentFiles.Paths().indexOf(path)));
        QSettings settings;
        m_recentFiles.WriteList(settings);
        ShowRecentFiles();
    }
}

void CZapisEditorApp::OnDropFiles(const QString& path) {
    // The preview shows the document: it is not replaced under it.
    if (path.isEmpty() || InPrintPreview() || !ConfirmDiscardTyping()) {
        return;
    }
    ActivateEditorCategory();
    OpenTextDocument(path);
}

bool CZapisEditorApp::OpenTextDocument(const QString& path) {
    CZapisEditorDoc* doc = GetDocument();
    if (!doc) {
        return false;
    }
    const bool opened = doc->OpenDocumentFile(path);
    if (opened || IsNewEmptyDocument(*doc, m_session)) {
        AfterDocumentReplaced();
    }
    return opened;
}

void CZapisEditorApp::AfterDocumentReplaced() {
    StopWritingClock();
    CMainFrame* frame = MainFrame();
    if (frame && frame->Exercise()) {
        frame->Exercise()->Contents().ForgetKeptTypedText();
    }
}

void CZapisEditorApp::StopWritingClock() {
    if (CMainFrame* frame = MainFrame()) {
        frame->StopWritingTimer();
    }
    m_session.ClearKeyStats();
}

void CZapisEditorApp::ActivateEditorCategory() {
    CMainFrame* frame = MainFrame();
    if (frame && !frame->IsCategoryActive(rcEditor)) {
        frame->ActivateCategory(rcEditor);
    }
}

QString CZapisEditorApp::PromptOpenTextFile() {
    return m_services.fileDialogs().OpenFileName(m_pMainWnd.get(), kOpenTextCaption,
                                                 m_services.directories().edit, kTextFilter, kTextSuffix);
}

int CZapisEditorApp::ConfirmNewEtalon() {
    CCheckAfterNewEtalonDlg dialog(m_pMainWnd.get());
    if (ExecModal(m_services.modalDialogs(), dialog) != QDialog::Accepted) {
        return 0;
    }
    // The same as New after its confirmation, in the category the etalon is
    // being chosen in.
    if (CZapisEditorDoc* doc = GetDocument()) {
        doc->OpenDocumentFile(QString());
        AfterDocumentReplaced();
    }
    // The new document makes the editor writable, but outside the Editor
    // category it shows the etalon or a result, which is not typed into.
    CMainFrame* frame = MainFrame();
    CZapisEditorView* view = ActiveView();
    if (frame && view && !frame->IsCategoryActive(rcEditor)) {
        view->setReadOnly(true);
    }
    return 1;
}

} // namespace zapis
