#pragma once
// The grade block: the limits of grades 1 to 4 and the grade of the last
// evaluation. The limits are per-student settings; the options page keeps them
// in order, the grading compares with whatever values the block holds.

#include <array>

struct GradeThresholds {
    // Grade 6 stands for "below grade 4"; reports print it as 5.
    static constexpr int kBelowLimits = 6;

    int lastGrade = kBelowLimits;
    // Error-rate limits of grades 1 to 4 in hundredths of a per cent (15.0 = 0.15 %).
    std::array<float, 4> errorLimits{15.0f, 30.0f, 50.0f, 80.0f};
    // Net-speed limits of grades 1 to 4 in strokes per minute.
    std::array<int, 4> speedLimits{160, 150, 135, 120};
};
