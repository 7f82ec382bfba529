#include "document/zapis_editor_doc.h"

#include "document/document_files.h"
#include "document/text_file_reader.h"
#include "platform/messages.h"
#include "platform/services.h"

#include <QFileInfo>
#include <QTextDocument>

namespace {

// The class library's title for a document without a name.
const QString kDefaultUntitled = QStringLiteral("Untitled");

const QString kFileCannotOpen = QStringLiteral("Súbor nie je možné otvoriť");

} // namespace

CZapisEditorDoc::CZapisEditorDoc(const zapis::Services& services, QObject* parent)
    : QObject(parent), m_services(services) {}

CZapisEditorDoc::~CZapisEditorDoc() = default;

bool CZapisEditorDoc::OpenDocumentFile(const QString& path) {
    if (path.isEmpty()) {
        m_strPathName.clear();
        SetTitle(kDefaultUntitled);
        const bool created = OnNewDocument();
        SetModifiedFlag(false);
        Q_EMIT InitialUpdate();
        return created;
    }

    const zapis::DocumentReadStatus status = [&] {
        std::string bytes;
        const auto read = zapis::ReadDocumentBytes(path, bytes);
        if (read == zapis::DocumentReadStatus::ok) {
            Q_EMIT ContentLoaded(bytes);
        }
        return read;
    }();

    if (status == zapis::DocumentReadStatus::cannotOpen) {
        // Nothing was loaded: the document stays as it was.
        zapis::ShowError(m_services.messages(), DialogParent(), kFileCannotOpen);
        return false;
    }
    if (status == zapis::DocumentReadStatus::tooLong) {
        // The file is refused whoever asks for it; the document becomes a new,
        // empty one, writable again.
        zapis::ShowError(m_services.messages(), DialogParent(), zapis::kMsgFileTooLong);
        OpenDocumentFile(QString());
        return false;
    }

    OnOpenDocument(path);
    SetPathName(path, true);
    SetModifiedFlag(false);
    Q_EMIT InitialUpdate();
    return true;
}

bool CZapisEditorDoc::OnNewDocument() {
    Q_EMIT ContentCleared();
    if (m_strTitle == kDefaultUntitled || m_strTitle.isEmpty()) {
        SetTitle(zapis::kUntitledTitle);
    }
    Q_EMIT TypedTextReplaced(false);
    return true;
}

bool CZapisEditorDoc::OnOpenDocument(const QString&) {
    // What the previous text said of its timing must not carry over.
    Q_EMIT TypedTextReplaced(true);
    return true;
}

bool CZapisEditorDoc::IsModified() const {
    return m_links.text && m_links.text->isModified();
}

void CZapisEditorDoc::SetModifiedFlag(bool modified) {
    if (m_links.text) {
        m_links.text->setModified(modified);
    }
}

void CZapisEditorDoc::SetTitle(const QString& title) {
    if (m_strTitle == title) {
        return;
    }
    m_strTitle = title;
    Q_EMIT TitleChanged(m_strTitle);
}

void CZapisEditorDoc::SetPathName(const QString& path, bool addToRecentFiles) {
    m_strPathName = path;
    // The title as the file manager shows it: the name without its extension.
    SetTitle(QFileInfo(path).completeBaseName());
    if (addToRecentFiles) {
        Q_EMIT RecentFileAdded(path);
    }
}

QWidget* CZapisEditorDoc::DialogParent() const {
    return m_links.dialogParent ? m_links.dialogParent() : nullptr;
}

void SetDocumentTitle(const QString& title, CZapisEditorDoc& doc) {
    if (!doc.GetPathName().isEmpty()) {
        doc.ClearPathName();
    }
    doc.SetTitle(title);
    doc.SetModifiedFlag(false);
}
