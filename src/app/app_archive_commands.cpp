// The application's archive commands: "Otvoriť archív" (32831) and a text
// file opened from the archive pane. Both replace the document the way New
// does and show the archived file in the Výsledok category.

#include "app/zapis_editor_app.h"
#include "document/zapis_editor_doc.h"
#include "frame/main_frame.h"
#include "platform/command_router.h"
#include "platform/file_dialogs.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "platform/shell_opener.h"
#include "resources/command_ids.h"
#include "view/zapis_editor_view.h"

namespace zapis {

void CZapisEditorApp::BindArchiveCommands(CommandRouter& commands) {
    // Held back while the print preview shows the document, as New is.
    commands.Bind(
        cmd::OpenArchive, [this] { OnOpenArchive(); },
        [this](CommandState& state) { state.Enable(!InPrintPreview()); });
}

void CZapisEditorApp::OnOpenArchive() {
    if (CZapisEditorView* view = PrepareArchiveDocument()) {
        view->OpenArchive(m_services.fileDialogs(), m_services.shellOpener(), m_services.messages());
    }
}

void CZapisEditorApp::OpenArchiveFile(QString path) {
    if (InPrintPreview()) {
        return;
    }
    if (CZapisEditorView* view = PrepareArchiveDocument()) {
        view->OpenArchiveByPath(path, m_services.messages());
    }
}

CZapisEditorView* CZapisEditorApp::PrepareArchiveDocument() {
    if (!ConfirmDiscardTyping()) {
        return nullptr;
    }
    CMainFrame* frame = MainFrame();
    CZapisEditorView* view = ActiveView();
    CZapisEditorDoc* doc = GetDocument();
    if (!frame || !view || !doc) {
        return nullptr;
    }
    doc->OpenDocumentFile(QString());
    AfterDocumentReplaced();
    // The new document emptied the editor: an archived text it showed is
    // closed with it, so that a cancelled choice leaves nothing marked open.
    m_session.CloseArchive();
    if (!frame->IsCategoryActive(rcResult)) {
        frame->ActivateCategory(rcResult);
    } else {
        // The new document made the editor writable; a result never is.
        view->setReadOnly(true);
    }
    return view;
}

} // namespace zapis
