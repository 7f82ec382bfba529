// The etalon state of the frame: choosing the etalon file (and with it the
// answer file of a grammar exercise) and reading both texts.

#include "settings/directory_settings.h"
#include "document/etalon_naming.h"
#include "document/text_file_reader.h"
#include "view/zapis_editor_view.h"
#include "evaluation/text_normalization.h"
#include "platform/command_router.h"
#include "frame/main_frame.h"
#include "platform/file_dialogs.h"
#include "platform/messages.h"
#include "resources/command_ids.h"

#include <optional>

namespace {

const QString kChooseEtalonCaption = QStringLiteral("Výber etalónu");
const QString kTextFilter = QStringLiteral("Textové súbory (*.txt)");

// The text as an exercise uses it, trimmed and normalised; nothing, and the
// user told, when nothing is left to type against.
std::optional<std::string> ExerciseText(const std::string& bytes, QWidget* owner) {
    std::string text = bytes;
    zapis::TrimTextEnd(text);
    zapis::NormalizeText(text);
    if (text.empty()) {
        zapis::ShowError(owner, zapis::kMsgFileEmpty);
        return std::nullopt;
    }
    return text;
}

} // namespace

int CMainFrame::ChooseEtalonFile() {
    const QString path =
        zapis::AppFileDialogs().OpenFileName(this, kChooseEtalonCaption, zapis::g_strTextDir, kTextFilter);
    if (path.isEmpty()) {
        return -1;
    }
    return SetEtalonFile(path);
}

int CMainFrame::SetEtalonFile(const QString& path) {
    if (path.isEmpty()) {
        return -1;
    }
    const zapis::EtalonFiles files = zapis::ResolveEtalonFiles(path);
    m_strAnswerPath = files.answerPath;
    m_strEtalonPath = files.etalonPath;
    m_strEtalonTitle = files.title;
    return files.Kind();
}

int CMainFrame::LoadEtalonText(CZapisEditorView* view) {
    if (m_strEtalonPath.isEmpty()) {
        return 0;
    }
    m_strEtalonText.clear();
    const std::optional<std::string> read =
        zapis::LoadTextFile(m_strEtalonPath, view, zapis::kMsgEtalonCannotOpen);
    const std::optional<std::string> text = read ? ExerciseText(*read, view) : std::nullopt;
    if (!text) {
        // A chosen etalon without its text is no etalon: nothing may be
        // evaluated against it, and the pane and status bar must not show
        // the one before it.
        CloseEtalonAfterFailure(view);
        return 0;
    }
    m_strEtalonDisplay = *read;
    m_strEtalonText = *text;

    FillEtalonPane();
    if (view) {
        view->SyncEtalonSelection(0);
    }
    return 1;
}

int CMainFrame::LoadAnswerText(CZapisEditorView* view) {
    if (m_strAnswerPath.isEmpty()) {
        return 0;
    }
    m_strAnswerText.clear();
    const std::optional<std::string> read =
        zapis::LoadTextFile(m_strAnswerPath, view, zapis::kMsgAnswerCannotOpen);
    const std::optional<std::string> text = read ? ExerciseText(*read, view) : std::nullopt;
    if (!text) {
        return 0;
    }
    m_strAnswerText = *text;
    return 1;
}

bool CMainFrame::OpenEtalon(CZapisEditorView* view) {
    const int kind = ChooseEtalonFile();
    if (kind < 0 || LoadEtalonText(view) < 1) {
        return false;
    }
    if (kind == 2 && LoadAnswerText(view) < 1) {
        CloseEtalonAfterFailure(view);
        return false;
    }
    return true;
}

bool CMainFrame::HasReferenceText() const {
    if (m_strEtalonPath.isEmpty() || m_strEtalonText.empty()) {
        return false;
    }
    return m_strAnswerPath.isEmpty() || !m_strAnswerText.empty();
}

void CMainFrame::CloseEtalonAfterFailure(CZapisEditorView* view) {
    if (CZapisEditorView* closer = view ? view : TypingView()) {
        closer->OnCloseEtalon();
        return;
    }
    m_strAnswerText.clear();
    m_strAnswerPath.clear();
    m_strEtalonText.clear();
    m_strEtalonPath.clear();
    FillEtalonPane();
    m_strEtalonTitle.clear();
    SetEtalonCaption(m_strEtalonTitle);
    m_bEtalonLoaded = 0;
}

void CMainFrame::BindEtalonCommands() {
    if (!m_pTypingView) {
        return; // without the typing view the commands stay disabled
    }
    CZapisEditorView* view = m_pTypingView;
    zapis::CommandRouter& commands = *m_pCommands;
    commands.Bind(zapis::cmd::OpenEtalon, [view] { view->OnOpenEtalon(); });
    commands.Bind(
        zapis::cmd::CloseEtalon, [view] { view->OnCloseEtalon(); },
        [view](zapis::CommandState& state) { view->OnUpdateCloseEtalon(state); });
}
