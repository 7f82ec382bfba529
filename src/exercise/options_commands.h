#pragma once
// OptionsCommands: "Možnosti" (32772), the four working directories, the
// error unit and the grade limits on the options sheet, and taking over what
// it returns.

#include "exercise/exercise_context.h"

namespace zapis {

class CommandRouter;
class ExerciseCommands;

class OptionsCommands final {
  public:
    OptionsCommands(const ExerciseContext& context, ExerciseCommands& commands);

    // 32772.
    void Bind(CommandRouter& router);

    void OnOptions(); // 32772

  private:
    ExerciseContext m_context;
    ExerciseCommands& m_commands;
};

} // namespace zapis
