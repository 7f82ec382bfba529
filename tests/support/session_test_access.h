#pragma once
// What only tests do to a session: put its typed text in a state without the
// road that leads there (typing, an evaluation, a display). Nothing is
// announced; no display follows.

#include "session/exercise_session.h"

namespace zapis::testing {

struct SessionTestAccess {
    static void SetTypingState(ExerciseSession& session, TypingState state) {
        session.m_typed.typingState = state;
    }
    static void SetResultShown(ExerciseSession& session, bool shown) { session.m_typed.resultShown = shown; }
    static void SetTypingStarted(ExerciseSession& session, bool started) {
        session.m_typed.typingStarted = started;
    }
    static void SetElapsedMs(ExerciseSession& session, int elapsedMs) {
        session.m_keyStats.elapsedMs = elapsedMs;
    }
};

inline void SetTypingState(ExerciseSession& session, TypingState state) {
    SessionTestAccess::SetTypingState(session, state);
}
inline void SetResultShown(ExerciseSession& session, bool shown) {
    SessionTestAccess::SetResultShown(session, shown);
}
inline void SetTypingStarted(ExerciseSession& session, bool started) {
    SessionTestAccess::SetTypingStarted(session, started);
}
inline void SetElapsedMs(ExerciseSession& session, int elapsedMs) {
    SessionTestAccess::SetElapsedMs(session, elapsedMs);
}

} // namespace zapis::testing
