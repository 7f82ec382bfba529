// The commands of the ribbon panel "Študent", the settings of no profile and
// the file choosers. Saving, loading and the question before a profile is
// replaced are in profile_saving.cpp.

#include "exercise/profile_commands.h"

#include "dialogs/modal_dialogs.h"
#include "dialogs/student_dlgs.h"
#include "exercise/editor_contents.h"
#include "exercise/exercise_commands.h"
#include "exercise/font_commands.h"
#include "exercise/format_commands.h"
#include "exercise/student_settings.h"
#include "exercise/typing_view_host.h"
#include "platform/command_router.h"
#include "platform/file_dialogs.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "profiles/profile_file.h"
#include "profiles/profile_storage.h"
#include "profiles/student_name.h"
#include "resources/command_ids.h"
#include "session/exercise_session.h"
#include "settings/directory_settings.h"
#include "view/zapis_editor_view.h"

#include <QDialog>
#include <QFileInfo>

namespace zapis {
namespace {

const QString kNoStudent = QStringLiteral("ZapisEditor");
const QString kProfileExists = QStringLiteral("Profil daného mena už existuje");
const QString kSaveCaption = QStringLiteral("Uloženie profilu študenta");
const QString kOpenCaption = QStringLiteral("Výber profilu študenta");
const QString kProfileFilter = QStringLiteral("Profily (*.rpf)");
const QString kProfileExtension = QStringLiteral("rpf");

// The name of a profile is its file's name without the extension.
QString ProfileNameOf(const QString& path) {
    return QFileInfo(path).completeBaseName();
}

} // namespace

ProfileCommands::ProfileCommands(const ExerciseContext& context, ExerciseCommands& commands)
    : m_context(context), m_commands(commands) {}

void ProfileCommands::Bind(CommandRouter& router) {
    using State = CommandState;
    router.Bind(cmd::ProfileNew, [this] { OnNewProfile(); });
    router.Bind(cmd::ProfileOpen, [this] { OnOpenProfile(); });
    router.Bind(
        cmd::ProfileSave, [this] { OnSaveProfile(); }, [this](State& s) { OnUpdateSaveProfile(s); });
    router.Bind(
        cmd::ProfileClose, [this] { OnCloseProfile(); }, [this](State& s) { OnUpdateSaveProfile(s); });
}

bool ProfileCommands::HasProfile() const {
    const QString& name = m_commands.Settings().studentName;
    return !name.isEmpty() && name != kNoStudent;
}

void ProfileCommands::OnUpdateSaveProfile(CommandState& state) const {
    state.Enable(m_commands.Settings().studentName != kNoStudent);
}

void ProfileCommands::SetStudentName(const QString& name) {
    ViewSettings settings = m_commands.Settings();
    settings.studentName = name;
    m_commands.SetSettings(settings);
}

// A profile is named after its file.
void ProfileCommands::SetProfileFile(const QString& path) {
    ViewSettings settings = m_commands.Settings();
    settings.profilePath = path;
    settings.studentName = ProfileNameOf(path);
    m_commands.SetSettings(settings);
}

// ---- the commands ------------------------------------------------------------

void ProfileCommands::OnNewProfile() {
    const Services& services = m_context.services;
    QWidget* parent = m_context.session.DialogParent();
    CStudentDlg dialog(parent);
    if (ExecModal(services.modalDialogs(), dialog) != QDialog::Accepted) {
        return;
    }
    const QString name = dialog.Name();
    switch (CheckStudentName(name)) {
    case StudentNameCheck::Empty:
        return;
    case StudentNameCheck::Forbidden:
        ShowError(services.messages(), parent, kForbiddenNameMessage);
        return;
    case StudentNameCheck::TooLong:
        ShowError(services.messages(), parent, kNameTooLongMessage);
        return;
    case StudentNameCheck::Allowed:
        break;
    }
    // The profile in use is saved, or dropped at the user's word, first.
    if (HasProfile() && CheckProfileBeforeClose() == ProfileCloseCheck::Stop) {
        return;
    }
    const QString path = ProfileFilePath(services.directories().profile, name);
    m_profileFile.Release();
    if (ProfileFile::CanOpenAndLock(path)) {
        ShowError(services.messages(), parent, kProfileExists);
        return;
    }
    SetStudentName(name);
    ResetProfileDefaults();
}

void ProfileCommands::OnOpenProfile() {
    const QString path = PromptProfileOpenPath();
    if (path.isEmpty()) {
        return;
    }
    if (HasProfile() && CheckProfileBeforeClose() == ProfileCloseCheck::Stop) {
        return;
    }
    SetStudentName(kNoStudent);
    ResetProfileDefaults();
    if (LoadProfile(path) != ProfileLoadResult::Loaded) {
        return;
    }
    SetProfileFile(path);
    m_commands.Fonts().SyncRibbonFontControls();
    const int look = m_commands.Settings().look;
    if (look != m_context.host.AppLook()) {
        m_context.host.ApplyLook(look);
    }
    ApplyProfile();
}

void ProfileCommands::OnSaveProfile() {
    SaveProfile();
}

void ProfileCommands::OnCloseProfile() {
    if (HasProfile() && CheckProfileBeforeClose() != ProfileCloseCheck::Stop) {
        SetStudentName(kNoStudent);
        ResetProfileDefaults();
    }
}

// ---- defaults and display ------------------------------------------------------

// Every per-student value of the view as a profile of default values has it;
// the font given at creation stays.
void ProfileCommands::SetStudentDefaults() {
    StudentSettings settings;
    settings.view = m_commands.Settings();
    TakeProfileRecord(StudentProfile{}, settings);
    settings.view.studentName = kNoStudent;
    settings.view.profilePath.clear();
    m_commands.SetSettings(settings.view);
}

void ProfileCommands::ResetProfileDefaults() {
    StudentSettings settings = LiveStudentSettings(m_commands);
    ResetToNoProfile(settings);
    // An evaluated document keeps its result, grade included: its evaluated
    // text is composed from that record again.
    if (!m_context.session.ShowsEvaluatedText()) {
        settings.grades.lastGrade = GradeThresholds::kBelowLimits;
    }
    m_commands.SetSettings(settings.view);
    m_context.session.SetGradeThresholds(settings.grades);
    m_context.host.SetEditorFont(settings.font);
    ApplyProfile();
}

void ProfileCommands::ApplyProfile() {
    m_context.host.SetStudentCaption(m_commands.Settings().studentName);
    m_commands.Format().UpdateLineLengthEdit();
    // The font lays out again whatever the editor shows of the typed text and
    // the etalon pane; in the Etalón category the etalon takes the editor back.
    m_commands.Fonts().ApplyFont();
    m_commands.Contents().ShowEtalonInView();
}

StudentProfile ProfileCommands::LiveRecord() const {
    return ProfileRecordOf(LiveStudentSettings(m_commands));
}

// ---- the file choosers -----------------------------------------------------------

QString ProfileCommands::PromptProfileSavePath() {
    const Services& services = m_context.services;
    const QString suggested = services.directories().profile + QLatin1Char('/') +
                              m_commands.Settings().studentName + QLatin1Char('.') + kProfileExtension;
    return services.fileDialogs().SaveFileName(m_context.session.DialogParent(), kSaveCaption, suggested,
                                               kProfileFilter);
}

QString ProfileCommands::PromptProfileOpenPath() {
    const Services& services = m_context.services;
    return services.fileDialogs().OpenFileName(m_context.session.DialogParent(), kOpenCaption,
                                               services.directories().profile, kProfileFilter,
                                               kProfileExtension);
}

} // namespace zapis
