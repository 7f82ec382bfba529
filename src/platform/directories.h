#pragma once
// The program directory and the four data directories (student profiles,
// archive, etalon texts, work files), with '/' and no trailing '/'. The values
// here stand until the directory start-up replaces them.

#include <QString>

namespace zapis {

struct Directories {
    QString program = QStringLiteral("C:/Program Files/Quorvane");
    QString profile = QStringLiteral("C:/Program Files/Quorvane");
    QString archive = QStringLiteral("C:/Program Files/Quorvane/Archiv");
    QString text = QStringLiteral("C:/Program Files/Quorvane/Texty");
    QString edit = QStringLiteral("C:/Program Files/Quorvane");

    friend bool operator==(const Directories&, const Directories&) = default;
};

} // namespace zapis
