/*
 * Holds the typing state of the exercise and its keyboard layout, and passes the timed-writing
 * clock calls to StartTimedWriting and TickTimedWriting on m_timer. Once FollowDocument has been
 * called, each TypedTextReplaced from the document runs ResetTypedText. That call clears the
 * flags, captures the layout and returns the state to tsEmpty.
 */
#include "session/exercise_session.h"

#include "document/zapis_editor_doc.h"
#include "evaluation/keyboard_layout.h"
#include "platform/keyboard_layouts.h"

namespace zapis {

ExerciseSession::ExerciseSession(const Services& services, QObject* parent)
    : QObject(parent), m_services(services) {}

ExerciseSession::~ExerciseSession() = default;

void ExerciseSession::SetTypingState(TypingState state) {
    if (m_typed.typingState == state) {
        return;
    }
    m_typed.typingState = state;
    Q_EMIT typingStateChanged(state);
}

// Unlike SetTypingState, this emits even when the state is unchanged, so a repeated display is
// shown anew.
void ExerciseSession::ShowInState(TypingState state) {
    m_typed.typingState = state;
    Q_EMIT typingStateChanged(state);
}

bool ExerciseSession::IsEvaluatedOrShown() const {
    // True for tsEvaluated, tsTypedWithHeader and tsTypedNotEvaluated.
    return m_typed.typingState != TypingState::tsEmpty && m_typed.typingState != TypingState::tsTyping;
}

bool ExerciseSession::HasResult() const {
    // tsEvaluated is enough; the two typed-text states count only after the result was shown.
    return ShowsEvaluatedText() || (IsEvaluatedOrShown() && m_typed.resultShown);
}

bool ExerciseSession::IsUntouched() const {
    return m_typed.typingState == TypingState::tsEmpty && !m_typed.typingStarted;
}

void ExerciseSession::ResetTypedText(bool openedFromFile) {
    m_typed.openedFromFile = openedFromFile;
    m_typed.headerKind = 0;
    m_typed.typingStarted = false;
    m_typed.resultShown = false;
    // Whether the time of an opened text was measured, and whether it is
    // evaluated later, is decided from its header when it is evaluated.
    m_typed.timeMeasured = openedFromFile ? 0 : 1;
    m_typed.evaluatedLater = false;
    m_bCompared = false;
    // The layout is captured before the state changes, so whoever follows typingStateChanged sees
    // it. If the state was already tsEmpty, nothing is emitted.
    CaptureKeyboardLayout();
    SetTypingState(TypingState::tsEmpty);
}

int ExerciseSession::CheckKeyboardLayout(bool allowAdopt) {
    return m_services.keyboardLayouts().CheckKeyboardLayout(m_typed.keyboardLayout, allowAdopt);
}

void ExerciseSession::FollowDocument(CZapisEditorDoc* doc) {
    connect(doc, &CZapisEditorDoc::TypedTextReplaced, this, &ExerciseSession::ResetTypedText);
}

void ExerciseSession::CaptureKeyboardLayout() {
    auto& layouts = m_services.keyboardLayouts();
    int index = layouts.GetKeyboardLayoutIndex();
    // A negative index is a layout the program does not know. The stroke table is then selected
    // for the Czech QWERTZ fallback.
    if (index < 0) {
        index = klCzechQwertz;
    }
    m_typed.keyboardLayout = index;
    layouts.SelectStrokeTable(index);
}

void ExerciseSession::SetTimedWriting(bool on) {
    m_timer.timedWriting = on;
}

void ExerciseSession::SetShowProgress(bool show) {
    m_timer.showProgress = show;
}

bool ExerciseSession::StartWritingClock(std::int64_t nowMs, int limitIndex) {
    return StartTimedWriting(m_timer, nowMs, limitIndex);
}

TimedWritingTick ExerciseSession::TickWritingClock(std::int64_t nowMs, int limitIndex) {
    return TickTimedWriting(m_timer, nowMs, limitIndex);
}

} // namespace zapis
