#include "exercise/exercise_commands.h"

namespace zapis {

ExerciseCommands::ExerciseCommands(const ExerciseContext& context, QObject* parent)
    : QObject(parent), m_context(context) {}

ExerciseCommands::~ExerciseCommands() = default;

void ExerciseCommands::Bind(CommandRouter& router) {
    (void)router;
}

} // namespace zapis
