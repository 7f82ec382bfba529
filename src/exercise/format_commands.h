#pragma once
// FormatCommands: the format of the result lines (the line dialog, the
// ribbon's line length and its two modes) and the display switches, with
// their commands. They change the student's settings the editor holds; a
// shown result is evaluated again in the new format.

#include "exercise/exercise_context.h"

namespace zapis {

class CommandRouter;
class ExerciseCommands;
struct CommandState;

class FormatCommands final {
  public:
    FormatCommands(const ExerciseContext& context, ExerciseCommands& commands);

    void Bind(CommandRouter& router);

    void OnFormatLine();       // 32767
    void OnLineLength();       // 32840
    void OnLineLengthMode();   // 32837 and 32839
    void OnUntypedText();      // 32885
    void OnDigitalSignature(); // 32846
    void OnEvaluationSwitch(); // 32884
    void OnTypedHeader();      // 32823
    void OnEtalonSync();       // 32825
    void OnUpdateLineByFont(CommandState& state) const;
    void OnUpdateLineByCount(CommandState& state) const;
    void OnUpdateUntypedText(CommandState& state) const;
    void OnUpdateDigitalSignature(CommandState& state) const;
    void OnUpdateEvaluationSwitch(CommandState& state) const;
    void OnUpdateTypedHeader(CommandState& state) const;
    void OnUpdateEtalonSync(CommandState& state) const;

    // The ribbon's line-length edit shows the line length of the settings.
    void UpdateLineLengthEdit();

  private:
    // A shown result is evaluated again in the changed format.
    void EvaluateAgainIfEvaluated();

    ExerciseContext m_context;
    ExerciseCommands& m_commands;
};

} // namespace zapis
