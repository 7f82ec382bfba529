// The typing of the exercise: its start with the keystroke statistics and the
// writing time, and its end at the first of three Enters or at the moment an
// evaluation is asked for.

#include "session/exercise_session.h"

namespace zapis {

bool ExerciseSession::BeginTyping(std::int64_t nowMs) {
    SetTypingState(TypingState::tsTyping);
    if (m_typed.typingStarted) {
        return false;
    }
    CaptureKeyboardLayout();
    m_typed.typingStarted = true;
    if (!m_typed.openedFromFile) {
        m_typed.timeMeasured = 1; // a refused evaluation left "nothing typed" behind
    }
    m_keyStats.StartAt(nowMs);
    ++m_nWritingRun;
    return true;
}

bool ExerciseSession::FinishTyping(std::optional<std::int64_t> firstEnterMs) {
    if (!IsTyping()) {
        return false;
    }
    if (!firstEnterMs) {
        m_keyStats.Stop();
        return true;
    }
    const auto elapsed = static_cast<std::int32_t>(*firstEnterMs - m_keyStats.startTime);
    m_keyStats.elapsedMs = elapsed <= 0 ? 1 : elapsed;
    return true;
}

void ExerciseSession::RefuseNothingTyped() {
    m_keyStats.elapsedMs = CKeyStats::kNotMeasured;
    m_typed.timeMeasured = -1;
}

} // namespace zapis
