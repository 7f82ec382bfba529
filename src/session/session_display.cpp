// The displays of the typed text after an evaluation trigger: the evaluated
// text, and the typed text with or without its header. Each announces the
// state it sets; the display of the editor follows.

#include "session/exercise_session.h"

namespace zapis {

void ExerciseSession::ShowEvaluatedText() {
    m_typed.resultShown = true;
    ShowInState(TypingState::tsEvaluated);
}

void ExerciseSession::ShowEvaluatedText(EvalType evalType, const LineMetricsState& layout) {
    const bool cutAgain = layout.lineWidth != m_lineWrapper.lineWidth;
    UseLayout(layout);
    if (cutAgain) {
        CutAndCount(evalType, true);
    }
    ShowEvaluatedText();
}

bool ExerciseSession::ShowTypedText(bool withHeader) {
    if (!IsEvaluatedOrShown()) {
        return false; // nothing is shown while the student is typing
    }
    if (!withHeader) {
        m_typed.typingStarted = false;
    }
    ShowInState(withHeader ? TypingState::tsTypedWithHeader : TypingState::tsTypedNotEvaluated);
    return true;
}

void ExerciseSession::ShowTypedTextUnevaluated() {
    ShowInState(TypingState::tsTypedWithHeader);
}

} // namespace zapis
