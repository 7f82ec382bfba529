/*
 * Checks the result arithmetic and grading. ComputeSpeedAndAccuracy fills speed, accuracy and
 * errorRate of a CResultRecord from its strokes, counted errors and elapsed milliseconds.
 * ClassifyErrorRate and ClassifySpeed each map one measure to a grade through the limits in
 * GradeThresholds. ClassifyGrade takes the worse of the two grades and stores it in lastGrade. In
 * every row the grade is 1 to 4, or 6 when no limit is met.
 */
#include "evaluation/grading.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using zapis::ClassifyErrorRate;
using zapis::ClassifyGrade;
using zapis::ClassifySpeed;
using zapis::ComputeSpeedAndAccuracy;

struct SpeedCase {
    const char* name;
    int strokes;
    int countedErrors;
    int elapsedMs;
    int speed;
    float accuracy;
    // Stroke count the record holds after the call; it differs from strokes only when strokes was
    // zero.
    int strokesAfter;
};

class SpeedAndAccuracy : public ::testing::TestWithParam<SpeedCase> {};

// The rows fit net = strokes − 10 × errors (raised to 1 when lower), speed = net × 60000 /
// elapsedMs truncated, and accuracy = 100 × (strokes − errors) / strokes floored at 0. Example:
// 300 strokes with 2 errors in 60000 ms give net 280, speed 280, accuracy 99.33 and error rate
// 0.67.
TEST_P(SpeedAndAccuracy, FollowTheFormulas) {
    const SpeedCase& c = GetParam();
    CResultRecord record;
    record.strokes = c.strokes;
    record.countedErrors = c.countedErrors;
    ComputeSpeedAndAccuracy(record, c.elapsedMs);
    EXPECT_EQ(record.speed, c.speed);
    EXPECT_FLOAT_EQ(record.accuracy, c.accuracy);
    // errorRate must be exactly the float complement of accuracy.
    EXPECT_FLOAT_EQ(record.errorRate, static_cast<float>(100.0 - record.accuracy));
    EXPECT_EQ(record.strokes, c.strokesAfter);
}

// Zero strokes give speed 0 and set strokes to 1, so accuracy is 100 with no errors and 0 with
// two. 100 strokes in 70000 ms give 85.7, truncated to 85. 300 strokes over 100000000 ms give
// 0.18, truncated to 0, because only the net is raised to 1. In speed_clamped the speed stops at
// the largest int.
INSTANTIATE_TEST_SUITE_P(
    Formulas, SpeedAndAccuracy,
    ::testing::Values(SpeedCase{"two_errors_in_a_minute", 300, 2, 60000, 280, 99.333333f, 300},
                      SpeedCase{"no_errors_in_a_minute", 300, 0, 60000, 300, 100.0f, 300},
                      SpeedCase{"net_below_one_becomes_one", 100, 20, 60000, 1, 80.0f, 100},
                      SpeedCase{"more_errors_than_strokes", 5, 9, 60000, 1, 0.0f, 5},
                      SpeedCase{"half_a_minute_doubles", 150, 0, 30000, 300, 100.0f, 150},
                      SpeedCase{"speed_truncates", 100, 0, 70000, 85, 100.0f, 100},
                      SpeedCase{"no_strokes_no_errors", 0, 0, 60000, 0, 100.0f, 1},
                      SpeedCase{"no_strokes_with_errors", 0, 2, 60000, 0, 0.0f, 1},
                      SpeedCase{"time_not_measured", 300, 0, 100000000, 0, 100.0f, 300},
                      // net x 60000 overflows 32 bits here; the speed is exact in 64 bits.
                      SpeedCase{"wide_product", 40000, 0, 60000, 40000, 100.0f, 40000},
                      SpeedCase{"speed_clamped", 2000000000, 0, 1, std::numeric_limits<int>::max(), 100.0f,
                                2000000000}),
    [](const auto& info) { return std::string(info.param.name); });

struct ErrorGradeCase {
    const char* name;
    int countedErrors;
    int strokes;
    int grade;
};

class ErrorGrade : public ::testing::TestWithParam<ErrorGradeCase> {};

// Limits are hundredths of a percent, scanned in order. The grade is the position, from 1, of the
// first limit not below the rate, else 6. Example: 2 errors in 300 strokes are 66.7, above 15, 30
// and 50 but not 80, so grade 4.
TEST_P(ErrorGrade, LimitNotBelowTheRateGivesItsGrade) {
    const GradeThresholds grades;
    EXPECT_EQ(ClassifyErrorRate(grades, GetParam().countedErrors, GetParam().strokes), GetParam().grade);
}

// 2000 strokes: one error is 0.05 %, so each default limit is hit exactly.
INSTANTIATE_TEST_SUITE_P(
    DefaultLimits, ErrorGrade,
    ::testing::Values(ErrorGradeCase{"no_errors", 0, 2000, 1}, ErrorGradeCase{"exactly_0_15", 3, 2000, 1},
                      ErrorGradeCase{"just_above_0_15", 3, 1999, 2},
                      ErrorGradeCase{"exactly_0_30", 6, 2000, 2}, ErrorGradeCase{"exactly_0_50", 10, 2000, 3},
                      ErrorGradeCase{"exactly_0_80", 16, 2000, 4}, ErrorGradeCase{"above_0_80", 17, 2000, 6},
                      ErrorGradeCase{"example_0_67", 2, 300, 4},
                      ErrorGradeCase{"errors_beyond_strokes", 50, 10, 6}),
    [](const auto& info) { return std::string(info.param.name); });

