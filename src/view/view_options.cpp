// "Možnosti" (32772): the four working directories, the error unit and the
// grade limits on the options sheet, and taking over what it returns.

#include "dialogs/options_sheet.h"
#include "platform/messages.h"
#include "session/exercise_session.h"
#include "settings/directory_settings.h"
#include "view/typing_view_host.h"
#include "view/zapis_editor_view.h"

namespace {

const QString kStoreRefused =
    QStringLiteral("Na trvalé nastavenie adresárov použite používateľa s právom administrátora!");

// The one place the options read and write the directory settings.
zapis::OptionsSettings::Directories CurrentDirectories() {
    return {zapis::g_strProfileDir, zapis::g_strArchiveDir, zapis::g_strTextDir, zapis::g_strEditDir};
}

void TakeDirectories(const zapis::OptionsSettings::Directories& directories) {
    zapis::g_strProfileDir = directories[zapis::odProfiles];
    zapis::g_strArchiveDir = directories[zapis::odArchive];
    zapis::g_strTextDir = directories[zapis::odTexts];
    zapis::g_strEditDir = directories[zapis::odEdits];
}

} // namespace

void CZapisEditorView::OnOptions() {
    QWidget* parent = m_pHost && m_pHost->DialogParent() ? m_pHost->DialogParent() : this;
    const GradeThresholds grades = m_pSession->Result().gradeThresholds;
    zapis::OptionsSettings current;
    current.directories = CurrentDirectories();
    current.errorUnit = m_settings.evalType;
    current.errorLimits = grades.errorLimits;
    current.speedLimits = grades.speedLimits;

    const std::optional<zapis::OptionsOutcome> outcome =
        zapis::RunOptionsSheet(current, zapis::g_strProgramDir, parent);
    if (!outcome) {
        return;
    }
    if (outcome->AnyDirectoryChanged()) {
        TakeDirectories(outcome->settings.directories);
        if (m_pHost && outcome->directoryChanged[zapis::odArchive]) {
            m_pHost->RefillArchivePane();
        }
        if (m_pHost && outcome->directoryChanged[zapis::odTexts]) {
            m_pHost->RefillTextsPane();
        }
        if (!zapis::SaveDirectories()) {
            zapis::AppMessages().Show(parent, QMessageBox::Critical, zapis::kTitleInfo, kStoreRefused);
        }
    }
    m_settings.evalType = outcome->settings.errorUnit;
    if (outcome->limitsTaken) {
        GradeThresholds taken = m_pSession->Result().gradeThresholds;
        taken.errorLimits = outcome->settings.errorLimits;
        taken.speedLimits = outcome->settings.speedLimits;
        m_pSession->SetGradeThresholds(taken);
    }
}
