#include "document/zapis_editor_doc.h"

#include "document/document_files.h"
#include "document/text_file_reader.h"
#include "evaluation/keyboard_layout.h"
#include "platform/keyboard_layouts.h"
#include "platform/messages.h"

#include <QFileInfo>

namespace {

// The class library's title for a document without a name.
const QString kDefaultUntitled = QStringLiteral("Untitled");

const QString kFileCannotOpen = QStringLiteral("Súbor nie je možné otvoriť");

} // namespace

CZapisEditorDoc::CZapisEditorDoc(QObject* parent) : QObject(parent) {}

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

    const bool wasModified = IsModified();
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
        zapis::ShowError(DialogParent(), kFileCannotOpen);
        SetModifiedFlag(wasModified);
        return false;
    }
    if (status == zapis::DocumentReadStatus::tooLong) {
        // The file is refused whoever asks for it; the document becomes a new,
        // empty one, writable again.
        zapis::ShowError(DialogParent(), zapis::kMsgFileTooLong);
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
    ResetTypingState(0, 1);
    return true;
}

bool CZapisEditorDoc::OnOpenDocument(const QString&) {
    // Whether the time of an opened text was measured, and whether it is
    // evaluated later, is decided from its header when it is evaluated; what
    // the previous text said must not carry over.
    ResetTypingState(1, 0);
    return true;
}

void CZapisEditorDoc::ResetTypingState(int openedFromFile, int timeMeasured) {
    m_bOpenedFromFile = openedFromFile;
    m_nHeaderKind = 0;
    m_bTypingStarted = 0;
    m_nTypingState = tsEmpty;
    m_bResultShown = 0;
    m_nTimeMeasured = timeMeasured;
    m_bEvaluatedLater = 0;
    CaptureKeyboardLayout();
}

void CZapisEditorDoc::CaptureKeyboardLayout() {
    auto& layouts = zapis::AppKeyboardLayouts();
    int index = layouts.GetKeyboardLayoutIndex();
    if (index < 0) {
        index = zapis::klCzechQwertz;
    }
    m_nKeyboardLayout = index;
    layouts.SelectStrokeTable(index);
}

void CZapisEditorDoc::SetModifiedFlag(bool modified) {
    m_bModified = modified;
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
