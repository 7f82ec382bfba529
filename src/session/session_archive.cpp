// The archived text shown in the Výsledok category: choosing the archived
// file (a PDF goes to its viewer), reading it, its signature check and
// closing it; saving the evaluated text to the archive.

#include "session/exercise_session.h"

#include "archive/archive_title.h"
#include "archive/pdf_file.h"
#include "document/document_files.h"
#include "document/text_file_reader.h"
#include "evaluation/signature_check.h"
#include "platform/file_dialogs.h"
#include "platform/messages.h"
#include "platform/shell_opener.h"

namespace zapis {
namespace {

const QString kChooseArchiveCaption = QStringLiteral("Výber súboru z archívu");
const QString kArchiveFilter = QStringLiteral("Text (*.txt);;PDF (*.pdf)");
// A name typed without extension looks for the PDF first, as the archive
// dialog always did.
const QString kArchiveSuffix = QStringLiteral("PDF");
const QString kMsgArchiveCannotOpen = QStringLiteral("Súbor z Archívu nie je možné otvoriť");

void ShowArchiveError(Messages& messages, QWidget* parent, const QString& text) {
    messages.Show(parent, QMessageBox::Critical, kTitleError, text);
}

} // namespace

void ExerciseSession::SetArchiveText(const QString& path, const QString& title, std::string text) {
    m_strArchivePath = path;
    m_strArchiveTitle = title;
    m_strArchiveText = std::move(text);
    m_bArchiveShown = true;
}

bool ExerciseSession::CloseArchive() {
    if (!m_bArchiveShown) {
        return false;
    }
    ResetArchive();
    return true;
}

void ExerciseSession::ResetArchive() {
    m_strArchiveText.clear();
    m_strArchivePath.clear();
    m_strArchiveTitle.clear();
    m_bArchiveShown = false;
}

ArchiveOpening ExerciseSession::OpenArchive() {
    const QString path = m_services.fileDialogs().OpenFileName(m_pDialogParent, kChooseArchiveCaption,
                                                               m_services.directories().archive,
                                                               kArchiveFilter, kArchiveSuffix);
    if (path.isEmpty()) {
        return ArchiveOpening::cancelled;
    }
    if (IsPdfArchivePath(path)) {
        OpenOrTellWhere(m_services.shellOpener(), m_services.messages(), m_pDialogParent, path);
        return ArchiveOpening::handedToViewer;
    }
    return ReadArchive(path);
}

ArchiveOpening ExerciseSession::OpenArchive(const QString& path) {
    if (path.isEmpty()) {
        return ArchiveOpening::cancelled;
    }
    return ReadArchive(path);
}

ArchiveOpening ExerciseSession::ReadArchive(const QString& path) {
    m_strArchivePath = path;
    m_strArchiveTitle = ArchiveTitleOfPath(path);
    if (!LoadArchiveText()) {
        return ArchiveOpening::unreadable;
    }
    m_bArchiveShown = true;
    return ArchiveOpening::opened;
}

bool ExerciseSession::LoadArchiveText() {
    Messages& messages = m_services.messages();
    m_strArchiveText.clear();
    TextFileContents contents = ReadTextFile(m_strArchivePath, kArchiveTextLimit);
    switch (contents.status) {
    case TextFileStatus::cannotOpen:
        ShowArchiveError(messages, m_pDialogParent, kMsgArchiveCannotOpen);
        break;
    case TextFileStatus::empty:
        ShowArchiveError(messages, m_pDialogParent, kMsgFileEmpty);
        break;
    case TextFileStatus::tooLong:
        ShowArchiveError(messages, m_pDialogParent, kMsgFileTooLong);
        [[fallthrough]];
    case TextFileStatus::loaded:
        m_strArchiveText = std::move(contents.bytes);
        return true;
    }
    // Nothing read: no archived text is shown any more, and none is half
    // remembered (the new file's path without its text).
    ResetArchive();
    return false;
}

ArchiveSaving ExerciseSession::SaveArchive(const QString& path, ArchiveType type) {
    if (type == ArchiveType::text) {
        return WriteDocumentBytes(path, m_strEvaluatedText) ? ArchiveSaving::saved : ArchiveSaving::failed;
    }
    const PdfWriter& write = m_writePdf ? m_writePdf : PdfWriter(&WriteEvaluatedPdf);
    // Only a PDF written whole is opened.
    if (write(path, m_evaluatedLines, m_strPdfTitle) <= 0) {
        return ArchiveSaving::failed;
    }
    OpenOrTellWhere(m_services.shellOpener(), m_services.messages(), m_pDialogParent, path);
    return ArchiveSaving::saved;
}

SignatureCheck ExerciseSession::CheckArchiveSignature() const {
    return CheckSignature(m_strArchiveText);
}

} // namespace zapis
