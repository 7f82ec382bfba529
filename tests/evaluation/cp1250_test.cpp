/*
 * Checks the single-byte code page conversion in both directions. Every byte must map to a code
 * point that converts back to the same byte, and a table of chosen bytes must map to fixed
 * characters and back. Characters outside the page must convert to an empty optional.
 */
#include "evaluation/cp1250.h"

#include <gtest/gtest.h>

namespace zapis {
namespace {

TEST(Cp1250, EveryByteSurvivesTheRoundTrip) {
    // All 256 byte values are tried. ASSERT_TRUE returns from the test before *back is read, so an
    // empty optional is never dereferenced.
    for (int byte = 0; byte < 256; ++byte) {
        const char16_t codePoint = Cp1250ToUnicode(static_cast<unsigned char>(byte));
        const auto back = UnicodeToCp1250(codePoint);
        ASSERT_TRUE(back.has_value()) << "byte " << byte;
        EXPECT_EQ(*back, byte);
    }
}

struct KnownByte {
    // Used as the suffix of each instantiated test's name, so it must be a valid test-name
    // identifier.
    const char* name;
    unsigned char byte;
    char16_t codePoint;
};

class Cp1250Known : public ::testing::TestWithParam<KnownByte> {};

TEST_P(Cp1250Known, MapsToItsCodePoint) {
    // The optional returned by UnicodeToCp1250 is compared directly with the expected byte, so an
    // empty result fails too.
    EXPECT_EQ(Cp1250ToUnicode(GetParam().byte), GetParam().codePoint);
    EXPECT_EQ(UnicodeToCp1250(GetParam().codePoint), GetParam().byte);
}

// The two undefined rows expect the code point with the same value as the byte, so bytes without a
// letter still round-trip.
INSTANTIATE_TEST_SUITE_P(
    Letters, Cp1250Known,
    ::testing::Values(KnownByte{"c_caron", 0xE8, u'č'}, KnownByte{"z_caron", 0x9E, u'ž'},
                      KnownByte{"S_caron", 0x8A, u'Š'}, KnownByte{"l_caron", 0xBE, u'ľ'},
                      KnownByte{"o_circumflex", 0xF4, u'ô'}, KnownByte{"pilcrow", 0xB6, u'¶'},
                      KnownByte{"not_sign", 0xAC, u'¬'}, KnownByte{"division", 0xF7, u'÷'},
                      KnownByte{"ellipsis", 0x85, u'…'}, KnownByte{"euro", 0x80, u'€'},
                      KnownByte{"undefined_81", 0x81, u'\u0081'}, KnownByte{"undefined_98", 0x98, u'\u0098'}),
    [](const auto& info) { return info.param.name; });

TEST(Cp1250, CharactersOutsideTheCodePageHaveNoByte) {
    // Three kinds of misses: a Latin letter from another page, a CJK ideograph, and a character
    // beyond 16 bits written as a 32-bit literal.
    EXPECT_FALSE(UnicodeToCp1250(U'ñ').has_value());
    EXPECT_FALSE(UnicodeToCp1250(U'\u4E2D').has_value());
    EXPECT_FALSE(UnicodeToCp1250(U'\U0001F600').has_value());
}

} // namespace
} // namespace zapis
