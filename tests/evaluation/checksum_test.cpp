/*
 * Checks that CZAPISChecksum yields the well-known MD5 hex digests for fixed texts, for lengths
 * around the 64-byte block and for bytes above 0x7F, and that feeding the same bytes in pieces of
 * any size, empty ones included, gives the same digest. Digest is the one-shot path, one Update
 * then FinalHex, and it is the reference the piece tests compare against. The signature tests
 * check that a signature line is "Podpis: " followed by the digest and is kSignatureLineLength
 * long. They also check that AppendSignatureLine puts a CR LF and the margin blanks before that
 * line, and that the digest covers all of those bytes.
 */
#include "evaluation/checksum.h"
#include "evaluation/signature_line.h"

#include "support/readable_bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Repeats a to z, so length 28 gives the alphabet then "ab"; the inputs differ only in length.
std::string Letters(std::size_t length) {
    std::string text;
    for (std::size_t k = 0; k < length; ++k) {
        text.push_back(static_cast<char>('a' + k % 26));
    }
    return text;
}

std::string Digest(const std::string& text) {
    CZAPISChecksum digest;
    digest.Update(text);
    return digest.FinalHex();
}

// The name becomes the test name suffix through the lambdas below, so it may hold only letters,
// digits and underscores.
struct DigestCase {
    const char* name;
    std::string input;
    const char* hex;
};

class Md5Digest : public ::testing::TestWithParam<DigestCase> {};

TEST_P(Md5Digest, MatchesTheKnownValue) {
    EXPECT_EQ(Digest(GetParam().input), GetParam().hex);
}

