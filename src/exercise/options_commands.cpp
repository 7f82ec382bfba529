/*
 * Lets the user change the four working directories, the error unit and the grade limits on the
 * options sheet, and takes back what the sheet returns. OnOptions gathers the current values into
 * one OptionsSettings and runs the sheet; a cancelled sheet changes nothing. Changed directories
 * are put into the services, the archive and texts panes are refilled when theirs changed, and the
 * directories are then stored. The error unit is taken on every accepted sheet, the grade limits
 * only when the sheet says they were taken.
 */
#include "exercise/options_commands.h"

#include "dialogs/options_sheet.h"
#include "exercise/exercise_commands.h"
#include "exercise/typing_view_host.h"
#include "platform/command_router.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "resources/command_ids.h"
#include "session/exercise_session.h"
#include "settings/directory_settings.h"
#include "view/zapis_editor_view.h"

namespace zapis {

namespace {

const QString kStoreRefused =
    QStringLiteral("Na trvalé nastavenie adresárov použite používateľa s právom administrátora!");

// The one place the options read and write the directory settings.
OptionsSettings::Directories CurrentDirectories(const Directories& directories) {
    // Listed as profile, archive, text, edit; TakeDirectories reads the chosen values back through
    // odProfiles, odArchive, odTexts and odEdits.
    return {directories.profile, directories.archive, directories.text, directories.edit};
}

// `taken` arrives by value as the full current set, so its other members, such as the program
// directory, keep their values.
Directories TakeDirectories(Directories taken, const OptionsSettings::Directories& chosen) {
    taken.profile = chosen[odProfiles];
    taken.archive = chosen[odArchive];
    taken.text = chosen[odTexts];
    taken.edit = chosen[odEdits];
    return taken;
}

} // namespace

OptionsCommands::OptionsCommands(const ExerciseContext& context, ExerciseCommands& commands)
    : m_context(context), m_commands(commands) {}

void OptionsCommands::Bind(CommandRouter& router) {
    router.Bind(cmd::Options, [this] { OnOptions(); });
}

void OptionsCommands::OnOptions() {
    Services& services = m_context.services;
    TypingViewHost& host = m_context.host;
    QWidget* parent = m_context.session.DialogParent();
    const GradeThresholds grades = m_context.session.Result().gradeThresholds;
    OptionsSettings current;
    current.directories = CurrentDirectories(services.directories());
    current.errorUnit = m_commands.Settings().evalType;
    current.errorLimits = grades.errorLimits;
    current.speedLimits = grades.speedLimits;

    const std::optional<OptionsOutcome> outcome =
        RunOptionsSheet(services, current, services.directories().program, parent);
    if (!outcome) {
        return;
    }
    if (outcome->AnyDirectoryChanged()) {
        // Set before saving, because SaveDirectories is handed services.directories() and would
        // otherwise store the old values.
        services.SetDirectories(TakeDirectories(services.directories(), outcome->settings.directories));
        if (outcome->directoryChanged[odArchive]) {
            host.RefillArchivePane();
        }
        if (outcome->directoryChanged[odTexts]) {
            host.RefillTextsPane();
        }
        // When storing fails, the new directories stay in use for this run; only the message tells
        // the user they were not kept.
        if (!SaveDirectories(services.directories(), services.machineSettings())) {
            services.messages().Show(parent, QMessageBox::Critical, kTitleInfo, kStoreRefused);
        }
    }
    // The error unit is written back even when it is unchanged.
    ViewSettings settings = m_commands.Settings();
    settings.evalType = outcome->settings.errorUnit;
    m_commands.SetSettings(settings);
    if (outcome->limitsTaken) {
        // Starting from the session's thresholds keeps their other members, such as the grade last
        // given; only the two limit sets are replaced.
        GradeThresholds taken = m_context.session.Result().gradeThresholds;
        taken.errorLimits = outcome->settings.errorLimits;
        taken.speedLimits = outcome->settings.speedLimits;
        m_context.session.SetGradeThresholds(taken);
    }
}

} // namespace zapis
