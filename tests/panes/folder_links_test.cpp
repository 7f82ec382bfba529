#include "panes/folder_links.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace zapis {
namespace {

namespace fs = std::filesystem;

using testing::TemporaryFolder;

TEST(FolderLinkRuleTest, RealSubfolderEntered) {
    TemporaryFolder folder;
    fs::create_directory(folder / "sub");
    EXPECT_TRUE(FolderLinkRule(folder.Path()).MayEnter(folder.Path(), folder / "sub"));
}

TEST(FolderLinkRuleTest, LinkWithinTheDirectoryEntered) {
    TemporaryFolder folder;
    fs::create_directories(folder / "a/b");
    fs::create_directory_symlink("../a/b", folder / "a/l");
    EXPECT_TRUE(FolderLinkRule(folder.Path()).MayEnter(folder / "a", folder / "a/l"));
}

TEST(FolderLinkRuleTest, NoLinkEnteredByTheEmptyRule) {
    TemporaryFolder folder;
    fs::create_directory(folder / "sub");
    fs::create_directory_symlink("sub", folder / "l");
    EXPECT_FALSE(FolderLinkRule().MayEnter(folder.Path(), folder / "l"));
}

TEST(FolderLinkRuleTest, LinkToAFileOrNowhereNotEntered) {
    TemporaryFolder folder;
    fs::create_symlink("missing", folder / "broken");
    EXPECT_FALSE(FolderLinkRule(folder.Path()).MayEnter(folder.Path(), folder / "broken"));
    EXPECT_FALSE(FolderLinkRule(folder.Path()).MayEnter(folder.Path(), folder / "missing"));
}

// Within the directory "/" every folder lies; what stops a link there is the
// file system it leads onto. A process's working-folder link lies in /proc
// and leads onto the file system of that folder.
TEST(FolderLinkRuleTest, LinkOntoAnotherFileSystemNotEntered) {
    struct stat link {};
    struct stat target {};
    struct stat procSelf {};
    if (::lstat("/proc/self/cwd", &link) != 0 || !S_ISLNK(link.st_mode) ||
        ::stat("/proc/self/cwd", &target) != 0 || ::stat("/proc/self", &procSelf) != 0 ||
        target.st_dev == procSelf.st_dev) {
        GTEST_SKIP() << "no /proc/self/cwd link onto another file system";
    }
    EXPECT_FALSE(FolderLinkRule("/").MayEnter("/proc/self", "/proc/self/cwd"));
}

} // namespace
} // namespace zapis
