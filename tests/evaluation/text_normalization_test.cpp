/*
 * Each source text goes through TrimTextEnd and then NormalizeText, and the result is compared
 * with the expected bytes; two plain tests check TrimTextEnd alone. The cases fix which bytes are
 * dropped, which are rewritten and which are kept. A CR LF pair or a lone CR becomes one line-end
 * byte, a tab survives only right after a line end as a single leading-tab byte, and other tabs,
 * lone LF and the listed control bytes vanish.
 */
#include "evaluation/text_normalization.h"

#include <gtest/gtest.h>

namespace zapis {
namespace {

struct NormalizationCase {
    const char* name;
    std::string source;
    std::string expected; // after TrimTextEnd, then NormalizeText
};

class Normalization : public ::testing::TestWithParam<NormalizationCase> {};

TEST_P(Normalization, TrimsThenNormalizes) {
    std::string text = GetParam().source;
    // Trimming runs first, so a byte that normalization would later turn into a blank is not
    // trimmed: "x\xA0" ends as "x ".
    TrimTextEnd(text);
    NormalizeText(text);
    EXPECT_EQ(text, GetParam().expected);
}

using namespace std::string_literals;

// Hex escapes followed by a letter that is also a hex digit are split into two literals, since
// "\xBBB" would read as one escape. The "s" suffix on "a\0b"s keeps the embedded zero byte, which
// a plain char literal would end at.
INSTANTIATE_TEST_SUITE_P(
    Cases, Normalization,
    ::testing::Values(NormalizationCase{"crlf_then_tab_is_line_end_and_leading_tab", "A\r\n\tB",
                                        "A\xB6\xBB"
                                        "B"},
                      NormalizationCase{"two_leading_tabs_keep_one", "\t\tx", "\xBBx"},
                      NormalizationCase{"inner_tab_dropped", "a\tb", "ab"},
                      NormalizationCase{"line_feed_alone_dropped", "a\nb", "ab"},
                      NormalizationCase{"tab_after_blank_dropped", "a\r \tb", "a\xB6 b"},
                      NormalizationCase{"typographic_quotes_and_dash", "\x84x\x93\x94\x96", "\"x\"\"-"},
                      NormalizationCase{"trailing_line_end_and_blanks_trimmed", "x\r\n  ", "x"},
                      NormalizationCase{"no_break_space_survives_trim_as_blank", "x\xA0", "x "},
                      NormalizationCase{"degree_sign_becomes_blank",
                                        "5\xB0"
                                        "C",
                                        "5 C"},
                      NormalizationCase{"only_blanks_and_line_ends_kept", "  \r\n \r\n", "  \xB6 \xB6"},
                      NormalizationCase{"empty_stays_empty", "", ""},
                      NormalizationCase{"pilcrow_acts_as_line_end", "a\xB6\tb",
                                        "a\xB6\xBB"
                                        "b"},
                      NormalizationCase{"empty_lines_survive", "a\r\r\nb",
                                        "a\xB6\xB6"
                                        "b"},
                      NormalizationCase{"control_bytes_dropped",
                                        "a\x01\x1F\x7F"
                                        "b",
                                        "a\x7F"
                                        "b"},
                      NormalizationCase{"zero_byte_dropped", "a\0b"s, "ab"},
                      NormalizationCase{"existing_guillemet_kept",
                                        "\xBB"
                                        "a",
                                        "\xBB"
                                        "a"},
                      NormalizationCase{"trailing_c_caron_survives", "kon\xE8", "kon\xE8"},
                      NormalizationCase{"z_caron_is_not_a_control_byte", "\x9E\x8E", "\x9E\x8E"}),
    [](const auto& info) { return std::string(info.param.name); });

// A text made only of bytes that would be trimmed is left whole rather than emptied.
TEST(TrimTextEnd, LeavesATextOfTrimmedBytesAlone) {
    std::string text = " \r\n\xB6\t";
    TrimTextEnd(text);
    EXPECT_EQ(text, " \r\n\xB6\t");
}

// The "s" literal keeps the \x00; the blank, line-end byte, CR, LF and zero byte after "ab" are
// all cut.
TEST(TrimTextEnd, CutsDirectlyAfterTheLastOtherByte) {
    std::string text = "ab \xB6\r\n\x00 "s;
    TrimTextEnd(text);
    EXPECT_EQ(text, "ab");
}

} // namespace
} // namespace zapis
