// "Možnosti" (32772): the four working directories, the error unit and the
// grade limits on the options sheet, and taking over what it returns.

#include "dialogs/options_sheet.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "session/exercise_session.h"
#include "settings/directory_settings.h"
#include "view/typing_view_host.h"
#include "view/zapis_editor_view.h"

namespace {

// Shown when the directories cannot be stored in the machine settings.
const QString kStoreRefused =
    QStringLiteral("Na trvalé nastavenie adresárov použite používateľa s právom administrátora!");

// The one place the options read and write the directory settings.
zapis::OptionsSettings::Directories CurrentDirectories(const zapis::Directories& directories) {
    // The order profile, archive, text, edit must match the odProfiles, odArchive, odTexts and
    // odEdits indices read by TakeDirectories.
    return {directories.profile, directories.archive, directories.text, directories.edit};
}

// Taken by value, so every other field of the current directories, such as program, is kept.
zapis::Directories TakeDirectories(zapis::Directories taken, const zapis::OptionsSettings::Directories& chosen) {
    taken.profile = chosen[zapis::odProfiles];
    taken.archive = chosen[zapis::odArchive];
    taken.text = chosen[zapis::odTexts];
    taken.edit = chosen[zapis::odEdits];
    return taken;
}

} // namespace

// Without an outcome (the sheet was cancelled) nothing is taken over.
void CZapisEditorView::OnOptions() {
    QWidget* parent = m_pHost && m_pHost->DialogParent() ? m_pHost->DialogParent() : this;
    const GradeThresholds grades = m_pSession->Result().gradeThresholds;
    zapis::OptionsSettings current;
    current.directories = CurrentDirectories(m_services.directories());
    current.errorUnit = m_settings.evalType;
    current.errorLimits = grades.errorLimits;
    current.speedLimits = grades.speedLimits;

    const std::optional<zapis::OptionsOutcome> outcome =
        zapis::RunOptionsSheet(m_services, current, m_services.directories().program, parent);
    if (!outcome) {
        return;
    }
    // The new directories are set before the panes refill so they list from them; a failed store
    // is only reported, and they stay in effect.
    if (outcome->AnyDirectoryChanged()) {
        m_services.SetDirectories(TakeDirectories(m_services.directories(), outcome->settings.directories));
        if (m_pHost && outcome->directoryChanged[zapis::odArchive]) {
            m_pHost->RefillArchivePane();
        }
        if (m_pHost && outcome->directoryChanged[zapis::odTexts]) {
            m_pHost->RefillTextsPane();
        }
        if (!zapis::SaveDirectories(m_services.directories(), m_services.machineSettings())) {
            m_services.messages().Show(parent, QMessageBox::Critical, zapis::kTitleInfo, kStoreRefused);
        }
    }
    // The error unit is always taken; the limits only when limitsTaken is set.
    m_settings.evalType = outcome->settings.errorUnit;
    if (outcome->limitsTaken) {
        // Read again so the other fields, such as lastGrade, are kept.
        GradeThresholds taken = m_pSession->Result().gradeThresholds;
        taken.errorLimits = outcome->settings.errorLimits;
        taken.speedLimits = outcome->settings.speedLimits;
        m_pSession->SetGradeThresholds(taken);
    }
}
