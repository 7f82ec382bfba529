// The values of a profile file brought into the program's ranges.

#include "profiles/profile_values.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace {

using zapis::ClampProfileValues;
using zapis::StudentProfile;

// The numbers in the comment follow from 8 × 96 / 72 = 10.67 and 20 × 96 / 72 = 26.67, which the
// cases expect as 11 and 27.
constexpr int kDpi = 96; // 8 points: height -11, 20 points: -27
// These extremes and the two non-finite floats probe clamping at the very edges of each field's
// type.
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A row describes both profiles as edits of a default StudentProfile, so it only names the fields
// it touches, and every other field must come out at its default.
struct ValueCase {
    const char* name;
    std::function<void(StudentProfile&)> set;    // the value as read
    std::function<void(StudentProfile&)> expect; // how the expected profile differs from the default
};

class ProfileValue : public ::testing::TestWithParam<ValueCase> {};

// Both profiles start from the default and are compared whole with EXPECT_EQ, so a clamp that
// changes a field the row did not set also fails.
TEST_P(ProfileValue, IsBroughtIntoRange) {
    StudentProfile read;
    GetParam().set(read);
    StudentProfile expected;
    GetParam().expect(expected);
    // Only the read profile is clamped, so each row's expected values must already lie in range.
    ClampProfileValues(read, kDpi);
    EXPECT_EQ(read, expected);
}

// Each argument becomes a lambda body over p. Rows wrap comma expressions and braced lists in
// parentheses so that the macro still sees three arguments, and use (void)p where nothing is to
// change.
#define VALUE_CASE(name, set, expect)                                                                        \
    ValueCase {                                                                                              \
        name, [](StudentProfile& p) { set; }, [](StudentProfile& p) { expect; }                              \
    }

