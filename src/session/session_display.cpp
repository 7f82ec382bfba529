// The displays of the typed text after an evaluation trigger: the evaluated
// text, and the typed text with or without its header.

#include "session/exercise_session.h"

namespace zapis {

void ExerciseSession::ShowEvaluatedText() {
    SetTypingState(TypingState::tsEvaluated);
}

bool ExerciseSession::ShowTypedText(bool withHeader) {
    if (!IsEvaluatedOrShown()) {
        return false; // nothing is shown while the student is typing
    }
    if (withHeader) {
        SetTypingState(TypingState::tsTypedWithHeader);
    } else {
        m_typed.typingStarted = false;
        SetTypingState(TypingState::tsTypedNotEvaluated);
    }
    return true;
}

void ExerciseSession::ShowTypedTextUnevaluated() {
    SetTypingState(TypingState::tsTypedWithHeader);
}

} // namespace zapis
