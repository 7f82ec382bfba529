#pragma once
// EditingCommands: the clipboard commands ("Vystrihnúť", "Kopírovať",
// "Prilepiť"), which the typing editor carries out behind its clipboard
// guard, and the file commands of the editor's document, which save only
// from the Editor category.

#include "exercise/exercise_context.h"

namespace zapis {

class CommandRouter;
class ExerciseCommands;

class EditingCommands final {
  public:
    EditingCommands(const ExerciseContext& context, ExerciseCommands& commands);

    void Bind(CommandRouter& router);

  private:
    ExerciseContext m_context;
};

} // namespace zapis
