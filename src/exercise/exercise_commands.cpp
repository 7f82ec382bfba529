#include "exercise/exercise_commands.h"

#include "exercise/editor_contents.h"
#include "exercise/font_commands.h"
#include "exercise/format_commands.h"

namespace zapis {

ExerciseCommands::ExerciseCommands(const ExerciseContext& context, QObject* parent)
    : QObject(parent), m_context(context) {
    m_contents = std::make_unique<EditorContents>(m_context, *this);
    m_format = std::make_unique<FormatCommands>(m_context, *this);
    m_fonts = std::make_unique<FontCommands>(m_context, *this);
    ForwardEditorCalls();
}

ExerciseCommands::~ExerciseCommands() = default;

void ExerciseCommands::Bind(CommandRouter& router) {
    m_format->Bind(router);
    m_fonts->Bind(router);
}

} // namespace zapis
