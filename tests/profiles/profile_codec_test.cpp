// The profile record's bytes: the default record, a round trip, the prefix
// forms of the face name, files that end early and lengths that ask too much.

#include "profiles/profile_codec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using zapis::DecodeProfile;
using zapis::EncodeProfile;
using zapis::ProfileDecodeError;
using zapis::StudentProfile;
using Bytes = std::vector<std::uint8_t>;

// Spaces are skipped and the remaining digits are read in pairs, so "FF 0500" gives 0xFF, 0x05,
// 0x00. Because the loop needs a whole pair, a lone last digit is dropped. std::stoi throws on a
// character that is not a hex digit.
Bytes FromHex(const std::string& hex) {
    Bytes bytes;
    std::string digits;
    for (const char c : hex) {
        if (c != ' ') {
            digits.push_back(c);
        }
    }
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

void Append(Bytes& bytes, const Bytes& more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}

// Only the characters are copied, with no length prefix and no terminator, so the caller must
// write the face name's length byte before calling this.
void AppendText(Bytes& bytes, const std::string& text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// The record up to its face name (bytes 0 to 487) of the default profile.
Bytes DefaultHead() {
    // Keeping only the first 488 bytes lets a test append its own length prefix and characters
    // after an otherwise default record.
    const Bytes encoded = EncodeProfile(StudentProfile{});
    return Bytes(encoded.begin(), encoded.begin() + 488);
}

TEST(ProfileCodec, DefaultRecordIsTheGoldenBytes) {
    Bytes golden =
        FromHex("20000000 00000000 34000000 02000000 00000000 01000000 00000000" // format, evaluation
                "00007041 0000F041 00004842 0000A042"                            // 15, 30, 50, 80
                "A0000000 96000000 87000000 78000000"                            // 160, 150, 135, 120
                "DA800000 00000000 01000000 01000000 00000000"                   // look, view switches
                "01000000 01000000 01000000 00000000");                          // frame switches
    // Ninety-one zeroed four-byte fields come between the frame switches and the font record.
    golden.resize(golden.size() + 91 * 4, 0);
    Append(golden, FromHex("14000000 00000000 00000000 00000000 BC020000 00 00 00 EE 04 00 02 31"));
    // 0x0B is the one-byte length of the 11 characters of "Courier New" that follow.
    Append(golden, FromHex("0B"));
    AppendText(golden, "Courier New");

    const Bytes encoded = EncodeProfile(StudentProfile{});
    // 500 bytes is the 488-byte head, one length byte and 11 characters.
    ASSERT_EQ(encoded.size(), 500u);
    EXPECT_EQ(encoded, golden);
}

// Every field is given a value other than its default, so a field that is skipped or swapped by
// the encoder or the decoder shows up as a mismatch.
TEST(ProfileCodec, EveryFieldSurvivesARoundTrip) {
    StudentProfile profile;
    profile.profileHead = -7;
    profile.lineLengthMode = 1;
    profile.maxLineChars = 300;
    profile.leftMargin = 20;
    profile.rightMargin = 5;
    profile.evaluationOn = 0;
    profile.evalType = 2;
    profile.errorLimits = {0.5f, 1.25f, 999.75f, 1000.0f};
    profile.speedLimits = {999, 500, 101, 100};
    profile.look = 32989;
    profile.showHeader = 1;
    profile.etalonSync = 0;
    profile.signature = 0;
    profile.showUntyped = 1;
    profile.showProgress = 0;
    profile.showTextsPane = 0;
    profile.showEtalonPane = 0;
    profile.showArchivePane = 1;
    profile.font.height = -27;
    profile.font.width = 9;
    profile.font.escapement = 900;
    profile.font.orientation = -900;
    profile.font.weight = 400;
    profile.font.italic = 1;
    profile.font.underline = 1;
    profile.font.strikeOut = 1;
    profile.font.charSet = 0;
    profile.font.outPrecision = 3;
    profile.font.clipPrecision = 2;
    profile.font.quality = 5;
    profile.font.pitchAndFamily = 0x22;
    profile.font.faceName = "P\xEDsmo \x9Akoly"; // "Písmo školy"

    const Bytes encoded = EncodeProfile(profile);
    // The name has 11 single bytes (0xED and 0x9A are kept as they are), so a one-byte prefix is
    // enough: 488 + 1 + 11.
    EXPECT_EQ(encoded.size(), 488u + 1 + profile.font.faceName.size());
    const auto decoded = DecodeProfile(encoded);
    ASSERT_TRUE(decoded.IsWhole());
    EXPECT_EQ(decoded.error, ProfileDecodeError::None);
    // offset is how far the decoder read; it must reach the end of what it was given.
    EXPECT_EQ(decoded.offset, encoded.size());
    EXPECT_EQ(*decoded.profile, profile);
}

TEST(ProfileCodec, AFaceNameIsWrittenAsTheFontRecordHoldsIt) {
    StudentProfile profile;
    // A 40-character name is cut to 31 when written: the record is 488 + 1 + 31 = 520 bytes, and
    // the prefix byte at offset 488 reads 31.
    profile.font.faceName = std::string(40, 'x');
    Bytes encoded = EncodeProfile(profile);
    EXPECT_EQ(encoded.size(), 488u + 1 + 31);
    EXPECT_EQ(encoded[488], 31);

    // The embedded zero ends the name, so only "Ari" is written and read back.
    profile.font.faceName = std::string("Ari\0al", 6);
    encoded = EncodeProfile(profile);
    EXPECT_EQ(encoded.size(), 488u + 1 + 3);
    EXPECT_EQ(DecodeProfile(encoded).profile->font.faceName, "Ari");
}

// Extra bytes after the record are left unread: offset stays at 500, and the face name is not
// extended into the trailing text.
TEST(ProfileCodec, BytesAfterTheRecordAreNotRead) {
    Bytes bytes = EncodeProfile(StudentProfile{});
    AppendText(bytes, "Liberation Mono trailing");
    const auto decoded = DecodeProfile(bytes);
    ASSERT_TRUE(decoded.IsWhole());
    EXPECT_EQ(decoded.offset, 500u);
    EXPECT_EQ(decoded.profile->font.faceName, "Courier New");
}

struct PrefixCase {
    const char* name;
    // The length prefix in hex, in whichever form the row tests.
    std::string prefixHex;
    Bytes characters;
    std::string faceName; // Windows-1250
};

// Each UTF-16 code unit is written low byte first. A character outside the BMP stays as two
// surrogate units, which is what the surrogate rows rely on.
Bytes Utf16(std::u16string_view text) {
    Bytes bytes;
    for (const char16_t unit : text) {
        bytes.push_back(static_cast<std::uint8_t>(unit));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}

Bytes Narrow(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

class FaceNamePrefix : public ::testing::TestWithParam<PrefixCase> {};

// offset must equal the full input even when the name is cut to 31 or ended early by a zero, so
// every counted character is consumed either way.
TEST_P(FaceNamePrefix, IsReadInEveryForm) {
    Bytes bytes = DefaultHead();
    Append(bytes, FromHex(GetParam().prefixHex));
    Append(bytes, GetParam().characters);
    const auto decoded = DecodeProfile(bytes);
    ASSERT_TRUE(decoded.IsWhole());
    EXPECT_EQ(decoded.offset, bytes.size());
    EXPECT_EQ(decoded.profile->font.faceName, GetParam().faceName);
}

const Bytes kArial = Narrow("Arial");

// Counts are little-endian ("0500" is 5 for "Arial"). FF switches to a wider count and FF FEFF
// marks UTF-16 characters. Names longer than 31 are cut, and characters that Windows-1250 cannot
// hold, surrogate pairs and lone surrogates each become '?'.
INSTANTIATE_TEST_SUITE_P(
    Forms, FaceNamePrefix,
    ::testing::Values(
        PrefixCase{"Byte", "05", kArial, "Arial"}, PrefixCase{"Empty", "00", {}, ""},
        PrefixCase{"Byte254", "FE", Bytes(254, 'a'), std::string(31, 'a')},
        PrefixCase{"Word", "FF 0500", kArial, "Arial"},
        PrefixCase{"WordFFFD", "FF FDFF", Bytes(0xFFFD, 'b'), std::string(31, 'b')},
        PrefixCase{"DoubleWord", "FF FFFF 05000000", kArial, "Arial"},
        PrefixCase{"QuadWord", "FF FFFF FFFFFFFF 0500000000000000", kArial, "Arial"},
        PrefixCase{"UnicodeByte", "FF FEFF 05", Utf16(u"Arial"), "Arial"},
        PrefixCase{"UnicodeWord", "FF FEFF FF 0500", Utf16(u"Arial"), "Arial"},
        PrefixCase{"UnicodeWordFFFE", "FF FEFF FF FEFF", Utf16(std::u16string(0xFFFE, u'c')),
                   std::string(31, 'c')},
        PrefixCase{"UnicodeDoubleWord", "FF FEFF FF FFFF 05000000", Utf16(u"Arial"), "Arial"},
        PrefixCase{"UnicodeQuadWord", "FF FEFF FF FFFF FFFFFFFF 0500000000000000", Utf16(u"Arial"), "Arial"},
        PrefixCase{"UnicodeSlovak", "FF FEFF 0B", Utf16(u"Písmo školy"), "P\xEDsmo \x9Akoly"},
        PrefixCase{"UnicodeOutsideTheCodePage", "FF FEFF 03", Utf16(u"a\u4E2Db"), "a?b"},
        PrefixCase{"UnicodeSurrogatePair", "FF FEFF 04", Utf16(u"a\U0001F600b"), "a?b"},
        PrefixCase{"UnicodeLoneSurrogate", "FF FEFF 03",
                   Utf16(u"a\xD800"
                         u"b"),
                   "a?b"},
        PrefixCase{"UnicodeCutTo31", "FF FEFF 28", Utf16(std::u16string(40, u'\u010D')),
                   std::string(31, '\xE8')},
        PrefixCase{"ZeroByteEndsTheName", "07", Narrow(std::string_view("Ari\0al!", 7)), "Ari"},
        PrefixCase{"UnicodeZeroEndsTheName", "FF FEFF 03", Utf16(std::u16string_view(u"a\0b", 3)), "a"}),
    [](const auto& info) { return std::string(info.param.name); });

// Truncating a record anywhere before its end gives the end-of-file failure
// and no record, whatever form its face name has.
struct WholeRecord {
    // Used as the gtest parameter name.
    const char* name;
    Bytes bytes;
};

class Truncation : public ::testing::TestWithParam<WholeRecord> {};

// Every length from 0 up to one byte short is tried, so each cut falls somewhere inside the head,
// the prefix or the characters.
TEST_P(Truncation, AtEveryOffsetIsTheEndOfTheFile) {
    const Bytes& whole = GetParam().bytes;
    ASSERT_TRUE(DecodeProfile(whole).IsWhole());
    for (std::size_t size = 0; size < whole.size(); ++size) {
        const auto decoded = DecodeProfile(std::span(whole).first(size));
        EXPECT_FALSE(decoded.IsWhole()) << "size " << size;
        EXPECT_FALSE(decoded.profile.has_value()) << "size " << size;
        EXPECT_EQ(decoded.error, ProfileDecodeError::EndOfFile) << "size " << size;
        // The decoder may stop early, but it must never report reading past the bytes it was
        // given.
        EXPECT_LE(decoded.offset, size) << "size " << size;
    }
}

Bytes WithFaceName(const std::string& prefixHex, const Bytes& characters) {
    Bytes bytes = DefaultHead();
    Append(bytes, FromHex(prefixHex));
    Append(bytes, characters);
    return bytes;
}

// The two quad-word records have the longest prefixes, so cuts also land inside every step of the
// escaped count.
INSTANTIATE_TEST_SUITE_P(
    Records, Truncation,
    ::testing::Values(WholeRecord{"Default", EncodeProfile(StudentProfile{})},
                      WholeRecord{"QuadWord", WithFaceName("FF FFFF FFFFFFFF 0500000000000000", kArial)},
                      WholeRecord{"UnicodeQuadWord", WithFaceName("FF FEFF FF FFFF FFFFFFFF 0500000000000000",
                                                                  Utf16(u"Arial"))}),
    [](const auto& info) { return std::string(info.param.name); });

struct OverLongCase {
    const char* name;
    std::string prefixHex;
    Bytes characters;
};

class OverLongLength : public ::testing::TestWithParam<OverLongCase> {};

// Each count asks for more bytes than follow it; the decoder must answer EndOfFile rather than
// return a profile.
TEST_P(OverLongLength, IsTheEndOfTheFile) {
    const auto decoded = DecodeProfile(WithFaceName(GetParam().prefixHex, GetParam().characters));
    EXPECT_FALSE(decoded.IsWhole());
    EXPECT_EQ(decoded.error, ProfileDecodeError::EndOfFile);
}

// ByteOneMore counts 6 for 5 characters. UnicodeCountedInBytes counts 0x0A characters, which need
// 20 bytes, but only 10 follow. UnicodeHalfACharacterShort needs 6 bytes and has 5. The top-bit
// quad word, doubled for UTF-16, would wrap to 0 in 64 bits, yet must still be too long.
INSTANTIATE_TEST_SUITE_P(
    Lengths, OverLongLength,
    ::testing::Values(
        OverLongCase{"ByteOneMore", "06", kArial}, OverLongCase{"Byte254", "FE", kArial},
        OverLongCase{"Word", "FF FDFF", kArial}, OverLongCase{"DoubleWord", "FF FFFF FEFFFFFF", kArial},
        OverLongCase{"QuadWordAllOnes", "FF FFFF FFFFFFFF FFFFFFFFFFFFFFFF", kArial},
        OverLongCase{"QuadWordTopBit", "FF FFFF FFFFFFFF 0000000000000080", kArial},
        OverLongCase{"UnicodeHalfACharacterShort", "FF FEFF 03", Narrow(std::string_view("a\0b\0c", 5))},
        OverLongCase{"UnicodeCountedInBytes", "FF FEFF 0A", Utf16(u"Arial")},
        OverLongCase{"UnicodeQuadWordWrapsWhenDoubled", "FF FEFF FF FFFF FFFFFFFF 0000000000000080",
                     Utf16(u"Arial")},
        OverLongCase{"UnicodeQuadWordAllOnes", "FF FEFF FF FFFF FFFFFFFF FFFFFFFFFFFFFFFF", Utf16(u"Arial")}),
    [](const auto& info) { return std::string(info.param.name); });

// The codec stores values without any range check, so extreme integers, NaN and infinity come back
// unchanged. NaN is checked with isnan because it never compares equal.
TEST(ProfileCodec, ValuesAreDecodedExactlyAsStored) {
    StudentProfile odd;
    odd.maxLineChars = std::numeric_limits<std::int32_t>::min();
    odd.errorLimits[0] = std::numeric_limits<float>::quiet_NaN();
    odd.errorLimits[1] = -std::numeric_limits<float>::infinity();
    odd.font.height = std::numeric_limits<std::int32_t>::max();
    const auto decoded = DecodeProfile(EncodeProfile(odd));
    ASSERT_TRUE(decoded.IsWhole());
    EXPECT_EQ(decoded.profile->maxLineChars, std::numeric_limits<std::int32_t>::min());
    EXPECT_TRUE(std::isnan(decoded.profile->errorLimits[0]));
    EXPECT_EQ(decoded.profile->errorLimits[1], -std::numeric_limits<float>::infinity());
    EXPECT_EQ(decoded.profile->font.height, std::numeric_limits<std::int32_t>::max());
}

} // namespace
