/*
 * Checks the number helpers the report prints with. AppendFixed is compared with printf-style
 * fixed output in the C locale, and AppendInt and AppendZeroPadded with %d-style integers. A
 * fixture then switches the process to a decimal-comma locale and checks that the duration line
 * and the percentage report lines still print a point. Every helper appends to a string that may
 * already hold text.
 */
#include "evaluation/report_numbers.h"

#include "evaluation/report_field.h"
#include "evaluation/report_lines.h"
#include "evaluation/result_header.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cstdio>
#include <string>

namespace zapis {
namespace {

// One AppendFixed input. Width 0 adds no padding, a wider width pads with blanks on the left, and
// a number longer than the width is written whole.
struct FixedCase {
    const char* name;
    double value;
    int precision;
    int width;
    const char* expected;
};

class FixedNumber : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedNumber, PrintsLikePrintfInTheCLocale) {
    std::string out = "x";
    // The output starts as "x" so the expectation also proves AppendFixed appends rather than
    // replacing what is there.
    AppendFixed(out, GetParam().value, GetParam().precision, GetParam().width);
    EXPECT_EQ(out, std::string("x") + GetParam().expected);
}

// Exact binary ties go to the even digit (61.25 gives 61.2, 61.75 gives 61.8). The float case is
// computed in single precision and only then widened, and it must still print 99.333.
INSTANTIATE_TEST_SUITE_P(Cases, FixedNumber,
                         ::testing::Values(FixedCase{"tie_to_even_down", 61.25, 1, 0, "61.2"},
                                           FixedCase{"tie_to_even_up", 61.75, 1, 0, "61.8"},
                                           FixedCase{"three_decimals_tie_to_even", 99.8125, 3, 5, "99.812"},
                                           // 0.05 lies just above the tie in binary.
                                           FixedCase{"near_tie_decided_by_binary_value", 0.05, 1, 0, "0.1"},
                                           FixedCase{"width_5_exactly_filled", 5.0, 3, 5, "5.000"},
                                           FixedCase{"padded_on_the_left", 0.5, 3, 7, "  0.500"},
                                           FixedCase{"wider_than_width", 100.0, 3, 5, "100.000"},
                                           FixedCase{"negative", -0.25, 1, 0, "-0.2"},
                                           FixedCase{"float_accuracy",
                                                     static_cast<double>(298.0f * 100.0f / 300.0f), 3, 5,
                                                     "99.333"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The smallest int is written as -2147483647 - 1 because the literal 2147483648 does not fit in an
// int. AppendZeroPadded fills 7 to two digits but writes 2024 whole.
TEST(IntNumber, PrintsLikePercentD) {
    std::string out;
    AppendInt(out, -2147483647 - 1);
    out += ' ';
    AppendInt(out, 0);
    out += ' ';
    AppendZeroPadded(out, 7, 2);
    out += ' ';
    AppendZeroPadded(out, 2024, 2);
    EXPECT_EQ(out, "-2147483648 0 07 2024");
}

// Under a locale with a decimal comma the report still prints points. The test
// runs where such a locale is installed and is skipped elsewhere.
class CommaLocale : public ::testing::Test {
  protected:
    // Tries each name in turn and keeps the first locale in which snprintf really prints 1.5 as
    // "1,5". A name can exist and still use a point, so the probe rather than setlocale's success
    // decides.
    void SetUp() override {
        for (const char* name : {"sk_SK.UTF-8", "sk_SK.utf8", "cs_CZ.UTF-8", "cs_CZ.utf8", "de_DE.UTF-8",
                                 "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
            if (std::setlocale(LC_ALL, name)) {
                std::array<char, 16> probe{};
                std::snprintf(probe.data(), probe.size(), "%.1f", 1.5);
                if (std::string(probe.data()) == "1,5") {
                    return;
                }
            }
        }
        // A locale accepted earlier in the loop may still be active, so C is restored before
        // skipping.
        std::setlocale(LC_ALL, "C");
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    // setlocale changes the whole process, so later tests would otherwise run under the comma
    // locale.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(CommaLocale, DurationAndPercentagesKeepTheDecimalPoint) {
    // 61234 ms is 61.234 s, which prints as 61.2 with a point.
    EXPECT_EQ(FormatDurationLine(61234), "Doba: 61.2 [s]");

    CResultRecord record;
    record.accuracy = 99.5f;
    record.errorRate = 0.5f;
    ResultDialogTexts dialog;
    BuildReportLines(record, GradeThresholds{},
                     {"lekcia.txt", 1, false, false, etCharacter, PasteOrigin::nothing}, dialog);
    EXPECT_EQ(FieldText(record.report.reportLines[4]), "Presnos\x9D:   99.500  percent");
    EXPECT_EQ(FieldText(record.report.reportLines[5]), "Chybovos\x9D:  0.500  percent");
}

} // namespace
} // namespace zapis
