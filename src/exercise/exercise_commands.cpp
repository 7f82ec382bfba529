#include "exercise/exercise_commands.h"

#include "exercise/evaluation_flow.h"

namespace zapis {

ExerciseCommands::ExerciseCommands(const ExerciseContext& context, QObject* parent)
    : QObject(parent), m_context(context), m_evaluation(std::make_unique<EvaluationFlow>(m_context, *this)) {}

ExerciseCommands::~ExerciseCommands() = default;

void ExerciseCommands::Bind(CommandRouter& router) {
    m_evaluation->Bind(router);
}

} // namespace zapis
