// Archived results in the view: opening an archived text (chosen in the
// dialog or in the archive pane), showing it with its signature checked,
// "Zatvoriť archív" (32832) and its update handler.

#include "document/document_files.h"
#include "document/zapis_editor_doc.h"
#include "evaluation/signature_check.h"
#include "platform/command_router.h"
#include "platform/messages.h"
#include "resources/command_ids.h"
#include "session/exercise_session.h"
#include "view/typing_view_host.h"
#include "view/zapis_editor_view.h"

namespace {

const QString kMsgInvalidSignature = QStringLiteral("Neplatný podpis - text bol upravený!");

} // namespace

void CZapisEditorView::OpenArchive(zapis::FileDialogs& dialogs, zapis::ShellOpener& shell,
                                   zapis::Messages& messages) {
    if (m_pSession->ChooseArchiveFile(dialogs, shell, messages) < 1) {
        return;
    }
    ShowChosenArchive(messages);
}

void CZapisEditorView::OpenArchiveByPath(const QString& path, zapis::Messages& messages) {
    if (m_pSession->SetArchiveFile(path) < 1) {
        return;
    }
    ShowChosenArchive(messages);
}

void CZapisEditorView::ShowChosenArchive(zapis::Messages& messages) {
    if (m_pSession->LoadArchiveText(messages) < 1) {
        return;
    }
    m_pSession->MarkArchiveShown();
    ShowArchiveText();
    if (m_pDocument) {
        SetDocumentTitle(m_pSession->ArchiveTitle(), *m_pDocument);
    }
    VerifySignature(messages);
}

// The check works on the bytes read, never on what the widget holds: a view
// that wraps the signature line still shows a text whose signature holds.
void CZapisEditorView::VerifySignature(zapis::Messages& messages) {
    if (!m_pSession->IsArchiveShown()) {
        return;
    }
    const zapis::SignatureCheck check = m_pSession->CheckArchiveSignature();
    if (check.status != zapis::SignatureStatus::valid && m_pHost && m_pHost->IsResultCategoryActive()) {
        SetTextBytes(check.shownText);
    }
    if (check.status == zapis::SignatureStatus::invalid) {
        messages.Show(this, QMessageBox::Critical, zapis::kTitleSignature, kMsgInvalidSignature);
    }
}

void CZapisEditorView::OnCloseArchive() {
    if (m_pHost && m_pHost->IsResultCategoryActive()) {
        EmptyEditor();
    }
    CloseArchive();
}

// The archived text is forgotten and the document loses its title; what the
// editor shows is the caller's.
void CZapisEditorView::CloseArchive() {
    if (m_pSession->CloseArchive() && m_pDocument) {
        SetDocumentTitle(zapis::kUntitledTitle, *m_pDocument);
    }
}

void CZapisEditorView::OnUpdateCloseArchive(zapis::CommandState& state) const {
    state.Enable(m_pSession->IsArchiveShown());
}

void CZapisEditorView::BindArchiveCommands(zapis::CommandRouter& router) {
    router.Bind(
        zapis::cmd::CloseArchive, [this] { OnCloseArchive(); },
        [this](zapis::CommandState& state) { OnUpdateCloseArchive(state); });
}
