// Saving and loading the profile record through the held profile file, and
// the question before a profile is replaced or the program ends.

#include "exercise/exercise_commands.h"
#include "exercise/profile_commands.h"

#include "dialogs/modal_dialogs.h"
#include "dialogs/student_dlgs.h"
#include "exercise/student_settings.h"
#include "exercise/typing_view_host.h"
#include "platform/editor_font.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "profiles/profile_storage.h"
#include "session/exercise_session.h"
#include "view/zapis_editor_view.h"

#include <QDialog>

#include <cstdlib>

namespace zapis {
namespace {

// Reports of a read or write that failed midway carry the program's name.
const QString kProgramTitle = QStringLiteral("ZapisEditor");
// The ribbon's point size that goes with the start-up font height.
constexpr int kStartFontSize = 14;
constexpr int kPointsPerInch = 72;

// The point size the ribbon shows for a font height; a positive height (of
// the character cell) is only told apart for the start-up font.
int PointSizeOfHeight(int height, int dpi, int current) {
    if (height < 0 && dpi > 0) {
        return static_cast<int>((std::abs(static_cast<long long>(height)) * kPointsPerInch + dpi / 2) / dpi);
    }
    return height == DefaultEditorFont().height ? kStartFontSize : current;
}

void ReportProfileFault(Messages& messages, QWidget* parent, const ProfileReport& report) {
    if (report.ownMessage) {
        ShowError(messages, parent, report.text);
    } else {
        messages.Show(parent, QMessageBox::Warning, kProgramTitle, report.text);
    }
}

} // namespace

// ---- saving and the question before a profile is replaced ----------------------

ProfileSaveResult ProfileCommands::SaveProfile() {
    ViewSettings settings = m_commands.Settings();
    settings.look = m_context.host.AppLook();
    m_commands.SetSettings(settings);
    if (m_profileFile.IsOpen()) {
        const QString path = m_commands.Settings().profilePath;
        if (path.isEmpty()) {
            return ProfileSaveResult::Saved;
        }
        return WriteProfile(path) == ProfileWriteResult::Written ? ProfileSaveResult::Saved
                                                                 : ProfileSaveResult::Failed;
    }
    return SaveUnderChosenPath();
}

// The first save of a profile: its name follows the file chosen.
ProfileSaveResult ProfileCommands::SaveUnderChosenPath() {
    const QString path = PromptProfileSavePath();
    if (path.isEmpty()) {
        return ProfileSaveResult::NoPathChosen;
    }
    if (WriteProfile(path) != ProfileWriteResult::Written) {
        return ProfileSaveResult::Failed;
    }
    SetProfileFile(path);
    m_context.host.SetStudentCaption(m_commands.Settings().studentName);
    return ProfileSaveResult::Saved;
}

ProfileCloseCheck ProfileCommands::CheckProfileBeforeClose() {
    if (!HasProfile()) {
        return ProfileCloseCheck::Stop;
    }
    if (m_profileFile.IsOpen()) {
        return SaveProfile() == ProfileSaveResult::Saved ? ProfileCloseCheck::Saved : AskAfterFailedSave();
    }
    switch (AskToSaveProfile()) {
    case Answer::Stay:
        return ProfileCloseCheck::Stop;
    case Answer::Drop:
        return ProfileCloseCheck::Dropped;
    case Answer::Save:
        break;
    }
    // A cancelled file chooser stops the caller, as a failed save does.
    return SaveProfile() == ProfileSaveResult::Saved ? ProfileCloseCheck::Saved : ProfileCloseCheck::Stop;
}

// The automatic save into the held file failed: "Áno" saves into another
// file, "Nie" drops the changes, "Storno" stays with the profile.
ProfileCloseCheck ProfileCommands::AskAfterFailedSave() {
    switch (AskToSaveProfile()) {
    case Answer::Stay:
        return ProfileCloseCheck::Stop;
    case Answer::Drop:
        return ProfileCloseCheck::Dropped;
    case Answer::Save:
        break;
    }
    m_profileFile.Release();
    return SaveUnderChosenPath() == ProfileSaveResult::Saved ? ProfileCloseCheck::Saved
                                                             : ProfileCloseCheck::Stop;
}

// "Áno" saves, "Nie" drops the changes, "Storno" stays.
ProfileCommands::Answer ProfileCommands::AskToSaveProfile() {
    CCheckProfilDlg dialog(m_commands.Settings().studentName, m_context.session.DialogParent());
    if (ExecModal(m_context.services.modalDialogs(), dialog) != QDialog::Accepted) {
        return Answer::Stay;
    }
    return dialog.IsNoSave() ? Answer::Drop : Answer::Save;
}

bool ProfileCommands::MayCloseWithProfile() {
    return !HasProfile() || CheckProfileBeforeClose() != ProfileCloseCheck::Stop;
}

// ---- the record and the file -------------------------------------------------

ProfileLoadResult ProfileCommands::LoadProfile(const QString& path) {
    // The record is taken over only when it was read whole and its values
    // brought into range; a file that is not a profile is not kept locked.
    ProfileLoad load = LoadProfileRecord(m_profileFile, path, m_context.editor.logicalDpiY());
    if (!load.profile) {
        m_profileFile.Release();
        ReportProfileFault(m_context.services.messages(), m_context.session.DialogParent(), load.report);
        return ProfileLoadResult::Refused;
    }
    TakeLoadedRecord(*load.profile);
    return ProfileLoadResult::Loaded;
}

void ProfileCommands::TakeLoadedRecord(const StudentProfile& record) {
    StudentSettings settings = LiveStudentSettings(m_commands);
    TakeProfileRecord(record, settings);
    PutStudentSettings(m_commands, settings);
    TypingViewHost& host = m_context.host;
    host.SetFontSize(PointSizeOfHeight(record.font.height, m_context.editor.logicalDpiY(), host.FontSize()));
}

ProfileWriteResult ProfileCommands::WriteProfile(const QString& path) {
    ProfileReport report;
    if (!SaveProfileRecord(m_profileFile, path, LiveRecord(), report)) {
        ReportProfileFault(m_context.services.messages(), m_context.session.DialogParent(), report);
        return ProfileWriteResult::Refused;
    }
    return ProfileWriteResult::Written;
}

} // namespace zapis
