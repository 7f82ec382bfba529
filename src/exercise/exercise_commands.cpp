/*
 * Builds every command group of one exercise and hands each the shared context and itself, which
 * is how the groups reach one another. Each group's constructor may connect to the editor's
 * signals, as EvaluationFlow and FindCommands do, and Qt calls the slots of one signal in the
 * order they were connected, so the construction order is also the order in which the groups
 * react. Bind passes the router to nine of the groups. EditorContents, EtalonLineFollowing,
 * EditorLineMetrics and TypedTextDisplay are only constructed here.
 */
#include "exercise/exercise_commands.h"

#include "exercise/archive_commands.h"
#include "exercise/editing_commands.h"
#include "exercise/editor_contents.h"
#include "exercise/editor_line_metrics.h"
#include "exercise/etalon_commands.h"
#include "exercise/etalon_line_following.h"
#include "exercise/evaluation_flow.h"
#include "exercise/find_commands.h"
#include "exercise/font_commands.h"
#include "exercise/format_commands.h"
#include "exercise/options_commands.h"
#include "exercise/profile_commands.h"
#include "exercise/typed_text_display.h"

namespace zapis {

ExerciseCommands::ExerciseCommands(const ExerciseContext& context, QObject* parent)
    : QObject(parent), m_context(context) {
    m_etalon = std::make_unique<EtalonCommands>(m_context, *this);
    m_archive = std::make_unique<ArchiveCommands>(m_context, *this);
    m_evaluation = std::make_unique<EvaluationFlow>(m_context, *this);
    m_profiles = std::make_unique<ProfileCommands>(m_context, *this);
    m_pFind = std::make_unique<FindCommands>(m_context, *this);
    m_pOptions = std::make_unique<OptionsCommands>(m_context, *this);
    m_contents = std::make_unique<EditorContents>(m_context, *this);
    m_format = std::make_unique<FormatCommands>(m_context, *this);
    m_fonts = std::make_unique<FontCommands>(m_context, *this);
    m_etalonLine = std::make_unique<EtalonLineFollowing>(m_context, *this);
    // After the groups above: a new document takes the student's look and the
    // frame's font once the others have started afresh.
    m_lineMetrics = std::make_unique<EditorLineMetrics>(m_context, *this);
    m_editing = std::make_unique<EditingCommands>(m_context, *this);
    m_display = std::make_unique<TypedTextDisplay>(m_context, *this);
}

// Defaulted here rather than in the header because std::unique_ptr needs each group's type
// complete where it deletes it. The members are destroyed in reverse of their declaration order in
// the header, not of the construction order above.
ExerciseCommands::~ExerciseCommands() = default;

void ExerciseCommands::Bind(CommandRouter& router) {
    m_editing->Bind(router);
    m_etalon->Bind(router);
    m_archive->Bind(router);
    m_evaluation->Bind(router);
    m_profiles->Bind(router);
    m_pFind->Bind(router);
    m_pOptions->Bind(router);
    m_format->Bind(router);
    m_fonts->Bind(router);
}

} // namespace zapis
