#pragma once
// The name of a new student profile, which becomes the profile's file name
// (the name and ".rpf" in the profiles directory).

#include <QString>

namespace zapis {

inline const QString kForbiddenNameMessage = QStringLiteral("Meno študenta obsahuje nepovolený znak");
inline const QString kNameTooLongMessage = QStringLiteral("Meno študenta je príliš dlhé");
inline const QString kProfileSuffix = QStringLiteral(".rpf");

enum class StudentNameCheck {
    Allowed,
    Empty,     // the command ends silently
    Forbidden, // kForbiddenNameMessage
    TooLong,   // kNameTooLongMessage
};

// Refuses the five characters '#', '%', ';', '/', '\', control characters
// (they would break the header lines of a typed text) and text that is not
// valid UTF-16; then names whose file name would take more than 255 bytes.
StudentNameCheck CheckStudentName(const QString& name);

// The profile file of an allowed name: `directory` + "/" + name + ".rpf".
QString ProfileFilePath(const QString& directory, const QString& name);

} // namespace zapis
