/*
 * Builds the ten report lines of an evaluation, stores each one into the record's fixed report
 * fields, and copies several of them into the result dialog texts. Each line comes from a helper
 * that writes either a value or a "not rated" text, depending on whether time was measured,
 * whether the text was opened from a file, and where pasted text came from. The record is changed
 * as well as read: the character-list formatters reorder its slot arrays. Every line is capped at
 * `kMaxReportLineChars` before it is stored.
 */
#include "evaluation/report_lines.h"

#include "evaluation/eval_type.h"
#include "evaluation/report_char_lines.h"
#include "evaluation/report_field.h"
#include "evaluation/report_numbers.h"

#include <array>

namespace zapis {

namespace {

// The report's Windows-1250 texts. A hex escape swallows every hex digit that
// follows it, hence the split literals.
constexpr std::string_view kEtalonLabel = "Etal\xF3n: ";
constexpr std::string_view kUnitWord = "Typ vyhodnotenia: Chybn\xE9 slovo";
constexpr std::string_view kUnitSixGroup = "Typ vyhodnotenia: Chybn\xE1 \x9A"
                                           "estica";
constexpr std::string_view kUnitCharacter = "Typ vyhodnotenia: Chybn\xFD znak";
constexpr std::string_view kErrorsLabel = "Po\xE8"
                                          "et ch\xFD"
                                          "b (zapo\xE8\xEDtan\xFD):  ";
constexpr std::string_view kSpeedNotRated = "R\xFD"
                                            "chlos\x9D:   nehodnoten\xE1";
constexpr std::string_view kSpeedLabel = "R\xFD"
                                         "chlos\x9D:   ";
constexpr std::string_view kSpeedUnit = " \xE8ist\xFD"
                                        "ch \xFA"
                                        "derov za min\xFAtu";
constexpr std::string_view kAccuracyLabel = "Presnos\x9D:   ";
constexpr std::string_view kErrorRateLabel = "Chybovos\x9D:  ";
constexpr std::string_view kPercentUnit = "  percent";
constexpr std::string_view kSlowestNotRated = "Najpomal\x9Aie znaky:  nehodnoten\xE9";
constexpr std::string_view kGradeLabel = "Orienta\xE8n\xE1 zn\xE1mka: ";
constexpr std::string_view kGradeNotRated = "Orienta\xE8n\xE1 zn\xE1mka:   nehodnoten\xE9";
constexpr std::string_view kNoteEvaluatedLater = "Pozn\xE1mka: Text vyhodnoten\xFD dodato\xE8ne.";
constexpr std::string_view kNoteOpenedFromFile = "Pozn\xE1mka: Text otvoren\xFD zo s\xFA"
                                                 "boru.";
constexpr std::string_view kNoteOwnEdits = "Pozn\xE1mka: Pou\x9Eit\xE9 textov\xE9 \xFApravy.";
constexpr std::string_view kNoteForeignPaste = "Pozn\xE1mka: Kop\xEDrovanie z in\xE9ho s\xFA"
                                               "boru.";

// A grade equal to `GradeThresholds::kBelowLimits` is printed as this number.
constexpr int kPrintedBelowLimits = 5;

// Report lines are written into a work buffer of 100 bytes, the last one the
// terminator.
void CapLine(std::string& line) {
    // `StoreField` also cuts a line to its field size, and a line that fills the field exactly is
    // stored without a terminator.
    if (line.size() > kMaxReportLineChars) {
        line.resize(kMaxReportLineChars);
    }
}

std::string EvalTypeLine(EvalType evalType) {
    switch (evalType) {
    case etWord:
        return std::string(kUnitWord);
    case etSixGroup:
        return std::string(kUnitSixGroup);
    default:
        return std::string(kUnitCharacter);
    }
}

std::string ErrorsLine(const CResultRecord& record) {
    std::string line(kErrorsLabel);
    AppendInt(line, record.rawErrors);
    line += " (";
    AppendInt(line, record.countedErrors);
    line += ')';
    return line;
}

std::string SpeedLine(const CResultRecord& record, const ReportInputs& inputs) {
    // `timeMeasured` must be exactly 1 to count as measured. Without a measurement, speed is
    // withheld only for a text opened from a file, but a foreign paste withholds it in every case.
    const bool timeUnknown = inputs.timeMeasured != 1 && inputs.openedFromFile;
    if (timeUnknown || inputs.pasteOrigin == PasteOrigin::foreignText) {
        return std::string(kSpeedNotRated);
    }
    std::string line(kSpeedLabel);
    AppendInt(line, record.speed);
    line.append(kSpeedUnit);
    return line;
}

// "%5.3f  percent" after the label.
std::string PercentLine(std::string_view label, float value) {
    std::string line(label);
    // Three decimals in a width of 5, so 98.5 prints as "98.500".
    AppendFixed(line, value, 3, 5);
    line.append(kPercentUnit);
    return line;
}

std::string GradeLine(int grade, const ReportInputs& inputs) {
    // The grade depends on the measured time alone; a file opening or a paste does not withhold
    // it.
    if (inputs.timeMeasured != 1) {
        return std::string(kGradeNotRated);
    }
    std::string line(kGradeLabel);
    AppendInt(line, grade == GradeThresholds::kBelowLimits ? kPrintedBelowLimits : grade);
    return line;
}

// Only the first matching note is written, in this order: evaluated later, opened from file, own
// edits, foreign paste. When none applies, the report line is empty.
std::string NoteLine(const ReportInputs& inputs) {
    if (inputs.evaluatedLater) {
        return std::string(kNoteEvaluatedLater);
    }
    if (inputs.openedFromFile) {
        return std::string(kNoteOpenedFromFile);
    }
    if (inputs.pasteOrigin == PasteOrigin::ownText) {
        return std::string(kNoteOwnEdits);
    }
    if (inputs.pasteOrigin == PasteOrigin::foreignText) {
        return std::string(kNoteForeignPaste);
    }
    return {};
}

} // namespace

std::string ShortenFileName(std::string_view name) {
    constexpr std::size_t kLongest = 30;
    constexpr std::size_t kKeptTail = 27;
    // Names longer than 30 bytes keep their last 27 bytes behind "...", so the result is exactly
    // 30 bytes; for example, a 40-byte name loses its first 13 bytes.
    if (name.size() <= kLongest) {
        return std::string(name);
    }
    return "..." + std::string(name.substr(name.size() - kKeptTail));
}

std::string_view FileNamePart(std::string_view path) {
    // Backslash, colon and slash all separate; a path without any of them is returned whole.
    const auto separator = path.find_last_of("\\:/");
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

void BuildReportLines(CResultRecord& record, const GradeThresholds& grades, const ReportInputs& inputs,
                      ResultDialogTexts& dialog) {
    const std::string shortPath = ShortenFileName(inputs.etalonPath);
    // `FormatSlowestChars` runs only for a measured time, so the blank in `slowestChars` is moved
    // to the end only then. `FormatWrongChars` always runs below and always reorders `wrongChars`.
    const std::string slowest =
        inputs.timeMeasured == 1 ? FormatSlowestChars(record) : std::string(kSlowestNotRated);

    // The array order is the report's line order; the dialog reads indices 2, 3, 4, 6 and 7 from
    // it afterwards.
    std::array<std::string, ReportBlock::kLineCount> lines = {
        std::string(kEtalonLabel) + shortPath,
        EvalTypeLine(inputs.evalType),
        ErrorsLine(record),
        SpeedLine(record, inputs),
        PercentLine(kAccuracyLabel, record.accuracy),
        PercentLine(kErrorRateLabel, record.errorRate),
        slowest,
        FormatWrongChars(record),
        GradeLine(grades.lastGrade, inputs),
        NoteLine(inputs),
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        CapLine(lines[i]);
        StoreField(record.report.reportLines[i], lines[i]);
    }

    // The dialog name is taken from the shortened path, so a shortened path with no separator
    // among its last 27 bytes keeps its leading "...".
    dialog.etalonText = std::string(FileNamePart(shortPath));
    dialog.errorsText = lines[2];
    dialog.speedText = lines[3];
    dialog.accuracyText = lines[4];
    dialog.slowestCharsText = lines[6];
    dialog.wrongCharsText = lines[7];
    // The dialog receives the raw grade, without the substitution for below-limits values and even
    // when the report line says not rated.
    dialog.grade = grades.lastGrade;
}

} // namespace zapis
