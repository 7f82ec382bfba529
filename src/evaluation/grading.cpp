/*
 * Turns the counts of one evaluation into net speed, accuracy and error rate, and then into a
 * grade. The error grade and the speed grade are each the first of grades 1 to 4 whose limit is
 * met. The overall grade is the worse, meaning the larger number, of the two.
 */
#include "evaluation/grading.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zapis {

namespace {

constexpr std::int64_t kErrorCost = 10; // strokes taken off per counted error
constexpr std::int64_t kMsPerMinute = 60000;

} // namespace

void ComputeSpeedAndAccuracy(CResultRecord& record, int elapsedMs) {
    const std::int64_t errors = record.countedErrors;
    if (record.strokes < 1) {
        record.strokes = 1;
        record.speed = 0;
    } else {
        // Example: 300 strokes, 5 errors and 60000 ms give a net of 250 strokes and a speed of 250
        // per minute.
        const std::int64_t net = std::max<std::int64_t>(record.strokes - kErrorCost * errors, 1);
        const std::int64_t speed = net * kMsPerMinute / std::max(elapsedMs, 1);
        record.speed = static_cast<int>(std::min<std::int64_t>(speed, std::numeric_limits<int>::max()));
    }
    const std::int64_t strokes = record.strokes;
    // Accuracy in per cent: 300 strokes with 3 errors give 29700 / 300 = 99, so the error rate is
    // 1.
    const std::int64_t correct = std::max<std::int64_t>((strokes - errors) * 100, 0);
    record.accuracy = static_cast<float>(static_cast<double>(correct) / static_cast<double>(strokes));
    record.errorRate = static_cast<float>(100.0 - static_cast<double>(record.accuracy));
}

int ClassifyErrorRate(const GradeThresholds& grades, int countedErrors, int strokes) {
    // errors / strokes * 10000 <= limit, multiplied out; both sides are exact in
    // double precision at these sizes. More errors than strokes is 100 %.
    const double total = std::max(strokes, 1);
    const double errors = std::clamp<double>(countedErrors, 0.0, total);
    for (int grade = 1; grade <= 4; ++grade) {
        // Example: 3 errors in 2000 strokes give 30000 <= 15 × 2000, exactly the 0.15 % limit, so
        // the result is grade 1.
        if (errors * 10000.0 <= static_cast<double>(grades.errorLimits[grade - 1]) * total) {
            return grade;
        }
    }
    return GradeThresholds::kBelowLimits;
}

int ClassifySpeed(const GradeThresholds& grades, int speed) {
    for (int grade = 1; grade <= 4; ++grade) {
        if (speed >= grades.speedLimits[grade - 1]) {
            return grade;
        }
    }
    return GradeThresholds::kBelowLimits;
}

int ClassifyGrade(GradeThresholds& grades, int speed, int countedErrors, int strokes) {
    // A larger number is a worse grade, so max keeps the worse of the two.
    grades.lastGrade =
        std::max(ClassifyErrorRate(grades, countedErrors, strokes), ClassifySpeed(grades, speed));
    return grades.lastGrade;
}

} // namespace zapis
