// Student profiles: the commands "Nový", "Otvoriť", "Uložiť" and "Zatvoriť"
// of the ribbon panel "Študent", the profile record to and from the live
// settings (the view's, the session's grade block and the frame's), and the
// question before a profile is replaced or the program ends.
//
// A save that fails, or whose file chooser was cancelled, stops whatever asked
// for it (another profile, New, Close, the end of the program), so that nobody
// loses the changes unknowingly; after a failed automatic save the user
// chooses another file, drops the changes or stays.

#include "dialogs/modal_dialogs.h"
#include "dialogs/student_dlgs.h"
#include "platform/command_router.h"
#include "platform/editor_font.h"
#include "platform/file_dialogs.h"
#include "platform/messages.h"
#include "profiles/profile_storage.h"
#include "profiles/student_name.h"
#include "profiles/student_profile.h"
#include "resources/command_ids.h"
#include "session/exercise_session.h"
#include "settings/directory_settings.h"
#include "view/typing_view_host.h"
#include "platform/services.h"
#include "view/zapis_editor_view.h"

#include <QDialog>
#include <QFileInfo>

#include <cstdlib>

namespace {

const QString kNoStudent = QStringLiteral("ZapisEditor");
const QString kProfileExists = QStringLiteral("Profil daného mena už existuje");
const QString kSaveCaption = QStringLiteral("Uloženie profilu študenta");
const QString kOpenCaption = QStringLiteral("Výber profilu študenta");
const QString kProfileFilter = QStringLiteral("Profily (*.rpf)");
const QString kProfileSuffix = QStringLiteral("rpf");
// Reports of a read or write that failed midway carry the program's name.
const QString kProgramTitle = QStringLiteral("ZapisEditor");
// The ribbon's point size that goes with the start-up font height.
constexpr int kStartFontSize = 14;
constexpr int kPointsPerInch = 72;
// CheckProfileBeforeClose: go on without saving.
constexpr int kDropped = 2;

// The name of a profile is its file's name without the extension.
QString ProfileNameOf(const QString& path) {
    return QFileInfo(path).completeBaseName();
}

// The point size the ribbon shows for a font height; a positive height (of
// the character cell) is only told apart for the start-up font.
int PointSizeOfHeight(int height, int dpi, int current) {
    if (height < 0 && dpi > 0) {
        return static_cast<int>((std::abs(static_cast<long long>(height)) * kPointsPerInch + dpi / 2) / dpi);
    }
    return height == zapis::DefaultEditorFont().height ? kStartFontSize : current;
}

QWidget* DialogParentOf(const zapis::TypingViewHost* host, QWidget* view) {
    QWidget* parent = host ? host->DialogParent() : nullptr;
    return parent ? parent : view;
}

void ReportProfileFault(zapis::Messages& messages, QWidget* parent, const zapis::ProfileReport& report) {
    if (report.ownMessage) {
        zapis::ShowError(messages, parent, report.text);
    } else {
        messages.Show(parent, QMessageBox::Warning, kProgramTitle, report.text);
    }
}

} // namespace

void CZapisEditorView::BindProfileCommands(zapis::CommandRouter& router) {
    namespace cmd = zapis::cmd;
    using State = zapis::CommandState;
    router.Bind(cmd::ProfileNew, [this] { OnNewProfile(); });
    router.Bind(cmd::ProfileOpen, [this] { OnOpenProfile(); });
    router.Bind(
        cmd::ProfileSave, [this] { OnSaveProfile(); }, [this](State& s) { OnUpdateSaveProfile(s); });
    router.Bind(
        cmd::ProfileClose, [this] { OnCloseProfile(); }, [this](State& s) { OnUpdateSaveProfile(s); });
}

bool CZapisEditorView::HasProfile() const {
    return !m_settings.studentName.isEmpty() && m_settings.studentName != kNoStudent;
}

void CZapisEditorView::OnUpdateSaveProfile(zapis::CommandState& state) const {
    state.Enable(m_settings.studentName != kNoStudent);
}

// ---- the commands ------------------------------------------------------------

void CZapisEditorView::OnNewProfile() {
    QWidget* parent = DialogParentOf(m_pHost, this);
    CStudentDlg dialog(parent);
    if (zapis::ExecModal(m_services.modalDialogs(), dialog) != QDialog::Accepted) {
        return;
    }
    const QString name = dialog.Name();
    switch (zapis::CheckStudentName(name)) {
    case zapis::StudentNameCheck::Empty:
        return;
    case zapis::StudentNameCheck::Forbidden:
        zapis::ShowError(m_services.messages(), parent, zapis::kForbiddenNameMessage);
        return;
    case zapis::StudentNameCheck::TooLong:
        zapis::ShowError(m_services.messages(), parent, zapis::kNameTooLongMessage);
        return;
    case zapis::StudentNameCheck::Allowed:
        break;
    }
    // The profile in use is saved, or dropped at the user's word, first.
    if (HasProfile() && CheckProfileBeforeClose() == 0) {
        return;
    }
    const QString path = zapis::ProfileFilePath(m_services.directories().profile, name);
    m_profileFile.Release();
    if (zapis::ProfileFile::CanOpenAndLock(path)) {
        zapis::ShowError(m_services.messages(), parent, kProfileExists);
        return;
    }
    m_settings.studentName = name;
    ResetProfileDefaults();
}

