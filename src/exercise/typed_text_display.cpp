/*
 * Puts the typed text into the typing editor whenever the session signals it. The constructor
 * connects to the session's typingStateChanged and resultReady signals. The evaluated state, or a
 * result that is ready while the evaluated text is shown, leads to ShowEvaluatedText once the
 * result has been shown. The two typed states lead to ShowTypedText with or without the header.
 * Both show paths do nothing without a document. Each replaces the editor's whole text as bytes,
 * makes it read-only and sets the title from author, shown title and suffix.
 */
#include "exercise/typed_text_display.h"

#include "document/zapis_editor_doc.h"
#include "evaluation/evaluated_text.h"
#include "evaluation/typed_text_header.h"
#include "exercise/exercise_commands.h"
#include "exercise/measured_line_metrics.h"
#include "platform/text_codec.h"
#include "session/exercise_session.h"
#include "view/zapis_editor_view.h"

namespace zapis {

namespace {

// The explicit length means the view does not have to be null-terminated.
QString Suffix(std::string_view suffix) {
    return QString::fromLatin1(suffix.data(), static_cast<qsizetype>(suffix.size()));
}

} // namespace

TypedTextDisplay::TypedTextDisplay(const ExerciseContext& context, const ExerciseCommands& commands)
    : m_context(context), m_commands(commands) {
    connect(&m_context.session, &ExerciseSession::typingStateChanged, this,
            &TypedTextDisplay::OnTypingStateChanged);
    connect(&m_context.session, &ExerciseSession::resultReady, this, &TypedTextDisplay::OnResultReady);
}

// The header's name is used only when a document exists and the name is not empty; otherwise the
// profile's student name is used, even when the header is present but empty.
QString TypedTextDisplay::TextAuthor() const {
    const QString headerAuthor = m_context.session.HeaderAuthor();
    return m_context.editor.GetDocument() && !headerAuthor.isEmpty() ? headerAuthor
                                                                     : m_commands.Settings().studentName;
}

// For example, author "A", title "T" and suffix "_s" give "A_T_s".
QString TypedTextDisplay::DisplayTitle(std::string_view suffix) const {
    return TextAuthor() + u'_' + m_context.session.ShownTitle() + Suffix(suffix);
}

void TypedTextDisplay::OnTypingStateChanged(TypingState state) {
    switch (state) {
    // When resultShown is still false, nothing is shown here; OnResultReady shows the text once
    // both of its conditions hold.
    case TypingState::tsEvaluated:
        // An evaluation itself shows nothing: its result dialog comes first.
        if (m_context.session.TypedText().resultShown) {
            ShowEvaluatedText();
        }
        break;
    case TypingState::tsTypedWithHeader:
        ShowTypedText(true);
        break;
    case TypingState::tsTypedNotEvaluated:
        ShowTypedText(false);
        break;
    case TypingState::tsEmpty:
    case TypingState::tsTyping:
        break; // the editor holds what the student types
    }
}

void TypedTextDisplay::OnResultReady() {
    const ExerciseSession& session = m_context.session;
    // Both conditions are needed: a result laid out again while another display is shown must not
    // replace it.
    if (session.ShowsEvaluatedText() && session.TypedText().resultShown) {
        ShowEvaluatedText();
    }
}

void TypedTextDisplay::ShowEvaluatedText() {
    CZapisEditorView& editor = m_context.editor;
    CZapisEditorDoc* doc = editor.GetDocument();
    if (!doc) {
        return;
    }
    const ViewSettings& shown = m_commands.Settings();
    // Converted to Windows-1250 bytes because the composed text is handed to the editor as bytes
    // through SetTextBytes.
    const std::string author = ToWindows1250(TextAuthor());
    EvaluatedTextSettings settings;
    settings.authorName = author;
    settings.leftMargin = shown.leftMargin;
    settings.evalType = shown.evalType;
    settings.showUntyped = shown.showUntyped;
    settings.signature = shown.signature;
    settings.pasteOrigin = editor.GetPasteOrigin();
    editor.SetTextBytes(m_context.session.ComposeEvaluatedText(settings));
    editor.ensureCursorVisible();
    SetDocumentTitle(DisplayTitle(kEvaluatedTitleSuffix), *doc);
    // Made read-only last, after the text, caret and title are in place.
    editor.setReadOnly(true);
}

void TypedTextDisplay::ShowTypedText(bool withHeader) {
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
        // Measured at the moment of showing, so the header follows the editor's current width,
        // font and line format.
        source.editorLineChars = MeasureLineMetrics(editor, m_commands.Settings()).editorLineChars;
        shown = session.TypedTextHeader(source);
    }
    shown += session.RawTypedText();
    editor.SetTextBytes(shown);
    editor.ensureCursorVisible();
    editor.setReadOnly(true);
    std::string_view suffix = kTypedWithHeaderTitleSuffix;
    if (!withHeader) {
        // Only the headerless text moves the caret to its end; with a header the caret stays where
        // SetTextBytes left it.
        editor.moveCursor(QTextCursor::End);
        editor.ensureCursorVisible();
        suffix = kTypedNotEvaluatedTitleSuffix;
    }
    SetDocumentTitle(DisplayTitle(suffix), *doc);
}

} // namespace zapis
