// What the evaluation needs of the editor: the line breaks of the three Enters
// taken out again before the typed text is evaluated.

#include "view/zapis_editor_view.h"

void CZapisEditorView::RemoveLineBreaksOfEnters() {
    if (m_enterRun.RemoveBreaks(*this)) {
        // The etalon pane follows the caret back to its line.
        Q_EMIT caretLineMayHaveMoved(kNoKey);
    }
}
