#include "exercise/exercise_commands.h"

#include "exercise/archive_commands.h"
#include "exercise/etalon_commands.h"

namespace zapis {

ExerciseCommands::ExerciseCommands(const ExerciseContext& context, QObject* parent)
    : QObject(parent), m_context(context), m_etalon(std::make_unique<EtalonCommands>(m_context, *this)),
      m_archive(std::make_unique<ArchiveCommands>(m_context, *this)) {}

ExerciseCommands::~ExerciseCommands() = default;

void ExerciseCommands::Bind(CommandRouter& router) {
    m_etalon->Bind(router);
    m_archive->Bind(router);
}

} // namespace zapis
