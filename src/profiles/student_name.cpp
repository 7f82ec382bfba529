/*
 * Checks a proposed student name in order: empty, then forbidden or invalid characters, then the
 * encoded byte length of its file name. Builds the profile path from an allowed name.
 */
#include "profiles/student_name.h"

#include <QFile>

#include <algorithm>

namespace zapis {
namespace {

constexpr qsizetype kMaxFileNameBytes = 255;
const QString kForbiddenCharacters = QStringLiteral("#%;/\\");

bool IsForbidden(QChar c) {
    return kForbiddenCharacters.contains(c) || c.category() == QChar::Other_Control;
}

} // namespace

StudentNameCheck CheckStudentName(const QString& name) {
    if (name.isEmpty()) {
        return StudentNameCheck::Empty;
    }
    if (!name.isValidUtf16() || std::any_of(name.begin(), name.end(), IsForbidden)) {
        return StudentNameCheck::Forbidden;
    }
    // The ".rpf" suffix counts toward the limit, so the name itself may use at most 251 encoded
    // bytes.
    if (QFile::encodeName(name + kProfileSuffix).size() > kMaxFileNameBytes) {
        return StudentNameCheck::TooLong;
    }
    return StudentNameCheck::Allowed;
}

QString ProfileFilePath(const QString& directory, const QString& name) {
    return directory + QLatin1Char('/') + name + kProfileSuffix;
}

} // namespace zapis
