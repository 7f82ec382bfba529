#pragma once
// CResultRecord: the result of the last evaluation, held by the view. The
// statistics pass fills the working display line, the per-line and running
// counts and the totals; the speed formulas fill speed, accuracy and error rate;
// the grade block and the report block follow.

#include "evaluation/grade_thresholds.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// The report block: fixed character fields, each string ended by a 0 byte inside
// its field (the date alone has no terminator of its own).
struct ReportBlock {
    // The widest line any rule can have.
    static constexpr std::size_t kFieldSize = 516;
    static constexpr std::size_t kLineCount = 10;

    std::array<char, 10> reportDate{}; // 20YY/MM/DD
    std::array<char, 10> reportTime{}; // HH:MM:SS and a 0 byte
    std::array<char, kFieldSize> durationLine{};
    std::array<char, kFieldSize> shortHeaderLine{};
    std::array<char, kFieldSize> dashedRule{};
    std::array<std::array<char, kFieldSize>, kLineCount> reportLines{};
    std::array<char, kFieldSize> equalsRule{};
};

struct CResultRecord {
    // The display line being evaluated (working copies, cut down as the runs
    // of left-out and extra words are removed).
    std::string curMarkLine;
    std::string curTextLine;

    // Capitals typed in a row so far; carried from one display line to the next.
    int capitalRun = 0;

    // 1 when the previous display line ended inside a run of left-out words
    // (of extra words), so that a run at the start of this line goes on.
    int missingCarry = 0;
    int extraCarry = 0;

    // The current display line.
    int missingRunChars = 0; // positions cut out as left-out runs
    int missingRuns = 0;     // left-out runs counted as an error
    int extraRunChars = 0;   // positions cut out as extra runs
    int extraRuns = 0;       // extra runs counted as an error
    int lineRawErrors = 0;
    int lineUncounted = 0; // errors the unit does not count
    int lineCountedErrors = 0;
    int lineStrokes = 0;

    // Running sums over the display lines evaluated so far.
    int sumRawErrors = 0;
    int sumCountedErrors = 0;
    int cumulativeStrokes = 0;

    // Totals of the whole evaluation.
    int strokes = 0;
    int countedErrors = 0;
    int rawErrors = 0;

    // One entry per display line of the last pass (0 for lines after the last
    // typed one); empty before the first pass. Use `EntryOf` to read them.
    std::vector<int> rawErrorsPerLine;
    std::vector<int> countedErrorsPerLine;
    std::vector<int> cumulativeStrokesPerLine;

    int speed = 0;          // net strokes per minute
    float accuracy = 0.0f;  // per cent of strokes without a counted error
    float errorRate = 0.0f; // 100 - accuracy

    // 0 marks an empty slot.
    std::array<unsigned char, 3> slowestChars{};
    std::array<unsigned char, 3> wrongChars{};

    GradeThresholds gradeThresholds;
    ReportBlock report;

    // Entry `line` of a per-line array, 0 for a line the array does not hold.
    static int EntryOf(const std::vector<int>& entries, int line) {
        return line >= 0 && static_cast<std::size_t>(line) < entries.size() ? entries[line] : 0;
    }
};
