// The archived text shown in the Výsledok category.

#include "session/exercise_session.h"

namespace zapis {

void ExerciseSession::SetArchiveText(const QString& path, const QString& title, std::string text) {
    m_strArchivePath = path;
    m_strArchiveTitle = title;
    m_strArchiveText = std::move(text);
    m_bArchiveShown = true;
}

bool ExerciseSession::CloseArchive() {
    if (!m_bArchiveShown) {
        return false;
    }
    m_strArchiveText.clear();
    m_strArchivePath.clear();
    m_strArchiveTitle.clear();
    m_bArchiveShown = false;
    return true;
}

} // namespace zapis
