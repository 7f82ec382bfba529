// The new file beside an old one: a hidden name of its own, made only where
// nothing was, and every byte written where it belongs.
#include "platform/replacement_file.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace zapis {
namespace {

namespace fs = std::filesystem;

using testing::TemporaryFolder;

// Reads the whole file in binary so that zero bytes survive; a file that cannot be opened gives an
// empty string.
std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Two calls with the same prefix in one folder must give different names, each ending in .tmp.
// Each must also be a new empty regular file whose permission bits equal kPrivateMode exactly.
TEST(ReplacementFileTest, CreatesAHiddenFileOfItsOwnWithTheModeAsked) {
    TemporaryFolder folder;
    // CreateBeside works relative to an open folder descriptor rather than a path.
    const FileHandle held(::open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(held.IsOpen());
    QByteArray first;
    QByteArray second;
    const FileHandle one = CreateBeside(held.Get(), ".profil-", O_RDWR, kPrivateMode, first);
    const FileHandle two = CreateBeside(held.Get(), ".profil-", O_RDWR, kPrivateMode, second);
    ASSERT_TRUE(one.IsOpen());
    ASSERT_TRUE(two.IsOpen());

    EXPECT_NE(first, second);
    for (const QByteArray& name : {first, second}) {
        EXPECT_TRUE(name.startsWith(".profil-") && name.endsWith(".tmp")) << name.constData();
        struct stat status {};
        ASSERT_EQ(::stat((folder / name.toStdString()).c_str(), &status), 0);
        EXPECT_TRUE(S_ISREG(status.st_mode));
        EXPECT_EQ(status.st_size, 0);
        EXPECT_EQ(status.st_mode & 07777, kPrivateMode);
    }
}

TEST(ReplacementFileTest, NoFileMadeInAFolderThatIsNotThere) {
    TemporaryFolder folder;
    const FileHandle held(::open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(held.IsOpen());
    // The folder is removed while its descriptor stays open, so creating in it fails with ENOENT
    // and returns no open handle.
    fs::remove(folder.Path());
    QByteArray name;
    EXPECT_FALSE(CreateBeside(held.Get(), ".zapis-", O_WRONLY, kNewFileMode, name).IsOpen());
    EXPECT_EQ(errno, ENOENT);
}

TEST(ReplacementFileTest, WritesEveryByteAtTheOffsetGiven) {
    TemporaryFolder folder;
    const std::string path = folder / "file";
    std::ofstream(path, std::ios::binary) << "0123456789";
    const FileHandle file(::open(path.c_str(), O_RDWR | O_CLOEXEC));
    ASSERT_TRUE(file.IsOpen());

    EXPECT_TRUE(WriteAllAt(file.Get(), "abc", 3, 4));
    // Writing 2 bytes at offset 12, past the 10-byte end, leaves a hole: bytes 10 and 11 read back
    // as zeros, giving 14 bytes in all.
    EXPECT_TRUE(WriteAllAt(file.Get(), "xy", 2, 12));

    EXPECT_EQ(Contents(path), std::string("0123abc789\0\0xy", 14));
}

TEST(ReplacementFileTest, WriteToAFileOpenForReadingFails) {
    TemporaryFolder folder;
    const std::string path = folder / "file";
    std::ofstream(path, std::ios::binary) << "old";
    // The descriptor is read-only, so the write must fail with EBADF and the old contents stay.
    const FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_TRUE(file.IsOpen());

    EXPECT_FALSE(WriteAllAt(file.Get(), "new", 3, 0));
    EXPECT_EQ(errno, EBADF);
    EXPECT_EQ(Contents(path), "old");
}

} // namespace
} // namespace zapis
