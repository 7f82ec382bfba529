// File names as bytes: every name the file system lists comes back to the
// same bytes, whether it is UTF-8 or not, and is shown with U+FFFD for the
// bytes that are not.
#include "platform/native_path.h"
#include "platform/regular_file.h"
#include "platform/shell_opener.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace zapis {
namespace {

struct NameCase {
    const char* name;
    QByteArray bytes;
    QString shown;
};

class NativePathTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(NativePathTest, NameComesBackToItsBytes) {
    const NameCase& row = GetParam();
    const QString path = PathFromNative(row.bytes);
    EXPECT_EQ(NativePath(path), row.bytes);
    EXPECT_EQ(ShownPath(path), row.shown);
    EXPECT_EQ(ShownPath(path), QString::fromUtf8(row.bytes)); // as Qt shows any name
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Names, NativePathTest, ::testing::Values(
    NameCase{"Ascii", "/srv/Texty/a.txt", QStringLiteral("/srv/Texty/a.txt")},
    NameCase{"Utf8", "/srv/Cvi\xC4\x8D" "enia/Dikt\xC3\xA1t.txt", QStringLiteral("/srv/Cvičenia/Diktát.txt")},
    NameCase{"Windows1250", "Dikt\xE1t.txt", QStringLiteral("Dikt\uFFFDt.txt")},
    NameCase{"FolderAndFile", "sub\xFF/\xC8\x61j.txt", QStringLiteral("sub\uFFFD/\uFFFD\x61j.txt")},
    NameCase{"CutSequence", "a\xC3", QStringLiteral("a\uFFFD")},
    NameCase{"Overlong", "\xC0\xAF", QStringLiteral("\uFFFD\uFFFD")},
    NameCase{"EncodedSurrogate", "\xED\xB3\xA1", QStringLiteral("\uFFFD\uFFFD\uFFFD")},
    NameCase{"BeyondUnicode", "\xF4\x90\x80\x80", QStringLiteral("\uFFFD\uFFFD\uFFFD\uFFFD")},
    // A character whose low surrogate lies among the kept bytes' stays one character.
    NameCase{"SurrogatePair", "\xF0\x90\x82\x80\xE1", QString::fromUtf8("\xF0\x90\x82\x80") + QChar(0xFFFD)},
    NameCase{"Empty", "", QString()}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(NativePath, TextFromElsewhereIsUtf8) {
    const QString typed = QStringLiteral("/home/žiak/Výsledky/Ján_vtx.pdf");
    EXPECT_EQ(NativePath(typed), typed.toUtf8());
    EXPECT_EQ(PathFromNative(typed.toUtf8()), typed);
}

TEST(NativePath, FileNamedInOtherBytesOpensByItsPath) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray bytes = QFile::encodeName(dir.path()) + "/Dikt\xE1t.txt";
    const int fd = ::open(bytes.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "abc", 3), 3);
    ::close(fd);

    QFile file;
    ASSERT_TRUE(OpenRegularFile(file, PathFromNative(bytes)));
    EXPECT_EQ(file.readAll(), QByteArray("abc"));
}

// The desktop gets the URL of the very bytes of the name.
TEST(NativePath, FileUrlKeepsTheBytes) {
    EXPECT_EQ(LocalFileUrl(PathFromNative("/srv/sub\xFF/Dikt\xE1t v1.pdf")).toEncoded(),
              QByteArray("file:///srv/sub%FF/Dikt%E1t%20v1.pdf"));
    EXPECT_EQ(LocalFileUrl(QStringLiteral("/srv/Výsledky/a b.pdf")),
              QUrl::fromLocalFile(QStringLiteral("/srv/Výsledky/a b.pdf")));
}

} // namespace
} // namespace zapis
