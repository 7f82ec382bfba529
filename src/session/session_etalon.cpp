// The etalon of the exercise: choosing the etalon file (and with it the
// answer file of a grammar exercise), reading both texts, closing them.

#include "session/exercise_session.h"

#include "document/etalon_naming.h"
#include "document/text_file_reader.h"
#include "evaluation/text_normalization.h"
#include "platform/file_dialogs.h"
#include "platform/messages.h"

#include <optional>

namespace zapis {
namespace {

const QString kChooseEtalonCaption = QStringLiteral("Výber etalónu");
const QString kTextFilter = QStringLiteral("Textové súbory (*.txt)");
const QString kTextSuffix = QStringLiteral("TXT");

// The text as an exercise uses it, trimmed and normalised; nothing, and the
// user told, when nothing is left to type against.
std::optional<std::string> ExerciseText(const std::string& bytes, Messages& messages, QWidget* owner) {
    std::string text = bytes;
    TrimTextEnd(text);
    NormalizeText(text);
    if (text.empty()) {
        ShowError(messages, owner, kMsgFileEmpty);
        return std::nullopt;
    }
    return text;
}

} // namespace

int ExerciseSession::ChooseEtalonFile() {
    const QString path = m_services.fileDialogs().OpenFileName(
        m_pDialogParent, kChooseEtalonCaption, m_services.directories().text, kTextFilter, kTextSuffix);
    if (path.isEmpty()) {
        return -1;
    }
    return SetEtalonFile(path);
}

int ExerciseSession::SetEtalonFile(const QString& path) {
    if (path.isEmpty()) {
        return -1;
    }
    const zapis::EtalonFiles files = ResolveEtalonFiles(path);
    m_etalonFiles = {files.etalonPath, files.answerPath, files.title};
    return files.Kind();
}

int ExerciseSession::LoadEtalonText() {
    if (m_etalonFiles.etalonPath.isEmpty()) {
        return 0;
    }
    m_strEtalonText.clear();
    const std::optional<std::string> read =
        LoadTextFile(m_services.messages(), m_etalonFiles.etalonPath, m_pDialogParent, kMsgEtalonCannotOpen);
    const std::optional<std::string> text =
        read ? ExerciseText(*read, m_services.messages(), m_pDialogParent) : std::nullopt;
    if (!text) {
        // A chosen etalon without its text is no etalon: nothing may be
        // evaluated against it, and the pane and status bar must not show
        // the one before it.
        CloseEtalon();
        return 0;
    }
    m_strEtalonDisplay = *read;
    m_strEtalonText = *text;
    Q_EMIT etalonTextChanged();
    Q_EMIT etalonLoaded();
    return 1;
}

int ExerciseSession::LoadAnswerText() {
    if (m_etalonFiles.answerPath.isEmpty()) {
        return 0;
    }
    m_strAnswerText.clear();
    const std::optional<std::string> read =
        LoadTextFile(m_services.messages(), m_etalonFiles.answerPath, m_pDialogParent, kMsgAnswerCannotOpen);
    const std::optional<std::string> text =
        read ? ExerciseText(*read, m_services.messages(), m_pDialogParent) : std::nullopt;
    if (!text) {
        return 0;
    }
    m_strAnswerText = *text;
    return 1;
}

bool ExerciseSession::OpenEtalon() {
    const int kind = ChooseEtalonFile();
    if (kind < 0 || LoadEtalonText() < 1) {
        return false;
    }
    if (kind == 2 && LoadAnswerText() < 1) {
        CloseEtalon();
        return false;
    }
    return true;
}

void ExerciseSession::ClearEtalonTexts() {
    m_strAnswerText.clear();
    m_etalonFiles.answerPath.clear();
    m_strEtalonText.clear();
    m_etalonFiles.etalonPath.clear();
    Q_EMIT etalonTextChanged();
}

void ExerciseSession::CloseEtalon() {
    ClearEtalonTexts();
    m_etalonFiles.title.clear();
    SetEtalonCaption(m_etalonFiles.title);
    m_bEtalonLoaded = false;
    Q_EMIT etalonClosed();
}

void ExerciseSession::ForgetEtalonTexts() {
    ClearEtalonTexts();
    m_etalonFiles.title.clear();
}

bool ExerciseSession::HasReferenceText() const {
    if (m_etalonFiles.etalonPath.isEmpty() || m_strEtalonText.empty()) {
        return false;
    }
    return m_etalonFiles.answerPath.isEmpty() || !m_strAnswerText.empty();
}

const std::string& ExerciseSession::ReferenceText() const {
    return m_etalonFiles.answerPath.isEmpty() ? m_strEtalonText : m_strAnswerText;
}

void ExerciseSession::SetEtalonCaption(const QString& title) {
    m_strEtalonCaption = title;
    Q_EMIT etalonCaptionChanged(title);
}

} // namespace zapis
