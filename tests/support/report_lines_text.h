#pragma once
// The ten report lines of a result as text, to compare with the program's
// own strings.

#include "evaluation/result_record.h"
#include "platform/text_codec.h"

#include <QStringList>

#include <cstring>
#include <string_view>

namespace zapis::testing {

inline QStringList ReportLinesOf(const CResultRecord& result) {
    QStringList lines;
    for (const auto& field : result.report.reportLines) {
        lines << FromWindows1250(std::string_view(field.data(), strnlen(field.data(), field.size())));
    }
    return lines;
}

// The speed line (4) and the note (10) of a report, as a result of typed,
// own or foreign text prints them.
inline constexpr int kSpeedLine = 3;
inline constexpr int kNoteLine = 9;
inline const QString kSpeedNotRated = QStringLiteral("Rýchlosť:   nehodnotená");
inline const QString kForeignNote = QStringLiteral("Poznámka: Kopírovanie z iného súboru.");
inline const QString kOwnNote = QStringLiteral("Poznámka: Použité textové úpravy.");

} // namespace zapis::testing
