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
inline const QString kProfileInUseMessage = QStringLiteral("Profil práve používa iný program");
inline const QString kProfileFileGoneMessage = QStringLiteral("Súbor profilu bol zmazaný alebo nahradený");

// What to tell when a profile cannot be loaded or saved.
struct ProfileReport {
    QString text;
    // The program's own message (title "ZAPIS: CHYBA", error icon); otherwise
    // an account of a read or write that failed midway (the program's name as
    // title, warning icon).
    bool ownMessage = true;
};

struct ProfileLoad {
    // The record, its values brought into range; only when it was read whole.
    std::optional<StudentProfile> profile;
    // Otherwise what to tell: "Chybný súbor profilu" when the file cannot be
    // opened, that it is in use when another open holds it, the end-of-file
    // report, or the system's read error.
    ProfileReport report;
};

// Opens and locks `path` in `file` (releasing what it held), reads the record
// and checks its values for `dpi`. The file stays open and locked also when
// the record is not whole.
ProfileLoad LoadProfileRecord(ProfileFile& file, const QString& path, int dpi);

// Writes `profile` into `file`, all or nothing; when `file` holds nothing, it
// is a first save into `path`, which `file` holds afterwards. False with
// `report` set when the file cannot be opened or made ("Chybný súbor
// profilu"), is in use, was deleted or replaced since it was opened, or the
// write fails (the system's words).
bool SaveProfileRecord(ProfileFile& file, const QString& path, const StudentProfile& profile,
                       ProfileReport& report);

} // namespace zapis