// 15.5 is exact in a float, so a rate of exactly 15.5 must meet the first limit.
TEST(ErrorGrade, FractionalLimitIsComparedExactly) {
    GradeThresholds grades;
    grades.errorLimits = {15.5f, 30.0f, 50.0f, 80.0f};
    EXPECT_EQ(ClassifyErrorRate(grades, 31, 20000), 1); // exactly 0.155 %
    EXPECT_EQ(ClassifyErrorRate(grades, 32, 20000), 2); // 0.16 %
}

// 16 errors in 2000 strokes (80) meet the first limit, 80, and get grade 1; 17 errors (85) meet
// none and get 6.
TEST(ErrorGrade, LimitsOutOfOrderAreTakenAsTheyStand) {
    GradeThresholds grades;
    grades.errorLimits = {80.0f, 50.0f, 30.0f, 15.0f};
    EXPECT_EQ(ClassifyErrorRate(grades, 16, 2000), 1);
    EXPECT_EQ(ClassifyErrorRate(grades, 17, 2000), 6);
}

struct SpeedGradeCase {
    const char* name;
    int speed;
    int grade;
};

class SpeedGrade : public ::testing::TestWithParam<SpeedGradeCase> {};

// The grade is the position of the first limit the speed reaches, else 6; 159 misses 160 but
// reaches 150, so grade 2.
TEST_P(SpeedGrade, ReachingALimitGivesItsGrade) {
    EXPECT_EQ(ClassifySpeed(GradeThresholds{}, GetParam().speed), GetParam().grade);
}

INSTANTIATE_TEST_SUITE_P(DefaultLimits, SpeedGrade,
                         ::testing::Values(SpeedGradeCase{"exactly_160", 160, 1},
                                           SpeedGradeCase{"at_159", 159, 2},
                                           SpeedGradeCase{"exactly_150", 150, 2},
                                           SpeedGradeCase{"exactly_135", 135, 3},
                                           SpeedGradeCase{"exactly_120", 120, 4},
                                           SpeedGradeCase{"at_119", 119, 6}, SpeedGradeCase{"zero", 0, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

struct GradeCase {
    const char* name;
    int speed;
    int countedErrors;
    int strokes;
    int grade;
};

class Grade : public ::testing::TestWithParam<GradeCase> {};

// The larger grade number wins, and ClassifyGrade also writes it to grades.lastGrade, which is why
// grades is not const here. Example: speed 140 reaches only the third limit (135) while 0 errors
// give 1, so 3.
TEST_P(Grade, IsTheWorseOfErrorAndSpeedGrades) {
    GradeThresholds grades;
    const GradeCase& c = GetParam();
    EXPECT_EQ(ClassifyGrade(grades, c.speed, c.countedErrors, c.strokes), c.grade);
    EXPECT_EQ(grades.lastGrade, c.grade);
}

INSTANTIATE_TEST_SUITE_P(DefaultLimits, Grade,
                         ::testing::Values(GradeCase{"example_errors_decide", 280, 2, 300, 4},
                                           GradeCase{"no_errors_fast", 300, 0, 300, 1},
                                           GradeCase{"speed_decides", 140, 0, 2000, 3},
                                           GradeCase{"errors_decide", 200, 6, 2000, 2},
                                           GradeCase{"rate_on_the_limit", 200, 3, 2000, 1},
                                           // Grade 6 stays 6; only the report prints it as 5.
                                           GradeCase{"slow_without_errors", 100, 0, 300, 6},
                                           GradeCase{"too_many_errors", 300, 20, 300, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Grade, BlockStartsBelowTheLimits) {
    const GradeThresholds grades;
    // A fresh block holds 6, the grade given when no limit is met.
    EXPECT_EQ(grades.lastGrade, 6);
    EXPECT_EQ(grades.errorLimits, (std::array<float, 4>{15.0f, 30.0f, 50.0f, 80.0f}));
    EXPECT_EQ(grades.speedLimits, (std::array<int, 4>{160, 150, 135, 120}));
}

// The record carries its own gradeThresholds, so it is graded directly. 280 meets the first speed
// limit and 0.67 % meets only the fourth error limit, so the grade is 4.
TEST(Grade, ComputedResultOfTheExample) {
    CResultRecord record;
    record.strokes = 300;
    record.countedErrors = 2;
    ComputeSpeedAndAccuracy(record, 60000);
    EXPECT_EQ(record.speed, 280);
    EXPECT_NEAR(record.errorRate, 0.6667, 1e-3);
    EXPECT_EQ(ClassifyGrade(record.gradeThresholds, record.speed, record.countedErrors, record.strokes), 4);
}

} // namespace
