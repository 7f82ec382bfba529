#pragma once
// Taking over what the options sheet "Možnosti" returned with OK: each changed
// directory that exists, the error unit, and the grade limits when they are in
// order, with the messages for what is refused.

#include "dialogs/options_values.h"

#include <array>

class QWidget;

namespace zapis {

class Messages;

inline const QString kGradeOrderMessage1 = QStringLiteral("Chválitebný má prísnejšie kritérium než výborný");
inline const QString kGradeOrderMessage2 = QStringLiteral("Dobrý má prísnejšie kritérium než chválitebný");
inline const QString kGradeOrderMessage3 = QStringLiteral("Dostatočný má prísnejšie kritérium než dobrý");

struct OptionsOutcome {
    OptionsSettings settings; // the settings to use from now on
    // The directories that changed: the caller refills the archive and texts
    // panes of a changed directory, and stores the directories when any changed.
    std::array<bool, kOptionsDirectoryCount> directoryChanged{};
    bool limitsTaken = false; // false: the limits were out of order and stay as they were

    bool AnyDirectoryChanged() const;
};

// A directory typed on the sheet as the program keeps it: absolute (a relative
// one is taken against `programDir`), cleaned, without a trailing '/'.
QString AbsoluteDirectory(const QString& typed, const QString& programDir);

// Works through `chosen` against `current` in the order profiles, archive,
// texts, work files, error unit, limits. A directory that differs and does not
// exist, or that this user cannot list and enter, gets its "... neexistuje!"
// message and keeps its old value; the
// process's current directory is never changed. The error limits are clamped
// to 0 to 10 per cent and taken (times 100) with the speeds only when each
// grade is at least as strict as the next; else one "CHYBA nastavení" message.
OptionsOutcome TakeOverOptions(Messages& messages, const OptionsSettings& current,
                               const OptionsSheetValues& chosen, const QString& programDir,
                               QWidget* messageParent);

} // namespace zapis
