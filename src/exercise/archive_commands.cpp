#include "exercise/archive_commands.h"

#include "document/document_files.h"
#include "document/zapis_editor_doc.h"
#include "evaluation/signature_check.h"
#include "exercise/editor_contents.h"
#include "exercise/exercise_commands.h"
#include "exercise/typing_view_host.h"
#include "platform/command_router.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "platform/wait_cursor.h"
#include "resources/command_ids.h"
#include "session/exercise_session.h"
#include "view/zapis_editor_view.h"

#include <QApplication>

namespace zapis {
namespace {

const QString kMsgInvalidSignature = QStringLiteral("Neplatný podpis - text bol upravený!");
const QString kMsgCannotSave = QStringLiteral("Súbor nie je možné uložiť");

} // namespace

ArchiveCommands::ArchiveCommands(const ExerciseContext& context, ExerciseCommands& commands)
    : m_context(context), m_commands(commands) {}

void ArchiveCommands::Bind(CommandRouter& router) {
    router.Bind(
        cmd::CloseArchive, [this] { OnCloseArchive(); },
        [this](CommandState& state) { OnUpdateCloseArchive(state); });
    router.Bind(
        cmd::SaveArchive, [this] { OnSaveArchive(); },
        [this](CommandState& state) { OnUpdateSaveArchive(state); });
}

void ArchiveCommands::OpenArchive() {
    ShowChosenArchive(m_context.session.OpenArchive());
}

void ArchiveCommands::OpenArchiveByPath(const QString& path) {
    ShowChosenArchive(m_context.session.OpenArchive(path));
}

void ArchiveCommands::ShowChosenArchive(ArchiveOpening opening) {
    if (opening != ArchiveOpening::opened) {
        return;
    }
    CZapisEditorView& editor = m_context.editor;
    m_commands.Contents().ShowArchiveText();
    if (CZapisEditorDoc* doc = editor.GetDocument()) {
        SetDocumentTitle(m_context.session.ArchiveTitle(), *doc);
    }
    VerifySignature();
}

// The check works on the bytes read, never on what the widget holds: a view
// that wraps the signature line still shows a text whose signature holds.
void ArchiveCommands::VerifySignature() {
    const ExerciseSession& session = m_context.session;
    if (!session.IsArchiveShown()) {
        return;
    }
    const SignatureCheck check = session.CheckArchiveSignature();
    if (check.status != SignatureStatus::valid && m_context.host.IsResultCategoryActive()) {
        m_context.editor.SetTextBytes(check.shownText);
    }
    if (check.status == SignatureStatus::invalid) {
        m_context.services.messages().Show(m_context.session.DialogParent(), QMessageBox::Critical,
                                           kTitleSignature, kMsgInvalidSignature);
    }
}

void ArchiveCommands::OnCloseArchive() {
    if (m_context.host.IsResultCategoryActive()) {
        m_commands.Contents().EmptyEditor();
    }
    CloseArchive();
}

void ArchiveCommands::CloseArchive() {
    CZapisEditorDoc* doc = m_context.editor.GetDocument();
    if (m_context.session.CloseArchive() && doc) {
        SetDocumentTitle(kUntitledTitle, *doc);
    }
}

void ArchiveCommands::OnUpdateCloseArchive(CommandState& state) const {
    state.Enable(m_context.session.IsArchiveShown());
}

// The file is chosen as the document names it; what is written is the
// evaluated text the session composed, never the editor's text read back.
void ArchiveCommands::OnSaveArchive() {
    CZapisEditorDoc* doc = m_context.editor.GetDocument();
    if (!doc) {
        return;
    }
    bool pdf = false;
    const QString path = doc->PromptSavePath(pdf);
    if (path.isEmpty()) {
        return;
    }
    if (pdf) {
        // Whatever the title, a PDF name gets a PDF, never the text. A failure
        // leaves any older file of that name as it was, and is reported.
        if (m_context.session.SaveArchive(path, ArchiveType::pdf) != ArchiveSaving::saved) {
            ShowError(m_context.services.messages(), m_context.session.DialogParent(), kMsgCannotSave);
        }
    } else {
        WaitCursor wait;
        if (m_context.session.SaveArchive(path, ArchiveType::text) == ArchiveSaving::saved) {
            // The document then carries that path (not added to the recent
            // files) and the file's title.
            doc->SetModifiedFlag(false);
            doc->SetPathName(path, false);
        } else {
            ShowError(m_context.services.messages(), m_context.session.DialogParent(), kMsgCannotSave);
        }
    }
    m_context.host.RefillArchivePane();
}

void ArchiveCommands::OnUpdateSaveArchive(CommandState& state) const {
    state.enabled = m_context.editor.GetDocument() && m_context.session.TypedText().resultShown;
}

} // namespace zapis
