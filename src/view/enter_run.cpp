/*
 * Tracks a run of Enters. Each Enter tries to insert a paragraph break at the caret and records
 * where the first two breaks went. BreaksBeforeCaret checks that they still sit right before the
 * caret, and RemoveBreaks cuts them out as one selection. m_bInserting is raised around the
 * insertion so that OnCaretOrTextChanged, if it is called during the insertion, does not end the
 * run for the run's own Enter.
 */
#include "view/enter_run.h"

#include "document/editor_text.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace zapis {

void EnterRun::AddEnter(QPlainTextEdit& editor, std::int64_t nowMs) {
    if (m_nCount == 0) {
        m_nBreaks = 0; // a new run of Enters
    }
    if (InsertBreak(editor)) {
        // position() - 1 is the break just inserted. The first break goes to slot 0 and every
        // later one to slot 1, so the array holds the first break and the latest.
        m_positions[std::min(m_nBreaks, 1)] = editor.textCursor().position() - 1;
        ++m_nBreaks;
    }
    ++m_nCount;
    if (m_nCount == 1) {
        m_tbFirstEnter = nowMs;
    }
}

bool EnterRun::InsertBreak(QPlainTextEdit& editor) {
    QTextCursor cursor = editor.textCursor();
    // With less than 2 of room from RoomForInsert the break is refused; AddEnter still counts the
    // Enter but records no position.
    if (RoomForInsert(cursor) < 2) {
        return false;
    }
    m_bInserting = true;
    cursor.insertBlock();
    editor.setTextCursor(cursor);
    m_bInserting = false;
    editor.ensureCursorVisible();
    return true;
}

bool EnterRun::BreaksBeforeCaret(const QPlainTextEdit& editor) const {
    const QTextCursor cursor = editor.textCursor();
    if (m_nCount != 2 || cursor.hasSelection()) {
        return false;
    }
    const int caret = cursor.position();
    const QTextDocument& text = *editor.document();
    for (int k = 0; k < m_nBreaks; ++k) {
        // With two breaks and the caret at 10, they must lie at 8 and 9 in that order; a single
        // break must lie at 9.
        const int at = caret - m_nBreaks + k;
        if (m_positions[static_cast<std::size_t>(k)] != at ||
            text.characterAt(at) != QChar::ParagraphSeparator) {
            return false;
        }
    }
    return true;
}

bool EnterRun::RemoveBreaks(QPlainTextEdit& editor) {
    // Only the breaks the Enters of the run made, right before the caret (none
    // when the typing limit refused them).
    if (!BreaksBeforeCaret(editor) || m_nBreaks == 0) {
        return false;
    }
    QTextCursor cursor = editor.textCursor();
    const int caret = cursor.position();
    // Selecting from the first break to the caret removes everything in between, which
    // BreaksBeforeCaret has just shown to be the breaks alone.
    cursor.setPosition(m_positions[0]);
    cursor.setPosition(caret, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    editor.setTextCursor(cursor);
    editor.ensureCursorVisible();
    return true;
}

} // namespace zapis
