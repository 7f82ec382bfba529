// The three displays after an evaluation: the evaluated text ("_vtx") and the
// typed text with ("_htx") or without ("_ntx") its header. Each is composed
// as Windows-1250 bytes first; the editor shows those bytes, read-only.

#include "exercise/editor_contents.h"

#include "document/zapis_editor_doc.h"
#include "evaluation/evaluated_text.h"
#include "evaluation/typed_text_header.h"
#include "exercise/editor_line_metrics.h"
#include "exercise/exercise_commands.h"
#include "platform/text_codec.h"
#include "session/exercise_session.h"
#include "view/zapis_editor_view.h"

#include <QTextDocument>

namespace zapis {

QString EditorContents::TextAuthor() const {
    const QString headerAuthor = m_context.session.HeaderAuthor();
    return m_context.editor.GetDocument() && !headerAuthor.isEmpty() ? headerAuthor
                                                                     : m_commands.Settings().studentName;
}

namespace {

QString Suffix(std::string_view suffix) {
    return QString::fromLatin1(suffix.data(), static_cast<qsizetype>(suffix.size()));
}

} // namespace

QString EditorContents::DisplayTitle(std::string_view suffix) const {
    return TextAuthor() + u'_' + m_context.session.ShownTitle() + Suffix(suffix);
}

void EditorContents::ComposeEvaluatedText() {
    CZapisEditorView& editor = m_context.editor;
    ExerciseSession& session = m_context.session;
    CZapisEditorDoc* doc = editor.GetDocument();
    if (!doc) {
        return;
    }
    const ViewSettings& shown = m_commands.Settings();
    const std::string author = ToWindows1250(TextAuthor());
    EvaluatedTextSettings settings;
    settings.authorName = author;
    settings.leftMargin = shown.leftMargin;
    settings.evalType = shown.evalType;
    settings.showUntyped = shown.showUntyped;
    settings.signature = shown.signature;
    settings.pasteOrigin = editor.GetPasteOrigin();
    ShowEvaluatedBytes(session.ComposeEvaluatedText(settings));
    editor.ensureCursorVisible();
    session.ShowEvaluatedText();
    SetDocumentTitle(DisplayTitle(kEvaluatedTitleSuffix), *doc);
    editor.setReadOnly(true);
}

// The evaluated text is composed again on the way to the result (the category
// switch, the resize that follows it, the preview asked for). When it comes out
// as the editor already shows it, untouched since, the editor keeps its text
// and layout and only goes back to the start, as a text put in anew would.
void EditorContents::ShowEvaluatedBytes(const std::string& bytes) {
    CZapisEditorView& editor = m_context.editor;
    QTextDocument& text = *editor.document();
    if (text.revision() == m_nShownEvaluatedRevision && bytes == m_strShownEvaluated) {
        editor.moveCursor(QTextCursor::Start);
        editor.MarkTextAsShown();
        return;
    }
    editor.SetTextBytes(bytes);
    m_strShownEvaluated = bytes;
    m_nShownEvaluatedRevision = text.revision();
}

void EditorContents::ShowTypedTextWithHeader(int withHeader) {
    CZapisEditorView& editor = m_context.editor;
    ExerciseSession& session = m_context.session;
    CZapisEditorDoc* doc = editor.GetDocument();
    if (!doc) {
        return;
    }
    std::string shown;
    if (withHeader) {
        const std::string author = ToWindows1250(TextAuthor());
        TypedTextHeaderSource source;
        source.headerKind = session.TypedText().headerKind;
        // An opened text typed into, or saved without a time, has no time of its own.
        source.timeKnown = !(session.TypedText().openedFromFile && session.TypedText().timeMeasured != 1);
        source.authorName = author;
        shown = session.TypedTextHeader(source);
    }
    if (!session.IsEvaluatedOrShown()) {
        return; // nothing is shown while the student is typing
    }
    shown += session.RawTypedText();
    editor.SetTextBytes(shown);
    editor.ensureCursorVisible();
    editor.setReadOnly(true);
    std::string_view suffix = kTypedWithHeaderTitleSuffix;
    session.ShowTypedText(withHeader != 0);
    if (!withHeader) {
        editor.moveCursor(QTextCursor::End);
        editor.ensureCursorVisible();
        suffix = kTypedNotEvaluatedTitleSuffix;
    }
    SetDocumentTitle(DisplayTitle(suffix), *doc);
}

void EditorContents::ShowTypedText(int withHeader) {
    m_commands.LineMetrics().Update();
    ShowTypedTextWithHeader(withHeader);
}

} // namespace zapis