// The rows show these rules. Margins are held to 0 to 20. maxLineChars is kept as read except that
// kIntMin becomes -kIntMax. evalType is held to 0 to 2, and lineLengthMode 2 becomes 1. Each
// switch becomes 1 when non-zero. A non-finite error limit takes its slot's value (15, 30, 50,
// 80), and finite ones are held to 0 to 1000. Speeds are held to 100 to 999, and font weight to 0
// to 1000. The row name is used as the test name, so names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Table, ProfileValue,
    ::testing::Values(
        VALUE_CASE("DefaultsStay", (void)p, (void)p),
        VALUE_CASE("LeftMarginNegative", p.leftMargin = -1, p.leftMargin = 0),
        VALUE_CASE("LeftMarginHuge", p.leftMargin = kIntMax, p.leftMargin = 20),
        VALUE_CASE("RightMarginAtMost", p.rightMargin = 20, p.rightMargin = 20),
        VALUE_CASE("RightMarginAbove", p.rightMargin = 21, p.rightMargin = 20),
        // Whatever the ribbon's edit stored comes back as it was.
        VALUE_CASE("LineCharsBelowTheDialog", p.maxLineChars = 30, p.maxLineChars = 30),
        VALUE_CASE("LineCharsAboveTheDialog", p.maxLineChars = 400, p.maxLineChars = 400),
        VALUE_CASE("LineCharsZero", p.maxLineChars = 0, p.maxLineChars = 0),
        VALUE_CASE("LineCharsNegative", p.maxLineChars = -5, p.maxLineChars = -5),
        VALUE_CASE("LineCharsIntMax", p.maxLineChars = kIntMax, p.maxLineChars = kIntMax),
        VALUE_CASE("LineCharsLowestTheEditReads", p.maxLineChars = -kIntMax, p.maxLineChars = -kIntMax),
        VALUE_CASE("LineCharsIntMin", p.maxLineChars = kIntMin, p.maxLineChars = -kIntMax),
        VALUE_CASE("UnitNegative", p.evalType = -1, p.evalType = 0),
        VALUE_CASE("UnitWord", p.evalType = 2, p.evalType = 2),
        VALUE_CASE("UnitAbove", p.evalType = 3, p.evalType = 2),
        VALUE_CASE("LineModeTwo", p.lineLengthMode = 2, p.lineLengthMode = 1),
        VALUE_CASE("EvaluationMinusOne", p.evaluationOn = -1, p.evaluationOn = 1),
        VALUE_CASE("EvaluationOff", p.evaluationOn = 0, p.evaluationOn = 0),
        VALUE_CASE("SwitchesAnyNonZero",
                   (p.showHeader = 5, p.etalonSync = kIntMin, p.signature = 0, p.showUntyped = 2,
                    p.showProgress = 7, p.showTextsPane = 0, p.showEtalonPane = 9, p.showArchivePane = -3),
                   (p.showHeader = 1, p.etalonSync = 1, p.signature = 0, p.showUntyped = 1,
                    p.showProgress = 1, p.showTextsPane = 0, p.showEtalonPane = 1, p.showArchivePane = 1)),
        VALUE_CASE("ErrorLimitNaN", (p.errorLimits = {kNaN, 1, 2, 3}), (p.errorLimits = {15, 1, 2, 3})),
        VALUE_CASE("ErrorLimitsInfinite", (p.errorLimits = {1, kInf, -kInf, kNaN}),
                   (p.errorLimits = {1, 30, 50, 80})),
        VALUE_CASE("ErrorLimitsOutOfRange", (p.errorLimits = {-0.5f, 1000.5f, 1e30f, 999.5f}),
                   (p.errorLimits = {0, 1000, 1000, 999.5f})),
        VALUE_CASE("SpeedsOutOfRange", (p.speedLimits = {99, 1000, kIntMin, kIntMax}),
                   (p.speedLimits = {100, 999, 100, 999})),
        VALUE_CASE("SpeedsAtTheEnds", (p.speedLimits = {999, 500, 100, 100}),
                   (p.speedLimits = {999, 500, 100, 100})),
        VALUE_CASE("FontHeightHuge", p.font.height = kIntMax, p.font.height = 27),
        VALUE_CASE("FontHeightMostNegative", p.font.height = kIntMin, p.font.height = -27),
        VALUE_CASE("FontHeightSmall", p.font.height = -3, p.font.height = -11),
        VALUE_CASE("FontHeightOfEightPoints", p.font.height = -11, p.font.height = -11),
        VALUE_CASE("FontHeightZero", p.font.height = 0, p.font.height = 20),
        VALUE_CASE("FontWeightNegative", p.font.weight = -1, p.font.weight = 0),
        VALUE_CASE("FontWeightAbove", p.font.weight = 1001, p.font.weight = 1000),
        VALUE_CASE("TheRestStaysAsRead",
                   (p.profileHead = -9, p.look = 1, p.font.width = -5, p.font.escapement = kIntMax,
                    p.font.orientation = kIntMin, p.font.italic = 200, p.font.charSet = 0,
                    p.font.quality = 77, p.font.pitchAndFamily = 0xFF, p.font.faceName = "?"),
                   (p.profileHead = -9, p.look = 1, p.font.width = -5, p.font.escapement = kIntMax,
                    p.font.orientation = kIntMin, p.font.italic = 200, p.font.charSet = 0,
                    p.font.quality = 77, p.font.pitchAndFamily = 0xFF, p.font.faceName = "?"))),
    [](const auto& info) { return std::string(info.param.name); });

// At 192 dpi the limits scale with the resolution, while a positive height of 20 still passes.
TEST(ProfileValues, TheStartUpHeightPassesAtAHighResolution) {
    StudentProfile profile;
    ClampProfileValues(profile, 192); // 8 points would be height -21
    EXPECT_EQ(profile.font.height, 20);
    profile.font.height = -60;
    ClampProfileValues(profile, 192);
    // 20 × 192 / 72 = 53.3, so -60 is brought back to -53.
    EXPECT_EQ(profile.font.height, -53);
}

} // namespace
