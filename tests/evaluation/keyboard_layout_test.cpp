/*
 * Checks the mapping in both directions between eight-character keyboard layout names and the kl
 * layout indices. It also checks the remembered Slovak letter case, which LayoutIndexFromName
 * updates through its reference argument and LayoutNameFromIndex reads back. Empty, short, unknown
 * and case-differing names all fall back to klCzechQwertz, and out-of-range indices give the Czech
 * QWERTZ name. The second half checks, over all 256 byte values, which bytes each layout treats as
 * capitals. It also checks that IsUpperCaseSlovak and IsUpperCaseCzech agree with the Slovak and
 * Czech sets.
 */
#include "evaluation/keyboard_layout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace zapis {
namespace {

// One row: the name goes in with caseBefore in the case variable, index is the expected result,
// and caseAfter is the variable's expected value afterwards. Only the Slovak names change it, to
// the case of their last letter: '0000041b' turns 'B' into 'b'. Every other row expects the
// variable unchanged.
struct NameCase {
    std::string name;       // test name
    std::string layoutName; // as the system reports it
    char caseBefore;
    int index;
    char caseAfter;
};

class LayoutIndexFromNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(LayoutIndexFromNameTest, GivesIndexAndRemembersSlovakCase) {
    const NameCase& c = GetParam();
    char slovakCase = c.caseBefore;
    // slovakCase is a local passed by name and then checked, so the call must take it by non-const
    // reference and may overwrite it.
    EXPECT_EQ(LayoutIndexFromName(c.layoutName, slovakCase), c.index);
    EXPECT_EQ(slovakCase, c.caseAfter);
}

// Only the first eight characters are matched, so the 'XYZ' tail is ignored. Letter case matters,
// so '0001040a' is not recognised and falls back like '0000040C', an empty name or a
// seven-character one.
const std::vector<NameCase> kNameCases = {
    {"SlovakQwertzUpper", "0000041B", 'b', klSlovakQwertz, 'B'},
    {"SlovakQwertzLower", "0000041b", 'B', klSlovakQwertz, 'b'},
    {"SlovakQwertyUpper", "0001041B", 'b', klSlovakQwerty, 'B'},
    {"SlovakQwertyLower", "0001041b", 'B', klSlovakQwerty, 'b'},
    {"Us", "00000409", 'b', klUs, 'b'},
    {"German", "00000407", 'b', klGerman, 'b'},
    {"CzechQwertz", "00000405", 'b', klCzechQwertz, 'b'},
    {"CzechQwerty", "00010405", 'B', klCzechQwerty, 'B'},
    {"UnknownIsCzechQwertz", "0000040C", 'b', klCzechQwertz, 'b'},
    {"EmptyIsCzechQwertz", "", 'B', klCzechQwertz, 'B'},
    {"ShortNameIsCzechQwertz", "0000041", 'B', klCzechQwertz, 'B'},
    {"OnlyFirstEightCharactersCount", "0000041bXYZ", 'B', klSlovakQwertz, 'b'},
    {"ComparedCaseSensitively", "0001040a", 'B', klCzechQwertz, 'B'},
};

INSTANTIATE_TEST_SUITE_P(Rows, LayoutIndexFromNameTest, ::testing::ValuesIn(kNameCases),
                         [](const auto& info) { return info.param.name; });

struct ActivationCase {
    std::string name;
    int index;
    char slovakCase;
    std::string layoutName;
};

class LayoutNameFromIndexTest : public ::testing::TestWithParam<ActivationCase> {};

TEST_P(LayoutNameFromIndexTest, GivesTheNameToActivate) {
    const ActivationCase& c = GetParam();
    EXPECT_EQ(LayoutNameFromIndex(c.index, c.slovakCase), c.layoutName);
}

// In this direction slovakCase only picks the last letter of the two Slovak names. klNone, 9 and
// -1 all give '00000405', the same name as klCzechQwertz.
const std::vector<ActivationCase> kActivationCases = {
    {"SlovakQwertzUpper", klSlovakQwertz, 'B', "0000041B"},
    {"SlovakQwertzLower", klSlovakQwertz, 'b', "0000041b"},
    {"SlovakQwertyUpper", klSlovakQwerty, 'B', "0001041B"},
    {"SlovakQwertyLower", klSlovakQwerty, 'b', "0001041b"},
    {"Us", klUs, 'b', "00000409"},
    {"German", klGerman, 'b', "00000407"},
    {"NoneIsCzech", klNone, 'b', "00000405"},
    {"CzechQwertz", klCzechQwertz, 'b', "00000405"},
    {"CzechQwerty", klCzechQwerty, 'b', "00010405"},
    {"OutOfRangeIsCzech", 9, 'b', "00000405"},
    {"NegativeIsCzech", -1, 'B', "00000405"},
};

INSTANTIATE_TEST_SUITE_P(Rows, LayoutNameFromIndexTest, ::testing::ValuesIn(kActivationCases),
                         [](const auto& info) { return info.param.name; });

// Round trip: a lowercase Slovak name sets the case to 'b'. Recognising a US name afterwards
// leaves it alone, and the remembered lowercase is then applied to the Slovak QWERTY name as well.
TEST(LayoutName, LowerCaseSlovakNameSurvivesRecognitionAndActivation) {
    char slovakCase = kSlovakCaseUpper;
    const int index = LayoutIndexFromName("0000041b", slovakCase);
    EXPECT_EQ(LayoutNameFromIndex(index, slovakCase), "0000041b");
    EXPECT_EQ(LayoutIndexFromName("00000409", slovakCase), klUs);
    EXPECT_EQ(LayoutNameFromIndex(klSlovakQwerty, slovakCase), "0001041b");
}

std::set<int> AsciiCapitals() {
    std::set<int> set;
    for (int c = 'A'; c <= 'Z'; ++c) {
        set.insert(c);
    }
    return set;
}

// Takes the set by value, so each call extends its own copy and AsciiCapitals() results are never
// shared between rows.
std::set<int> With(std::set<int> set, std::initializer_list<int> more) {
    set.insert(more);
    return set;
}

struct CapitalCase {
    std::string name;
    int layout;
    std::set<int> capitals;
};

class CapitalSetTest : public ::testing::TestWithParam<CapitalCase> {};

// Every byte value is checked, so a missing capital and an extra one both fail. count() on a
// std::set is 0 or 1.
TEST_P(CapitalSetTest, HoldsExactlyTheLayoutsCapitals) {
    const CapitalCase& c = GetParam();
    for (int byte = 0; byte < 256; ++byte) {
        EXPECT_EQ(IsCapitalOnLayout(static_cast<unsigned char>(byte), c.layout), c.capitals.count(byte) == 1)
            << "byte 0x" << std::hex << byte;
    }
}

// Both Slovak layouts share this set and both Czech layouts share the next one. Each is the 26
// ASCII capitals plus the listed bytes.
const std::set<int> kSlovakCapitals = With(AsciiCapitals(), {0x8D, 0xCC, 0xC8, 0x8E, 0x8A, 0xD8, 0xBC, 0xCF,
                                                             0xD2, 0xC9, 0xDA, 0xCD, 0xD3, 0xC1, 0xDD});
const std::set<int> kCzechCapitals = With(AsciiCapitals(), {0xCC, 0x8A, 0xC8, 0xD8, 0x8E, 0xDD, 0xC1, 0xCD,
                                                            0xC9, 0xD9, 0xDA, 0xD3, 0xCF, 0x8D, 0xD2});

// klUs gets only A to Z, while klNone and the out-of-range index 7 have no capitals at all.
const std::vector<CapitalCase> kCapitalCases = {
    {"SlovakQwertz", klSlovakQwertz, kSlovakCapitals},
    {"SlovakQwerty", klSlovakQwerty, kSlovakCapitals},
    {"Us", klUs, AsciiCapitals()},
    {"German", klGerman, With(AsciiCapitals(), {0xC4, 0xD6, 0xDC})},
    {"None", klNone, {}},
    {"CzechQwertz", klCzechQwertz, kCzechCapitals},
    {"CzechQwerty", klCzechQwerty, kCzechCapitals},
    {"OutOfRange", 7, {}},
};

INSTANTIATE_TEST_SUITE_P(Rows, CapitalSetTest, ::testing::ValuesIn(kCapitalCases),
                         [](const auto& info) { return info.param.name; });

// The layout-free predicates must give the same answer as IsCapitalOnLayout does for the Slovak
// and Czech sets, over all 256 bytes.
TEST(CapitalSets, SlovakAndCzechFunctionsMatchTheirLayouts) {
    for (int byte = 0; byte < 256; ++byte) {
        const auto c = static_cast<unsigned char>(byte);
        EXPECT_EQ(IsUpperCaseSlovak(c), kSlovakCapitals.count(byte) == 1) << byte;
        EXPECT_EQ(IsUpperCaseCzech(c), kCzechCapitals.count(byte) == 1) << byte;
    }
}

} // namespace
} // namespace zapis
