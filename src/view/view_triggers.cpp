// The first steps of the evaluation triggers that start in the view: the third
// Enter in a row and the end of the writing time. Each stops the writing
// timer, refuses an exercise in which nothing was typed, takes the typing time
// and hands over to EvaluateTypedText.

#include "document/editor_text.h"
#include "view/typing_view_host.h"
#include "document/zapis_editor_doc.h"
#include "session/exercise_session.h"
#include "view/zapis_editor_view.h"
#include "platform/messages.h"

#include <QTextCursor>

#include <cstdint>

namespace {

const QString kNothingTyped = QStringLiteral("Nebol napísaný ani jeden znak");

} // namespace

void CZapisEditorView::StopWritingTimer() {
    // A time-out held while a key was handled goes with the timer: whatever
    // stopped it evaluates (or nothing is to be evaluated), never twice.
    m_bTimeoutHeld = false;
    if (m_pHost) {
        m_pHost->StopWritingTimer();
    }
}

void CZapisEditorView::EvaluateOnTripleEnter() {
    StopWritingTimer();
    if (RefuseEmptyExercise()) {
        return;
    }
    if (m_pSession->GetTypingState() == TypingState::tsTyping) {
        RemoveLineBreaksOfEnters();
        EmptyClipboard();
        // The typing time ends at the first of the three Enters.
        m_pSession->EndTypingAt(m_tbFirstEnter);
    }
    EvaluateTypedText();
}

void CZapisEditorView::EvaluateOnTimeout() {
    if (m_nTimeoutHold > 0) {
        m_bTimeoutHeld = true; // runs when the key handler is done
        return;
    }
    StopWritingTimer();
    ActivateEditorCategory();
    if (RefuseEmptyExercise()) {
        return;
    }
    if (m_pSession->GetTypingState() == TypingState::tsTyping) {
        EmptyClipboard();
        m_pSession->StopKeyStats();
    }
    EvaluateTypedText();
}

bool CZapisEditorView::RefuseEmptyExercise() {
    if (!m_pDocument) {
        return true;
    }
    if (m_pSession->TypedText().openedFromFile || m_pSession->GetTypingState() != TypingState::tsEmpty) {
        return false;
    }
    zapis::ShowError(m_services.messages(), this, kNothingTyped);
    m_pSession->SetElapsedMs(CKeyStats::kNotMeasured);
    m_pSession->SetTimeMeasured(-1);
    return true;
}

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