INSTANTIATE_TEST_SUITE_P(
    Rfc1321Suite, Md5Digest,
    ::testing::Values(
        DigestCase{"empty", "", "d41d8cd98f00b204e9800998ecf8427e"},
        DigestCase{"a", "a", "0cc175b9c0f1b6a831c399e269772661"},
        DigestCase{"abc", "abc", "900150983cd24fb0d6963f7d28e17f72"},
        DigestCase{"message_digest", "message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        DigestCase{"alphabet", "abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        DigestCase{"alphanumeric", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
                   "d174ab98d277d9f5a5611c2c9f419d9f"},
        DigestCase{"eighty_digits",
                   "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
                   "57edf4a22be3c955ac49da2e2107b67a"}),
    [](const auto& info) { return std::string(info.param.name); });

// Lengths around the padding boundary: 55 bytes still take the length in the
// same block, 56 to 63 need a second block, 64 fills one exactly.
INSTANTIATE_TEST_SUITE_P(
    BlockEdges, Md5Digest,
    ::testing::Values(DigestCase{"len55", Letters(55), "0d7ae056b2f015cd7dc67494efd658f1"},
                      DigestCase{"len56", Letters(56), "31fcfb5165169eb55898e7e4cf34d19a"},
                      DigestCase{"len63", Letters(63), "1b30c0670c15e7da3c2ba7bce77ebe99"},
                      DigestCase{"len64", Letters(64), "a2eaf6295c32adc403865fd96a2f182b"},
                      DigestCase{"len65", Letters(65), "eba2cce0ca8df47e62414a736b3105a2"},
                      DigestCase{"len128", Letters(128), "3e8c1ccbd71838ef3df4b72e57fb9bf6"},
                      DigestCase{"len1000", Letters(1000), "303fb697b589019cb3edba04b794e575"}),
    [](const auto& info) { return std::string(info.param.name); });

// Bytes above 0x7F are hashed as they are, with no conversion.
INSTANTIATE_TEST_SUITE_P(
    HighBytes, Md5Digest,
    ::testing::Values(DigestCase{"raw_high_bytes", std::string("\xC8\x9D\xE1\xFA\x80\xFF\xB6\x85"),
                                 "11f34523f2474fb57de8ef82cbcef2d3"},
                      DigestCase{"windows_1250_sentence",
                                 zapis::testing::Bytes("Žluťoučký kůň úpěl ďábelské ódy"),
                                 "e769875e4385bcf28ab84993337dc3a5"}),
    [](const auto& info) { return std::string(info.param.name); });

struct PieceCase {
    const char* name;
    std::size_t length;
    std::size_t piece;
};

class Md5Pieces : public ::testing::TestWithParam<PieceCase> {};

// substr clamps the last piece, so 1000 bytes in pieces of 7 end with 1000 − 142 × 7 = 6; sizes 63
// to 65 make pieces straddle the 64-byte block edge.
TEST_P(Md5Pieces, FeedingInPiecesGivesTheSameDigest) {
    const std::string text = Letters(GetParam().length);
    CZAPISChecksum digest;
    for (std::size_t at = 0; at < text.size(); at += GetParam().piece) {
        digest.Update(std::string_view(text).substr(at, GetParam().piece));
    }
    EXPECT_EQ(digest.FinalHex(), Digest(text));
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, Md5Pieces,
    ::testing::Values(PieceCase{"bytes_one_by_one", 130, 1}, PieceCase{"pieces_of_7", 1000, 7},
                      PieceCase{"pieces_of_63", 1000, 63}, PieceCase{"pieces_of_64", 1000, 64},
                      PieceCase{"pieces_of_65", 1000, 65}, PieceCase{"pieces_of_100", 1000, 100}),
    [](const auto& info) { return std::string(info.param.name); });

// Empty updates leave the state alone, so "ab" then "c" gives the digest of "abc".
TEST(Md5Pieces, EmptyPiecesChangeNothing) {
    CZAPISChecksum digest;
    digest.Update("");
    digest.Update("ab");
    digest.Update("");
    digest.Update("c");
    EXPECT_EQ(digest.FinalHex(), "900150983cd24fb0d6963f7d28e17f72");
}

// The ASSERT on size ends the test before substr could read a short line.
TEST(SignatureLine, IsThePrefixAndTheDigestOfTheText) {
    EXPECT_EQ(CZAPISChecksum::MakeSignatureLine(""), "Podpis: d41d8cd98f00b204e9800998ecf8427e");
    const std::string line = CZAPISChecksum::MakeSignatureLine(Letters(500));
    ASSERT_EQ(line.size(), zapis::kSignatureLineLength);
    EXPECT_EQ(line.substr(0, 8), "Podpis: ");
    EXPECT_EQ(line.substr(8), Digest(Letters(500)));
}

TEST(SignatureLine, IsAppendedAfterALineBreakAndTheMargin) {
    std::string text = "abc";
    zapis::AppendSignatureLine(text, 2);
    // The digest covers "abc", CR LF and the two margin blanks.
    EXPECT_EQ(text, "abc\r\n  Podpis: ef17feecb9aa2fa13bf129d469065768");
}

// With margin 0 the digest covers only "abc\r\n", the bytes before the prefix.
TEST(SignatureLine, WithoutMarginStartsTheLastLine) {
    std::string text = "abc";
    zapis::AppendSignatureLine(text, 0);
    EXPECT_EQ(text, "abc\r\n" + CZAPISChecksum::MakeSignatureLine("abc\r\n"));
}

// Flips the lowest bit of each covered byte in turn, CR LF and margin blanks included; each change
// must give another line, and the message names the byte.
TEST(SignatureLine, ChangingAnyByteBeforeThePrefixChangesTheDigest) {
    const std::string body = zapis::testing::Bytes("Etalón: text.txt\r\nPočet chýb:  1 (1)\r\n");
    std::string signedText = body;
    zapis::AppendSignatureLine(signedText, 3);
    // The signature line is the last kSignatureLineLength bytes, so its start is counted back from
    // the end.
    const std::size_t prefixAt = signedText.size() - zapis::kSignatureLineLength;
    ASSERT_EQ(signedText.substr(prefixAt, 8), "Podpis: ");
    const std::string covered = signedText.substr(0, prefixAt); // margin blanks included
    const std::string original = CZAPISChecksum::MakeSignatureLine(covered);
    ASSERT_EQ(original, signedText.substr(prefixAt));
    for (std::size_t at = 0; at < covered.size(); ++at) {
        std::string changed = covered;
        changed[at] = static_cast<char>(changed[at] ^ 0x01);
        EXPECT_NE(CZAPISChecksum::MakeSignatureLine(changed), original) << "byte " << at;
    }
}

} // namespace
