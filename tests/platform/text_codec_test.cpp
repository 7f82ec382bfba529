/*
 * Checks that FromWindows1250 and ToWindows1250 convert between that encoding's bytes and QString:
 * all 256 byte values survive a round trip, Slovak letters map to their expected bytes, and
 * characters with no byte become '?' or the replacement given.
 */
#include "platform/text_codec.h"

#include <gtest/gtest.h>

namespace zapis {
namespace {

TEST(TextCodec, AllBytesRoundTripThroughUnicode) {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) {
        bytes.push_back(static_cast<char>(byte));
    }
    EXPECT_EQ(ToWindows1250(FromWindows1250(bytes)), bytes);
}

TEST(TextCodec, SlovakTextBecomesWindows1250) {
    EXPECT_EQ(ToWindows1250(QStringLiteral("Žltý kôň")), std::string("\x8Elt\xFD k\xF4\xF2"));
    EXPECT_EQ(FromWindows1250("\x8Elt\xFD k\xF4\xF2"), QStringLiteral("Žltý kôň"));
}

TEST(TextCodec, UnknownCharactersBecomeTheReplacement) {
    EXPECT_EQ(ToWindows1250(QStringLiteral("a\u4E2Db")), "a?b");
    EXPECT_EQ(ToWindows1250(QString::fromUcs4(U"x\U0001F600y"), '_'), "x_y");
}

} // namespace
} // namespace zapis