void CZapisEditorView::OnOpenProfile() {
    const QString path = PromptProfileOpenPath();
    if (path.isEmpty()) {
        return;
    }
    if (HasProfile() && CheckProfileBeforeClose() == 0) {
        return;
    }
    m_settings.studentName = kNoStudent;
    ResetProfileDefaults();
    if (LoadProfile(path) != 1) {
        return;
    }
    m_settings.profilePath = path;
    m_settings.studentName = ProfileNameOf(path);
    if (m_pHost) {
        SyncRibbonFontControls();
        if (m_settings.look != m_pHost->AppLook()) {
            m_pHost->ApplyLook(m_settings.look);
        }
    }
    ApplyProfile();
}

void CZapisEditorView::OnSaveProfile() {
    SaveProfile();
}

void CZapisEditorView::OnCloseProfile() {
    if (HasProfile() && CheckProfileBeforeClose() != 0) {
        m_settings.studentName = kNoStudent;
        ResetProfileDefaults();
    }
}

// ---- saving and the question before a profile is replaced ----------------------

int CZapisEditorView::SaveProfile() {
    if (m_pHost) {
        m_settings.look = m_pHost->AppLook();
    }
    if (m_profileFile.IsOpen()) {
        if (m_settings.profilePath.isEmpty()) {
            return 1;
        }
        return WriteProfile(m_settings.profilePath) == 1 ? 1 : 0;
    }
    return SaveUnderChosenPath();
}

// The first save of a profile: its name follows the file chosen.
int CZapisEditorView::SaveUnderChosenPath() {
    const QString path = PromptProfileSavePath();
    if (path.isEmpty()) {
        return -1;
    }
    if (WriteProfile(path) != 1) {
        return 0;
    }
    m_settings.profilePath = path;
    m_settings.studentName = ProfileNameOf(path);
    if (m_pHost) {
        m_pHost->SetStudentCaption(m_settings.studentName);
    }
    return 1;
}

int CZapisEditorView::CheckProfileBeforeClose() {
    if (!HasProfile()) {
        return 0;
    }
    if (m_profileFile.IsOpen()) {
        const int saved = SaveProfile();
        return saved == 0 ? AskAfterFailedSave() : saved;
    }
    const int answer = AskToSaveProfile();
    if (answer != 1) {
        return answer;
    }
    // A cancelled file chooser stops the caller, as a failed save does.
    return SaveProfile() == 1 ? 1 : 0;
}

// The automatic save into the held file failed: "Áno" saves into another
// file, "Nie" drops the changes, "Storno" stays with the profile.
int CZapisEditorView::AskAfterFailedSave() {
    const int answer = AskToSaveProfile();
    if (answer != 1) {
        return answer;
    }
    m_profileFile.Release();
    return SaveUnderChosenPath() == 1 ? 1 : 0;
}

// "Áno" (1: save), "Nie" (kDropped: drop the changes) or "Storno" (0).
int CZapisEditorView::AskToSaveProfile() {
    CCheckProfilDlg dialog(m_settings.studentName, DialogParentOf(m_pHost, this));
    if (zapis::ExecModal(m_services.modalDialogs(), dialog) != QDialog::Accepted) {
        return 0;
    }
    return dialog.IsNoSave() ? kDropped : 1;
}

bool CZapisEditorView::MayCloseWithProfile() {
    return !HasProfile() || CheckProfileBeforeClose() != 0;
}

// ---- the record and the file -------------------------------------------------

int CZapisEditorView::LoadProfile(const QString& path) {
    // The record is taken over only when it was read whole and its values
    // brought into range; a file that is not a profile is not kept locked.
    zapis::ProfileLoad load = zapis::LoadProfileRecord(m_profileFile, path, logicalDpiY());
    if (!load.profile) {
        m_profileFile.Release();
        ReportProfileFault(m_services.messages(), DialogParentOf(m_pHost, this), load.report);
        return -1;
    }
    SerializeProfile(*load.profile, false);
    return 1;
}

int CZapisEditorView::WriteProfile(const QString& path) {
    zapis::StudentProfile record;
    SerializeProfile(record, true);
    zapis::ProfileReport report;
    if (!zapis::SaveProfileRecord(m_profileFile, path, record, report)) {
        ReportProfileFault(m_services.messages(), DialogParentOf(m_pHost, this), report);
        return -1;
    }
    return 1;
}

