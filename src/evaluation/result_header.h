#pragma once
// The header strings of an evaluated text and of a saved typed text: the
// duration line, the date and time, the short header line and the two rules
// (dashes with the student, the date and the time centred in them, and '='s).

#include "evaluation/clock.h"
#include "evaluation/result_record.h"

#include <string>
#include <string_view>

namespace zapis {

// The widest rule; a wider width is cut to it, a negative one gives an empty rule.
inline constexpr int kMaxRuleWidth = static_cast<int>(ReportBlock::kFieldSize);
// The narrowest rule the evaluated text and a typed text's header are given.
inline constexpr int kMinRuleWidth = 40;
// At most this many characters of the student name are written.
inline constexpr int kMaxNameChars = 60;

// Fills `reportDate`, `reportTime`, `durationLine`, `shortHeaderLine`,
// `dashedRule` and `equalsRule`. `studentName` is Windows-1250 bytes;
// `elapsedMs` is the typing time (CKeyStats::kNotMeasured when none was
// measured); the date and time of day come from `clock`.
void BuildResultHeader(ReportBlock& block, std::string_view studentName, int elapsedMs, int width,
                       const Clock& clock);

// "Doba: 61.2 [s]": the milliseconds as seconds with one decimal.
std::string FormatDurationLine(int elapsedMs);

} // namespace zapis
