// What the evaluation needs of the editor: the line breaks of the three Enters
// taken out again before the typed text is evaluated, whether the editor holds
// text, and the requests that reach the evaluation from the view's other
// commands.

#include "view/zapis_editor_view.h"

#include "platform/command_router.h"

#include <QTextCursor>

void CZapisEditorView::RemoveLineBreaksOfEnters() {
    // Only the breaks the Enters of the run made, right before the caret (none
    // when the typing limit refused them).
    if (!LineBreaksOfEntersBeforeCaret() || m_nEnterBreaks == 0) {
        return;
    }
    QTextCursor cursor = textCursor();
    const int caret = cursor.position();
    cursor.setPosition(m_enterPositions[0]);
    cursor.setPosition(caret, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    setTextCursor(cursor);
    ensureCursorVisible();
    OnSetCursor(); // the etalon pane follows the caret back to its line
}