void CZapisEditorView::SerializeProfile(zapis::StudentProfile& record, bool storing) {
    zapis::ViewSettings& s = m_settings;
    GradeThresholds grades = m_pSession->Result().gradeThresholds;
    zapis::PaneSwitches panes = m_pHost ? m_pHost->ShownPanes() : zapis::PaneSwitches{};
    if (storing) {
        record.profileHead = s.profileHead;
        record.lineLengthMode = s.lineLengthMode;
        record.maxLineChars = s.maxLineChars;
        record.leftMargin = s.leftMargin;
        record.rightMargin = s.rightMargin;
        record.evaluationOn = s.evaluationOn ? 1 : 0;
        record.evalType = s.evalType;
        record.errorLimits = grades.errorLimits;
        record.speedLimits = grades.speedLimits;
        record.look = s.look;
        record.showHeader = s.showHeader ? 1 : 0;
        record.etalonSync = s.etalonSync ? 1 : 0;
        record.signature = s.signature ? 1 : 0;
        record.showUntyped = s.showUntyped ? 1 : 0;
        record.showProgress = m_pSession->TimedWriting().showProgress ? 1 : 0;
        record.showTextsPane = panes.texts ? 1 : 0;
        record.showEtalonPane = panes.etalon ? 1 : 0;
        record.showArchivePane = panes.archive ? 1 : 0;
    } else {
        s.profileHead = record.profileHead;
        s.lineLengthMode = record.lineLengthMode;
        s.maxLineChars = record.maxLineChars;
        s.leftMargin = record.leftMargin;
        s.rightMargin = record.rightMargin;
        s.evaluationOn = record.evaluationOn != 0;
        s.evalType = record.evalType;
        grades.errorLimits = record.errorLimits;
        grades.speedLimits = record.speedLimits;
        m_pSession->SetGradeThresholds(grades);
        s.look = record.look;
        s.showHeader = record.showHeader != 0;
        s.etalonSync = record.etalonSync != 0;
        s.signature = record.signature != 0;
        s.showUntyped = record.showUntyped != 0;
        m_pSession->SetShowProgress(record.showProgress != 0);
        panes = {record.showTextsPane != 0, record.showEtalonPane != 0, record.showArchivePane != 0};
        if (m_pHost) {
            m_pHost->SetShownPanes(panes);
        }
    }
    SerializeProfileFont(record.font, storing);
}

void CZapisEditorView::SerializeProfileFont(zapis::LogFont& font, bool storing) {
    if (!m_pHost) {
        return;
    }
    if (storing) {
        font = m_pHost->EditorFont();
        return;
    }
    m_pHost->SetEditorFont(font);
    m_pHost->SetFontSize(PointSizeOfHeight(font.height, logicalDpiY(), m_pHost->FontSize()));
}

// ---- defaults and display ------------------------------------------------------

void CZapisEditorView::ResetProfileDefaults() {
    const zapis::StudentProfile defaults;
    m_settings.profileHead = defaults.profileHead;
    m_settings.lineLengthMode = defaults.lineLengthMode;
    m_settings.maxLineChars = defaults.maxLineChars;
    m_settings.leftMargin = defaults.leftMargin;
    m_settings.rightMargin = defaults.rightMargin;
    m_settings.evaluationOn = defaults.evaluationOn != 0;

    // An evaluated document keeps its result, grade included: its evaluated
    // text is composed from that record again.
    GradeThresholds grades = m_pSession->Result().gradeThresholds;
    if (m_pSession->GetTypingState() != TypingState::tsEvaluated) {
        grades.lastGrade = GradeThresholds::kBelowLimits;
    }
    grades.errorLimits = defaults.errorLimits;
    grades.speedLimits = defaults.speedLimits;
    m_pSession->SetGradeThresholds(grades);

    if (m_pHost) {
        m_pHost->SetEditorFont(defaults.font);
    }
    ApplyProfile();
}

void CZapisEditorView::ApplyProfile() {
    if (!m_pHost) {
        return;
    }
    m_pHost->SetStudentCaption(m_settings.studentName);
    UpdateLineLengthEdit();
    ApplyFont();
    RefreshText();
}

// ---- the file choosers -----------------------------------------------------------

QString CZapisEditorView::PromptProfileSavePath() {
    QWidget* parent = DialogParentOf(m_pHost, this);
    const QString suggested =
        m_services.directories().profile + QLatin1Char('/') + m_settings.studentName + QLatin1Char('.') + kProfileSuffix;
    return m_services.fileDialogs().SaveFileName(parent, kSaveCaption, suggested, kProfileFilter);
}

QString CZapisEditorView::PromptProfileOpenPath() {
    QWidget* parent = DialogParentOf(m_pHost, this);
    return m_services.fileDialogs().OpenFileName(parent, kOpenCaption, m_services.directories().profile, kProfileFilter,
                                                kProfileSuffix);
}
