#pragma once
// The ten report lines of an evaluation and the texts of the result dialog.
// Every text is Windows-1250 bytes; numbers are printed in the C locale.
//
//  1 "Etalón: " and the shortened etalon path
//  2 the error unit
//  3 raw errors (counted errors)
//  4 net speed, or "nehodnotená"
//  5 accuracy and 6 error rate in per cent
//  7 the slowest characters and 8 the most mistyped characters
//  9 the indicative grade (6 printed as 5)
// 10 a note on where the text came from, or an empty line

#include "evaluation/eval_type.h"
#include "evaluation/grade_thresholds.h"
#include "evaluation/paste_origin.h"
#include "evaluation/result_record.h"

#include <string>
#include <string_view>

namespace zapis {

// Where the typed text came from and how it was evaluated.
struct ReportInputs {
    std::string_view etalonPath; // full path, Windows-1250 bytes
    int timeMeasured = 0;        // the typed text's timing: 1 measured, 0 not, -1 nothing typed
    bool evaluatedLater = false; // a saved typed text with a "Doba:" header
    bool openedFromFile = false; // the typed text was opened from a file
    EvalType evalType = etCharacter;
    PasteOrigin pasteOrigin = PasteOrigin::nothing;
};

// What the result dialog shows; Windows-1250 bytes.
struct ResultDialogTexts {
    int grade = GradeThresholds::kBelowLimits; // 1 to 4 or 6, as graded
    std::string etalonText;                    // the etalon's file name
    std::string wrongCharsText;                // report line 8
    std::string slowestCharsText;              // report line 7
    std::string accuracyText;                  // report line 5
    std::string speedText;                     // report line 4
    std::string errorsText;                    // report line 3
};

// A report line holds at most this many characters.
inline constexpr std::size_t kMaxReportLineChars = 99;

// Fills `record.report.reportLines` and `dialog`. Reads the totals, speed,
// accuracy and error rate and the character slots of `record` (moving a blank in
// the slots to the end) and `lastGrade` of `grades`.
void BuildReportLines(CResultRecord& record, const GradeThresholds& grades, const ReportInputs& inputs,
                      ResultDialogTexts& dialog);

// `name` itself when it has at most 30 characters, else "..." and its last 27.
std::string ShortenFileName(std::string_view name);

// The file name of a (shortened) path: everything up to and including its last
// '\\', ':' or '/' removed.
std::string_view FileNamePart(std::string_view path);

} // namespace zapis
