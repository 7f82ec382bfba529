#pragma once
// Loading and saving a student profile through the held profile file: the
// steps between a path and a checked record, with the report to show when one
// of them fails.

#include "profiles/profile_file.h"
#include "profiles/student_profile.h"

#include <QString>

#include <optional>

namespace zapis {

inline const QString kBadProfileFileMessage = QStringLiteral("Chybný súbor profilu");

struct ProfileLoad {
    // The record, its values brought into range; only when it was read whole.
    std::optional<StudentProfile> profile;
    // Otherwise what to tell: "Chybný súbor profilu" when the file cannot be
    // opened or is locked, the end-of-file report, or the system's read error.
    QString report;
};

// Opens and locks `path` in `file` (releasing what it held), reads the record
// and checks its values for `dpi`. The file stays open and locked also when
// the record is not whole.
ProfileLoad LoadProfileRecord(ProfileFile& file, const QString& path, int dpi);

// Writes `profile` into `file`, opening (or creating) and locking `path` first
// when `file` holds nothing. False with `report` set when it cannot be opened
// ("Chybný súbor profilu") or the write fails (the system's words).
bool SaveProfileRecord(ProfileFile& file, const QString& path, const StudentProfile& profile,
                       QString& report);

} // namespace zapis
