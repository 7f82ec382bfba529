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

EtalonOpening ExerciseSession::OpenEtalon(EtalonUse use) {
    return OpenChosenEtalon(ChooseEtalonFile(), use);
}

EtalonOpening ExerciseSession::OpenEtalon(const QString& path, EtalonUse use) {
    return OpenChosenEtalon(SetEtalonFile(path), use);
}

EtalonOpening ExerciseSession::OpenChosenEtalon(EtalonChoice choice, EtalonUse use) {
    EtalonOpening opening = EtalonOpening::opened;
    if (choice == EtalonChoice::none) {
        opening = EtalonOpening::cancelled;
    } else if (!LoadEtalonText()) {
        opening = EtalonOpening::unreadable;
    } else if (choice == EtalonChoice::withAnswer && !LoadAnswerText()) {
        // An exercise without its answer cannot be evaluated.
        CloseEtalon();
        opening = EtalonOpening::unreadable;
    }
    if (opening != EtalonOpening::opened) {
        if (use == EtalonUse::thisEvaluation) {
            // The title stays when the texts are forgotten: it names the result.
            ForgetEtalonTexts();
        }
        return opening;
    }
    SetEtalonCaption(m_etalonFiles.title);
    if (use == EtalonUse::exercise) {
        m_bEtalonLoaded = true;
    }
    return EtalonOpening::opened;
}

ExerciseSession::EtalonChoice ExerciseSession::ChooseEtalonFile() {
    const QString path = m_services.fileDialogs().OpenFileName(
        m_pDialogParent, kChooseEtalonCaption, m_services.directories().text, kTextFilter, kTextSuffix);
    return SetEtalonFile(path);
}

ExerciseSession::EtalonChoice ExerciseSession::SetEtalonFile(const QString& path) {
    if (path.isEmpty()) {
        return EtalonChoice::none;
    }
    const zapis::EtalonFiles files = ResolveEtalonFiles(path);
    m_etalonFiles = {files.etalonPath, files.answerPath, files.title};
    return files.answerPath.isEmpty() ? EtalonChoice::etalonAlone : EtalonChoice::withAnswer;
}

bool ExerciseSession::LoadEtalonText() {
    if (m_etalonFiles.etalonPath.isEmpty()) {
        return false;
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
        return false;
    }
    m_strEtalonDisplay = *read;
    m_strEtalonText = *text;
    Q_EMIT etalonTextChanged();
    Q_EMIT etalonLoaded();
    return true;
}

bool ExerciseSession::LoadAnswerText() {
    if (m_etalonFiles.answerPath.isEmpty()) {
        return false;
    }
    m_strAnswerText.clear();
    const std::optional<std::string> read =
        LoadTextFile(m_services.messages(), m_etalonFiles.answerPath, m_pDialogParent, kMsgAnswerCannotOpen);
    const std::optional<std::string> text =
        read ? ExerciseText(*read, m_services.messages(), m_pDialogParent) : std::nullopt;
    if (!text) {
        return false;
    }
    m_strAnswerText = *text;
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
