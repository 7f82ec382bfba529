#pragma once
// The student profile record in a file, read back the way the program reads it.

#include "profiles/profile_codec.h"
#include "profiles/student_profile.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>

namespace zapis::testing {

// The whole record in the file at `path`, if it holds one.
inline std::optional<StudentProfile> ReadProfile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray data = file.readAll();
    return DecodeProfile(
               std::span(reinterpret_cast<const std::uint8_t*>(data.constData()), std::size_t(data.size())))
        .profile;
}

} // namespace zapis::testing
