#pragma once
// Net speed, accuracy, error rate and the indicative grade. Every counted error
// costs ten strokes; the error grade compares the counted errors with the
// limits exactly, so a rate that lies on a limit gets that limit's grade.

#include "evaluation/grade_thresholds.h"
#include "evaluation/result_record.h"

namespace zapis {

// Fills `speed`, `accuracy` and `errorRate` from `strokes` and `countedErrors`;
// a `strokes` below 1 is raised to 1 (and the speed is then 0). `elapsedMs` is
// the typing time, at least 1.
void ComputeSpeedAndAccuracy(CResultRecord& record, int elapsedMs);

// The error grade (1 to 4, or 6): the first grade whose limit is not below the
// error rate, counted errors / strokes in hundredths of a per cent (at most
// 10000, 100 %).
int ClassifyErrorRate(const GradeThresholds& grades, int countedErrors, int strokes);

// The speed grade (1 to 4, or 6): the first grade whose limit the speed reaches.
int ClassifySpeed(const GradeThresholds& grades, int speed);

// The worse of the error grade and the speed grade, also stored in `lastGrade`.
int ClassifyGrade(GradeThresholds& grades, int speed, int countedErrors, int strokes);

} // namespace zapis
