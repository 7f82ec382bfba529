#pragma once
// Loads an etalon into a session the way the program does, from a file of
// the given bytes in `folder`.

#include "session/exercise_session.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <string>

namespace zapis::testing {

inline bool LoadEtalonBytes(ExerciseSession& session, const QString& folder, const std::string& bytes,
                            const QString& name = QStringLiteral("etalon.txt")) {
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        return false;
    }
    file.close();
    return session.OpenEtalon(path, EtalonUse::exercise) == EtalonOpening::opened;
}

} // namespace zapis::testing
