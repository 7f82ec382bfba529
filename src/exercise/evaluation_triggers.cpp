// The triggers of the evaluation: the third Enter in a row, the end of the
// writing time and "Vyhodnotiť". Each stops the writing timer, refuses an
// exercise in which nothing was typed, ends the typing and hands over to
// EvaluateTypedText.

#include "exercise/evaluation_flow.h"

#include "evaluation/key_stats.h"
#include "exercise/typing_view_host.h"
#include "platform/command_router.h"
#include "platform/messages.h"
#include "resources/command_ids.h"
#include "session/exercise_session.h"
#include "view/zapis_editor_view.h"

namespace zapis {

namespace {

const QString kNothingTyped = QStringLiteral("Nebol napísaný ani jeden znak");

} // namespace

EvaluationFlow::EvaluationFlow(const ExerciseContext& context, ExerciseCommands& commands)
    : m_context(context), m_commands(commands) {
    CZapisEditorView& editor = m_context.editor;
    connect(&editor, &CZapisEditorView::typingStarted, this, [this] { m_context.host.StartWritingTimer(); });
    connect(&editor, &CZapisEditorView::threeEntersTyped, this, &EvaluationFlow::EvaluateOnTripleEnter);
    connect(&editor, &CZapisEditorView::textEmptied, this, &EvaluationFlow::OnTextEmptied);
    connect(&editor, &CZapisEditorView::keyHandled, this, [this] {
        if (m_bTimeoutHeld) {
            m_bTimeoutHeld = false;
            EvaluateOnTimeout();
        }
    });
}

EvaluationFlow::~EvaluationFlow() = default;

void EvaluationFlow::Bind(CommandRouter& router) {
    router.Bind(
        cmd::Evaluate, [this] { OnEvaluate(); },
        [this](CommandState& state) { state.Enable(!m_context.editor.document()->isEmpty()); });
}

void EvaluationFlow::StopWritingTimer() {
    // A time-out held while a key was handled goes with the timer: whatever
    // stopped it evaluates (or nothing is to be evaluated), never twice.
    m_bTimeoutHeld = false;
    m_context.host.StopWritingTimer();
}

void EvaluationFlow::OnTextEmptied() {
    m_context.session.TypedTextEmptied();
    StopWritingTimer();
}

void EvaluationFlow::EvaluateOnTripleEnter(std::int64_t firstEnterMs) {
    StopWritingTimer();
    if (RefuseEmptyExercise()) {
        return;
    }
    if (m_context.session.IsTyping()) {
        m_context.editor.RemoveLineBreaksOfEnters();
        m_context.editor.EmptyClipboard();
        // The typing time ends at the first of the three Enters.
        m_context.session.FinishTyping(firstEnterMs);
    }
    EvaluateTypedText();
}

void EvaluationFlow::EvaluateOnTimeout() {
    if (m_context.editor.IsHandlingKey()) {
        m_bTimeoutHeld = true; // runs when the key handler is done
        return;
    }
    StopWritingTimer();
    ActivateEditorCategory();
    if (RefuseEmptyExercise()) {
        return;
    }
    if (m_context.session.IsTyping()) {
        m_context.editor.EmptyClipboard();
        m_context.session.FinishTyping();
    }
    EvaluateTypedText();
}

void EvaluationFlow::OnEvaluate() {
    if (m_context.host.IsEditorCategoryActive()) {
        EvaluateFromMenu();
    }
}

void EvaluationFlow::EvaluateFromMenu() {
    StopWritingTimer();
    if (RefuseEmptyExercise()) {
        return;
    }
    m_context.session.FinishTyping();
    EvaluateTypedText();
}

// A time-out may come while another category shows the etalon or a result in
// the editor: the typed text is brought back first, so that it is what gets
// evaluated.
void EvaluationFlow::ActivateEditorCategory() {
    if (!m_context.host.IsEditorCategoryActive()) {
        m_context.host.ActivateEditorCategory();
    }
}

bool EvaluationFlow::RefuseEmptyExercise() {
    if (!m_context.editor.GetDocument()) {
        return true;
    }
    ExerciseSession& session = m_context.session;
    if (session.TypedText().openedFromFile || session.GetTypingState() != TypingState::tsEmpty) {
        return false;
    }
    ShowError(m_context.services.messages(), session.DialogParent(), kNothingTyped);
    session.RefuseNothingTyped();
    return true;
}

} // namespace zapis
