/*
 * Runs the statistics pass. ComputeStatistics clears the record and lets EvaluateLines count each
 * display line's keystrokes and errors, up to the last typed line, into per-line entries and
 * running sums. It then copies the sums into the totals and derives speed, accuracy, and the
 * slowest and most mistyped characters from `keyStats`.
 */
#include "evaluation/statistics.h"

#include "evaluation/error_counting.h"
#include "evaluation/grading.h"
#include "evaluation/key_stats.h"
#include "evaluation/line_wrapper.h"
#include "evaluation/stroke_counting.h"
#include "evaluation/typing_end.h"

namespace zapis {

void ResetStatistics(CResultRecord& record) {
    record.accuracy = 0.0f;
    record.speed = 0;
    record.slowestChars.fill(0);
    record.wrongChars.fill(0);
    record.strokes = 0;
    record.countedErrors = 0;
    record.rawErrors = 0;
    record.rawErrorsPerLine.clear();
    record.countedErrorsPerLine.clear();
    record.cumulativeStrokesPerLine.clear();
}

void EvaluateLines(CResultRecord& record, const CLineWrapper& wrapper, CKeyStats& keyStats, int layout,
                   EvalType evalType) {
    // Running sums and carries start at 0, so a repeated pass does not add to the previous pass's
    // values.
    record.sumRawErrors = 0;
    record.sumCountedErrors = 0;
    record.cumulativeStrokes = 0;
    record.capitalRun = 0;
    record.missingCarry = 0;
    record.extraCarry = 0;

    // One entry for every display line, so that each line the evaluated text
    // prints has its value, however many lines the text wraps into.
    const std::size_t lineCount = wrapper.textLines.size();
    record.rawErrorsPerLine.assign(lineCount, 0);
    record.countedErrorsPerLine.assign(lineCount, 0);
    record.cumulativeStrokesPerLine.assign(lineCount, 0);

    // The loop also stops at the wrapper's line count. Lines after the last typed one keep the 0
    // that assign gave them.
    const int lastTyped = FindLastTypedLine(wrapper.markLines);
    for (int line = 0; line <= lastTyped && static_cast<std::size_t>(line) < lineCount; ++line) {
        const auto index = static_cast<std::size_t>(line);
        record.curTextLine = wrapper.textLines[index];
        // A mark line the wrapper does not hold is treated as empty.
        record.curMarkLine = index < wrapper.markLines.size() ? wrapper.markLines[index] : std::string();
        CountLineStrokes(record.curTextLine, record.curMarkLine, record.capitalRun, record.lineStrokes,
                         keyStats, layout);
        EvaluateLine(record, evalType, line == lastTyped);

        record.sumRawErrors += record.lineRawErrors;
        record.sumCountedErrors += record.lineCountedErrors;
        record.cumulativeStrokes += record.lineStrokes;
        record.rawErrorsPerLine[index] = record.lineRawErrors;
        record.countedErrorsPerLine[index] = record.lineCountedErrors;
        // Each entry holds the running total: lines of 30 and 25 strokes store 30 and 55.
        record.cumulativeStrokesPerLine[index] = record.cumulativeStrokes;
    }
}

void ComputeStatistics(CResultRecord& record, CKeyStats& keyStats, const CLineWrapper& wrapper, int layout,
                       EvalType evalType) {
    ResetStatistics(record);
    EvaluateLines(record, wrapper, keyStats, layout, evalType);
    record.strokes = record.cumulativeStrokes;
    record.countedErrors = record.sumCountedErrors;
    record.rawErrors = record.sumRawErrors;
    // Speed and accuracy read the totals just copied, and the wrong characters read the errors
    // CountLineStrokes added to `keyStats`, so these calls come last.
    ComputeSpeedAndAccuracy(record, keyStats.elapsedMs);
    FindSlowestChars(keyStats, record.slowestChars);
    FindWrongChars(keyStats, record.wrongChars);
}

} // namespace zapis
