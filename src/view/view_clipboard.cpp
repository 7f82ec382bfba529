// Cut, copy and paste, and every other way text reaches the editor from the
// clipboard or a drag: the context menu, the middle button, a drop. Each
// paste goes through the paste-origin rule and the typing limit. What the
// view puts on the clipboard, in the mouse selection and in a drag carries
// its own mark with the exercise it came from, which is how a paste is known
// to be the view's own text of this exercise.

#include "dialogs/read_only_dlg.h"
#include "document/editor_text.h"
#include "document/zapis_editor_doc.h"
#include "platform/services.h"
#include "platform/text_codec.h"
#include "view/editor_host.h"
#include "view/view_mime_data.h"
#include "view/zapis_editor_view.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

ViewMimeData::ViewMimeData(const CZapisEditorView* owner) : m_pOwner(owner), m_nExercise(owner->Exercise()) {}

bool ViewMimeData::IsFrom(const QMimeData* data, const CZapisEditorView* view) {
    const auto* own = qobject_cast<const ViewMimeData*>(data);
    return own && own->m_pOwner == view && own->m_nExercise == view->Exercise();
}

bool CZapisEditorView::ClipboardCommandAllowed() {
    if (!m_pHost || !m_pHost->IsEditorCategoryActive()) {
        return false;
    }
    if (isReadOnly()) {
        zapis::ShowReadOnly(m_services.modalDialogs(), this);
        return false;
    }
    return true;
}

void CZapisEditorView::OnEditCut() {
    if (!ClipboardCommandAllowed()) {
        return;
    }
    cut();
    m_enterRun.Clear();
    BeginTyping();
}

void CZapisEditorView::OnEditCopy() {
    if (ClipboardCommandAllowed()) {
        copy();
    }
}

void CZapisEditorView::OnEditPaste() {
    if (ClipboardCommandAllowed()) {
        paste(); // through insertFromMimeData
    }
}

QMimeData* CZapisEditorView::createMimeDataFromSelection() const {
    auto* data = new ViewMimeData(this);
    // Outside the Editor category the editor shows the etalon or a result:
    // copying is the copy command's there, which refuses, so no shown text
    // comes back as the student's own paste.
    if (m_pHost && !m_pHost->IsEditorCategoryActive()) {
        return data;
    }
    QString text = zapis::FromWindows1250(zapis::EditorBytesFromText(textCursor().selectedText()));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    data->setText(text);
    return data;
}

bool CZapisEditorView::canInsertFromMimeData(const QMimeData* source) const {
    // Dropped files are the main window's to open, not text to insert.
    for (const QUrl& url : source->urls()) {
        if (url.isLocalFile()) {
            return false;
        }
    }
    return QPlainTextEdit::canInsertFromMimeData(source);
}

void CZapisEditorView::insertFromMimeData(const QMimeData* source) {
    if (!source || isReadOnly()) {
        return;
    }
    m_nPasteOrigin = WithPaste(m_nPasteOrigin, ViewMimeData::IsFrom(source, this) ? PasteOrigin::ownText
                                                                                  : PasteOrigin::foreignText);
    InsertWithinLimit(zapis::EditorTextFromInput(source->text()));
    m_enterRun.Clear();
    BeginTyping();
}

bool CZapisEditorView::InsertWithinLimit(const QString& editorText) {
    const QString fitted = zapis::FitEditorText(editorText, zapis::RoomForInsert(textCursor()));
    if (fitted.isEmpty()) {
        return editorText.isEmpty();
    }
    QMimeData plain;
    plain.setText(fitted);
    QPlainTextEdit::insertFromMimeData(&plain);
    return true;
}

void CZapisEditorView::OnTextReplaced(PasteOrigin origin) {
    m_nPasteOrigin = WithPaste(m_nPasteOrigin, origin);
    m_enterRun.Clear();
    BeginTyping();
    StopWhenEmptied();
}

void CZapisEditorView::EmptyClipboard() {
    // Empty, but marked as the view's: the view owns the clipboard now.
    QGuiApplication::clipboard()->setMimeData(new ViewMimeData(this));
}

void CZapisEditorView::mouseReleaseEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseReleaseEvent(event);
    // The typing begins when the text was edited since the program put it in.
    if (m_bEditedSinceShown && (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)) {
        BeginTyping();
    }
    Q_EMIT caretLineMayHaveMoved(kNoKey);
}

void CZapisEditorView::contextMenuEvent(QContextMenuEvent* event) {
    QPlainTextEdit::contextMenuEvent(event);
    // The menu may have cut, pasted or deleted text.
    if (m_bEditedSinceShown) {
        BeginTyping();
    }
}
