#pragma once
// EtalonLineFollowing: the etalon pane's selection follows the line of the
// typing editor's caret (its wrapped line), or is cleared while the student
// has turned the following off. The editor says when the caret line may have
// moved; a newly loaded etalon and a new layout of the pane move it at once.

#include "exercise/exercise_context.h"

namespace zapis {

class ExerciseCommands;

class EtalonLineFollowing final {
  public:
    EtalonLineFollowing(const ExerciseContext& context, ExerciseCommands& commands);

    // Moves the pane's selection to the caret line when it is another than
    // last time; 0 forces it, kEnterCode selects the line the Enter is about
    // to open.
    void Sync(int keyCode);
    // The etalon line that matches the caret line, as last selected.
    int LastLine() const { return m_nLastLine; }

  private:
    ExerciseContext m_context;
    ExerciseCommands& m_commands;
    int m_nLastLine = 0;
};

} // namespace zapis
