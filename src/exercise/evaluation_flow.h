#pragma once
// EvaluationFlow: the evaluation of the typed text, from its triggers to the
// result. The triggers are the third Enter in a row, the end of the writing
// time and "Vyhodnotiť" (32775); each stops the writing timer, refuses an
// exercise in which nothing was typed, ends the typing and evaluates: the
// typed text is taken from the editor, an etalon is made sure of (chosen for
// this evaluation only when none is loaded, confirmed when the Editor category
// is active), the session compares and counts at the editor's present line
// metrics, and the result dialog "Výsledok" shows the counts; its "Náhľad"
// has the evaluated text shown, "OK" the typed text. With evaluation switched
// off the typed text is shown with its header instead. The flow only asks the
// session; what the editor shows follows the session (TypedTextDisplay).
//
// Implementation files: evaluation_triggers.cpp (the command, the triggers
// and what the editor tells), evaluation_flow.cpp (the typed text taken, the
// etalon made sure of, the comparison), evaluation_result.cpp (the result
// dialog and the first display; the result laid out again).

#include "exercise/exercise_context.h"

#include <QObject>

#include <cstdint>

namespace zapis {

class CommandRouter;
class ExerciseCommands;
struct EvaluationResult;

// How taking the typed text from the editor ended.
enum class TypedTextPrepared {
    ready,   // the session holds it for the comparison
    refused, // nothing to evaluate, or a bad header (the user was told)
};

class EvaluationFlow final : public QObject {
    Q_OBJECT

  public:
    // Follows what the editor tells: typing started, three Enters, the text
    // emptied, a key handled, and the requests of the view's other commands.
    EvaluationFlow(const ExerciseContext& context, ExerciseCommands& commands);
    ~EvaluationFlow() override;

    // "Vyhodnotiť" (32775).
    void Bind(CommandRouter& router);

    // The triggers.
    void EvaluateOnTripleEnter(std::int64_t firstEnterMs);
    // The end of the writing time; held while the editor handles a key.
    void EvaluateOnTimeout();
    void OnEvaluate(); // 32775, in the Editor category only
    void EvaluateFromMenu();

    // The shared sequence every trigger ends in.
    void EvaluateTypedText();
    TypedTextPrepared PrepareTypedText();
    void EvaluateAgainstEtalon();
    // Counts and shows the result of the last comparison at the editor's
    // present line metrics (a resize, a font, a line format, a display
    // switch): at its first display with the result dialog, afterwards laid
    // out again without it (a shown evaluated text follows).
    void RunEvaluation();

    // Whether "Náhľad" is waiting for the evaluation it asked for.
    bool IsPreviewRequested() const { return m_bPreviewRequested; }

  private:
    void StopWritingTimer();
    void ActivateEditorCategory();
    bool RefuseEmptyExercise();
    void OnTextEmptied();
    void ShowResult(const EvaluationResult& evaluation);
    // True when its "Náhľad" activated the Výsledok category, whose switch
    // shows the evaluated text.
    bool ShowResultDialog(const EvaluationResult& evaluation);

    ExerciseContext m_context;
    ExerciseCommands& m_commands;
    bool m_bPreviewRequested = false;
    bool m_bTimeoutHeld = false; // a time-out came while the editor handled a key
};

} // namespace zapis
