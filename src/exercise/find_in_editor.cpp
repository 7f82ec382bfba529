/*
 * Carries out the byte-based find, replace and go-to rules on a QPlainTextEdit. Each call reads
 * the document as bytes with EditorBytes and converts the selection between widget positions and
 * byte positions. It hands text and selection to the rule functions, then writes back through a
 * QTextCursor and selects the result. Replace-all rewrites only the span that actually changed, so
 * the text around it stays as it is.
 */
#include "exercise/find_in_editor.h"

#include "dialogs/find_settings.h"
#include "document/editor_text.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <string>
#include <string_view>

namespace zapis {

namespace {

// The part of the text that `after` changed: the bytes before it and after
// it are the same in both texts. A CR LF pair is never cut.
struct ChangedSpan {
    int prefix = 0;
    int suffix = 0;
};

// The suffix loop stops at shorter minus prefix, so prefix and suffix never overlap within the
// shorter text. For example, with before "a\r\n" and after "a\rb\n", the prefix is first 2 and the
// suffix 1. The '\r' ending the prefix drops it to 1, and the '\n' starting the suffix drops that
// to 0, so the whole "\r\n" is replaced by "\rb\n".
ChangedSpan SpanOfChange(std::string_view before, std::string_view after) {
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix]) {
        ++prefix;
    }
    std::size_t suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }
    if (prefix > 0 && before[prefix - 1] == '\r') {
        --prefix;
    }
    if (suffix > 0 && before[before.size() - suffix] == '\n') {
        --suffix;
    }
    return {static_cast<int>(prefix), static_cast<int>(suffix)};
}

// Puts `replacement` (bytes) in place of the byte range `range`.
void ReplaceBytes(QPlainTextEdit& editor, TextRange range, std::string_view replacement) {
    QTextDocument& document = *editor.document();
    QTextCursor cursor(&document);
    cursor.setPosition(WidgetPosition(document, range.start));
    cursor.setPosition(WidgetPosition(document, range.end), QTextCursor::KeepAnchor);
    cursor.insertText(EditorTextFromBytes(replacement));
}

void PutCaretAtStart(QPlainTextEdit& editor) {
    SelectEditorBytes(editor, {0, 0});
}

} // namespace

// Qt's selectionStart and selectionEnd are ordered, so start is never after end, whichever way the
// student selected.
TextRange EditorSelection(const QPlainTextEdit& editor) {
    const QTextCursor cursor = editor.textCursor();
    const QTextDocument& document = *editor.document();
    return {BytePosition(document, cursor.selectionStart()), BytePosition(document, cursor.selectionEnd())};
}

// Sets the editor's own cursor with the anchor at range.start and the caret at range.end. An empty
// range just places the caret.
void SelectEditorBytes(QPlainTextEdit& editor, TextRange range) {
    const QTextDocument& document = *editor.document();
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(WidgetPosition(document, range.start));
    cursor.setPosition(WidgetPosition(document, range.end), QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
    editor.ensureCursorVisible();
}

bool FindNextInEditor(QPlainTextEdit& editor, const FindSettings& settings) {
    const std::string text = EditorBytes(*editor.document());
    // The present selection tells FindNext where the search stands. On no match the selection is
    // left untouched and false is returned.
    const std::optional<TextRange> match =
        FindNext(text, EditorSelection(editor), settings.FindText(), settings.Options());
    if (match) {
        SelectEditorBytes(editor, *match);
    }
    return match.has_value();
}

EditorReplaceOutcome ReplaceSelectionInEditor(QPlainTextEdit& editor, const FindSettings& settings,
                                              int limit) {
    const std::string text = EditorBytes(*editor.document());
    const ReplaceStep step = ReplaceSelection(text, EditorSelection(editor), settings.FindText(),
                                              settings.ReplaceText(), settings.Options(), limit);
    if (step.edit) {
        ReplaceBytes(editor, {step.edit->start, step.edit->start + step.edit->length},
                     step.edit->replacement);
    }
    // The selection is set even when no edit was made. The count is 1 or 0, and stoppedAtLimit is
    // always false for a single replacement.
    SelectEditorBytes(editor, step.selection);
    return {step.edit.has_value(), step.notFound, step.edit ? 1 : 0, false};
}

EditorReplaceOutcome ReplaceAllInEditor(QPlainTextEdit& editor, const FindSettings& settings, int limit) {
    PutCaretAtStart(editor);
    const std::string text = EditorBytes(*editor.document());
    // Only the case switch is passed here, not the full options used by find and single replace.
    const ReplaceAllResult result =
        ReplaceAll(text, settings.FindText(), settings.ReplaceText(), settings.MatchCase(), limit);
    if (result.count > 0) {
        const ChangedSpan span = SpanOfChange(text, result.text);
        const int size = static_cast<int>(text.size());
        // With "cat hat" becoming "cat mat", the prefix is 4 and the suffix 2, so only byte range
        // [4,5) is replaced, by "m".
        const std::string_view inserted =
            std::string_view(result.text).substr(span.prefix, result.text.size() - span.prefix - span.suffix);
        ReplaceBytes(editor, {span.prefix, size - span.suffix}, inserted);
        PutCaretAtStart(editor);
    }
    return {result.count > 0, !result.found, result.count, result.stoppedAtLimit};
}

bool GoToLineInEditor(QPlainTextEdit& editor, int lineNumber) {
    const QTextDocument& document = *editor.document();
    const int caretLine = WrappedLineOf(document, editor.textCursor().position());
    // When GotoLineTarget gives no line, nothing moves and false is returned.
    const std::optional<int> line = GotoLineTarget(lineNumber, WrappedLineCount(document), caretLine);
    if (!line) {
        return false;
    }
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(std::max(WrappedLineStart(document, *line), 0));
    editor.setTextCursor(cursor);
    editor.ensureCursorVisible();
    return true;
}

} // namespace zapis
