// Creation and per-document initialisation of the view, its size, the
// signal that the caret line may have moved, and the text as bytes.

#include "document/editor_text.h"
#include "document/zapis_editor_doc.h"
#include "platform/editor_font.h"
#include "platform/text_codec.h"
#include "session/exercise_session.h"
#include "view/changed_lines_repaint.h"
#include "view/editor_host.h"
#include "view/zapis_editor_view.h"

#include <QFont>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

CZapisEditorView::CZapisEditorView(zapis::Services& services, zapis::ExerciseSession& session,
                                   zapis::EditorHost* host, QWidget* parent)
    : QPlainTextEdit(parent), m_services(services), m_pSession(&session), m_pHost(host) {
    setFont(zapis::EditorQFont(zapis::DefaultEditorFont()));
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setMouseTracking(true);
    KeepInputMethodOff();
    m_pChangedLines = new zapis::ChangedLinesRepaint(*this, [this](const QTextBlock& block) {
        return blockBoundingGeometry(block).translated(contentOffset());
    });

    // Any caret move or edit other than the Enter being inserted ends the run
    // of Enters; any edit by the student marks the document modified (the
    // editor text's own flag, which an undo then leaves set).
    connect(this, &QPlainTextEdit::cursorPositionChanged, this,
            [this] { m_enterRun.OnCaretOrTextChanged(); });
    connect(document(), &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
        if (removed == 0 && added == 0) {
            return;
        }
        m_enterRun.OnCaretOrTextChanged();
        if (m_bShowingText) {
            return;
        }
        m_bEditedSinceShown = true;
        if (m_pDocument) {
            m_pDocument->SetModifiedFlag(true);
        }
    });
    // The edited paragraph keeps what its new layout worked out, so that
    // placing the caret in it does not analyse the whole paragraph again.
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int from) { document()->findBlock(from).layout()->setCacheEnabled(true); });
}

CZapisEditorView::~CZapisEditorView() = default;

void CZapisEditorView::SetDocument(CZapisEditorDoc* doc) {
    if (m_pDocument) {
        m_pDocument->disconnect(this);
    }
    m_pDocument = doc;
    if (!doc) {
        return;
    }
    connect(doc, &CZapisEditorDoc::ContentCleared, this, [this] { SetTextBytes({}); });
    connect(doc, &CZapisEditorDoc::ContentLoaded, this,
            [this](const std::string& bytes) { SetTextBytes(bytes); });
    connect(doc, &CZapisEditorDoc::InitialUpdate, this, &CZapisEditorView::OnInitialUpdate);
    CZapisEditorDoc::Links links;
    links.contentBytes = [this] { return TextBytes(); };
    links.editorCategoryActive = [this] { return m_pHost && m_pHost->IsEditorCategoryActive(); };
    links.dialogParent = [this] { return m_pSession->DialogParent(); };
    links.text = document();
    doc->SetLinks(std::move(links));
}

void CZapisEditorView::OnInitialUpdate() {
    // The look, the font and the line metrics are the command groups'.
    Q_EMIT documentInitialized();
    // The typing limit holds on every input path (editor_text.h).
    setReadOnly(false);
    m_pSession->NewDocumentShown();
    m_nPasteOrigin = PasteOrigin::nothing;
    m_enterRun.Clear();
    m_deadKeyMark = 0;
    ++m_nExercise; // what the view put anywhere before is no longer its own
    EmptyClipboard();
    viewport()->update();
}

// ---- size and refresh ----------------------------------------------------------

// A read-only text (a result, an archive, the etalon) is read with the
// keyboard too: arrows, Home/End and Ctrl+Home/End move and select.
void CZapisEditorView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ReadOnlyChange && isReadOnly()) {
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    if (event->type() == QEvent::ReadOnlyChange || event->type() == QEvent::EnabledChange) {
        KeepInputMethodOff(); // the base class turns it on again with the text writable
    }
    QPlainTextEdit::changeEvent(event);
}

// ---- the input method ------------------------------------------------------------

// The editor takes its keys itself: every dead key comes as its key and the
// editor's own dead-key rules decide what is typed. An input method would
// turn the keys into characters by its compose table, which cannot be read
// back into the keys that were pressed (´ v gives ǘ, ˇ 1 a subscript one).
// The widget attribute tells Qt so where it looks at the attribute (focus
// changes); the base class sets it again whenever the text becomes writable.
void CZapisEditorView::KeepInputMethodOff() {
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

// The input method asks this before it takes a key, and the base class would
// answer yes for any enabled editor, whatever the attribute says.
QVariant CZapisEditorView::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImEnabled) {
        return false;
    }
    return QPlainTextEdit::inputMethodQuery(query);
}

void CZapisEditorView::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    Q_EMIT resized();
}

// ---- the caret line --------------------------------------------------------------

void CZapisEditorView::mouseMoveEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseMoveEvent(event);
    Q_EMIT caretLineMayHaveMoved(kNoKey);
}

// ---- the text as bytes ------------------------------------------------------------

std::string CZapisEditorView::TextBytes() const {
    return zapis::EditorBytes(*document());
}

// A text the program puts in leaves the document as modified as it was: the
// typed text shown again after the etalon or the result is still the
// document's text.
void CZapisEditorView::SetTextBytes(std::string_view bytes) {
    m_bShowingText = true;
    const bool modified = document()->isModified();
    setPlainText(zapis::EditorTextFromBytes(bytes));
    document()->setModified(modified);
    m_bEditedSinceShown = false;
    m_bShowingText = false;
}
