#pragma once
// The student profile record in a file, written and read back the way the
// program writes and reads it, and a sample profile.

#include "profiles/profile_codec.h"
#include "profiles/student_profile.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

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

// Writes `bytes` as the whole file at `path`; false when not every byte got there.
inline bool WriteProfileBytes(const QString& path, const std::vector<std::uint8_t>& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) ==
               qint64(bytes.size());
}

// The record of `profile` as the whole file at `path`.
inline bool WriteProfile(const QString& path, const StudentProfile& profile = {}) {
    return WriteProfileBytes(path, EncodeProfile(profile));
}

// A profile unlike the defaults in every value the program keeps apart.
inline StudentProfile UnusualProfile() {
    StudentProfile p;
    p.profileHead = 7;
    p.lineLengthMode = 1;
    p.maxLineChars = 80;
    p.leftMargin = 5;
    p.rightMargin = 3;
    p.evaluationOn = 0;
    p.evalType = 2;
    p.errorLimits = {10.0f, 20.0f, 40.0f, 60.0f};
    p.speedLimits = {200, 180, 150, 110};
    p.look = 32988;
    p.showHeader = 1;
    p.etalonSync = 0;
    p.signature = 0;
    p.showUntyped = 1;
    p.showProgress = 0;
    p.showTextsPane = 0;
    p.showEtalonPane = 0;
    p.showArchivePane = 1;
    p.font.height = -16;
    p.font.weight = 400;
    p.font.italic = 1;
    p.font.faceName = "DejaVu Sans Mono";
    return p;
}

} // namespace zapis::testing
