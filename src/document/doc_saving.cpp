// The save commands of the document: "Uložiť", "Uložiť ako..." and Ctrl+S,
// with the save dialog's names, directories and types (also those of
// "Uložiť archív"). A name typed without extension gets the chosen type's
// extension in the dialog itself, so the dialog's overwrite question sees the
// name that is written.

#include "document/document_files.h"
#include "document/zapis_editor_doc.h"
#include "platform/command_router.h"
#include "platform/file_dialogs.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "resources/command_ids.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace {

const QString kSaveDialogTitle = QStringLiteral("Uloženie súboru");
const QString kFilterArchive = QStringLiteral("Text (*.txt);;PDF (*.pdf)");
const QString kFilterArchiveText = QStringLiteral("Text (*.txt)");
const QString kFilterText = QStringLiteral("Textové súbory (*.txt)");
const QString kFilterDocument = QStringLiteral("ZapisEditor Files (*.txt)");
const QString kDocumentExtension = QStringLiteral(".txt");
const QString kFileCannotSave = QStringLiteral("Súbor nie je možné uložiť");
const QString kSaveQuestionTitle = QStringLiteral("ZapisEditor");
const QString kSaveQuestion = QStringLiteral("Uložiť zmeny v dokumente %1?");

// Whether Ctrl+S and "Uložiť" must ask for a name: no path, a path that no
// longer exists, or a file the user may not write.
bool NeedsNewName(const QString& path) {
    if (path.isEmpty()) {
        return true;
    }
    const QFileInfo info(path);
    return !info.exists() || !info.isWritable();
}

// A PDF is named ".pdf" or ".PDF"; any other spelling is a text file.
bool IsPdfPath(const QString& path) {
    return path.size() > 4 &&
           (path.endsWith(QStringLiteral(".pdf")) || path.endsWith(QStringLiteral(".PDF")));
}

} // namespace

QString CZapisEditorDoc::PromptSavePath(bool& pdf) {
    pdf = false;
    const QString name = zapis::SaveNameFromTitle(m_strTitle);

    if (zapis::IsEvaluatedTextName(name)) {
        const QString filter = m_bOffersPdf ? kFilterArchive : kFilterArchiveText;
        const QString path = m_services.fileDialogs().SaveFileName(
            DialogParent(), kSaveDialogTitle, QDir(m_services.directories().archive).filePath(name), filter);
        pdf = IsPdfPath(path);
        return path;
    }

    const bool editor = m_links.editorCategoryActive && m_links.editorCategoryActive();
    const QString& directory = editor ? m_services.directories().edit : m_services.directories().archive;
    const QString path = m_services.fileDialogs().SaveFileName(
        DialogParent(), kSaveDialogTitle, QDir(directory).filePath(name + kDocumentExtension), kFilterText);
    // A title without "_vtx" (a result saved before under another name) may
    // still be saved as a PDF by its name.
    pdf = IsPdfPath(path);
    return path;
}

void CZapisEditorDoc::OnFileSave() {
    DoFileSave();
}

bool CZapisEditorDoc::DoFileSave() {
    if (NeedsNewName(m_strPathName)) {
        bool pdf = false;
        const QString path = PromptSavePath(pdf);
        return !path.isEmpty() && DoSave(path);
    }
    return !IsModified() || DoSave(m_strPathName);
}

bool CZapisEditorDoc::SaveModified() {
    if (!IsModified()) {
        return true;
    }
    const QMessageBox::StandardButton answer = m_services.messages().Show(
        DialogParent(), QMessageBox::Question, kSaveQuestionTitle, kSaveQuestion.arg(m_strTitle),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    switch (answer) {
    case QMessageBox::Yes:
        return DoFileSave();
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

void CZapisEditorDoc::OnFileSaveAs() {
    bool pdf = false;
    const QString path = PromptSavePath(pdf);
    if (!path.isEmpty()) {
        DoSave(path);
    }
}

void CZapisEditorDoc::OnFileSaveDocument() {
    QString path = m_strPathName;
    if (NeedsNewName(path)) {
        QString name = m_strTitle;
        if (QFileInfo(name).suffix().isEmpty()) {
            name += kDocumentExtension;
        }
        path = m_services.fileDialogs().SaveFileName(DialogParent(), kSaveDialogTitle,
                                                     QDir(m_services.directories().edit).filePath(name),
                                                     kFilterDocument);
        if (path.isEmpty()) {
            return;
        }
    }
    DoSave(path);
}

bool CZapisEditorDoc::DoSave(const QString& path) {
    if (!WriteDocument(path)) {
        return false;
    }
    SetPathName(path, true);
    return true;
}

bool CZapisEditorDoc::WriteDocument(const QString& path) {
    const std::string bytes = m_links.contentBytes ? m_links.contentBytes() : std::string();
    if (!zapis::WriteDocumentBytes(path, bytes)) {
        // The old file stays whole and the modified flag as it was.
        zapis::ShowError(m_services.messages(), DialogParent(), kFileCannotSave);
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

void CZapisEditorDoc::BindCommands(zapis::CommandRouter& router, const UpdateHandler& updateSave) {
    namespace cmd = zapis::cmd;
    router.Bind(
        cmd::Save, [this] { OnFileSave(); }, updateSave);
    router.Bind(
        cmd::SaveAs, [this] { OnFileSaveAs(); }, updateSave);
    router.Bind(cmd::FileSaveDocument, [this] { OnFileSaveDocument(); });
}
