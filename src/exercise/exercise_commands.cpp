#include "exercise/exercise_commands.h"

#include "exercise/profile_commands.h"

namespace zapis {

ExerciseCommands::ExerciseCommands(const ExerciseContext& context, QObject* parent)
    : QObject(parent), m_context(context), m_profiles(std::make_unique<ProfileCommands>(context, *this)) {}

ExerciseCommands::~ExerciseCommands() = default;

void ExerciseCommands::Bind(CommandRouter& router) {
    m_profiles->Bind(router);
}

} // namespace zapis
