#include "panes/file_tree.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <system_error>
#include <vector>

namespace zapis {
namespace {

namespace fs = std::filesystem;

using testing::TemporaryFolder;

// Makes one entry below `root`: "name/" a folder, "fifo:name" a named pipe,
// "link:name=target" a symbolic link, anything else a small file.
void MakeEntry(const std::string& root, const std::string& entry) {
    if (entry.starts_with("link:")) {
        const std::string::size_type equals = entry.find('=');
        const std::string path = root + "/" + entry.substr(5, equals - 5);
        fs::create_directories(fs::path(path).parent_path());
        fs::create_directory_symlink(entry.substr(equals + 1), path);
    } else if (entry.ends_with('/')) {
        fs::create_directories(root + "/" + entry);
    } else if (entry.starts_with("fifo:")) {
        const std::string path = root + "/" + entry.substr(5);
        fs::create_directories(fs::path(path).parent_path());
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << path;
    } else {
        const std::string path = root + "/" + entry;
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << "text";
    }
}

// The tree as lines: two blanks per level, the item's text, and its path
// relative to the directory in angle brackets; a folder's text ends in '/'.
void Render(const FileTreeNode& node, const std::string& root, int level, std::vector<std::string>& lines) {
    for (const FileTreeNode& child : node.children) {
        std::string relative =
            child.path.starts_with(root + "/") ? child.path.substr(root.size() + 1) : "?" + child.path;
        lines.push_back(std::string(2 * level, ' ') + child.text + (child.folder ? "/" : "") + " <" +
                        relative + ">");
        Render(child, root, level + 1, lines);
    }
}

struct TreeCase {
    const char* name;
    std::vector<std::string> entries;
    bool showPdf;
    std::vector<std::string> tree;
    const char* rootFolder = ""; // a folder below the temporary one to show instead
};

class FileTreeTest : public ::testing::TestWithParam<TreeCase> {};

TEST_P(FileTreeTest, ShowsTheKeptFoldersAndFilesWithTheirRealPaths) {
    const TreeCase& row = GetParam();
    TemporaryFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    for (const std::string& entry : row.entries) {
        MakeEntry(folder.Path(), entry);
    }
    const std::string root = folder.Path() + (*row.rootFolder ? std::string("/") + row.rootFolder : "");

    const FileTreeNode tree = FileTreeBuilder(row.showPdf).Build(root);

    std::vector<std::string> lines;
    Render(tree, root, 0, lines);
    EXPECT_EQ(lines, row.tree);
    EXPECT_TRUE(tree.folder);
    EXPECT_EQ(tree.path, root);
}

// clang-format off
const TreeCase kTreeCases[] = {
    {"TextFilesOnlyAndNoEmptyFolder", {"a.txt", "b.pdf", "empty/"}, false,
     {"a <a.txt>"}},
    {"FolderHoldingOnlyAFolderWithAFile", {"s/t/x.txt"}, false,
     {"s/ <s>", "  t/ <s/t>", "    x <s/t/x.txt>"}},
    {"EmptyLastSubfolderDropped", {"f/first/y.txt", "f/last/"}, false,
     {"f/ <f>", "  first/ <f/first>", "    y <f/first/y.txt>"}},
    {"LevelFiveShownLevelSixNot", {"1/2/3/4/5/five.txt", "1/2/3/4/5/6/six.txt"}, false,
     {"1/ <1>", "  2/ <1/2>", "    3/ <1/2/3>", "      4/ <1/2/3/4>", "        5/ <1/2/3/4/5>",
      "          five <1/2/3/4/5/five.txt>"}},
    {"FoldersLeadingOnlyToLevelSixDropped", {"a/b/c/d/e/f/six.txt", "top.txt"}, false,
     {"top <top.txt>"}},
    {"PdfModeListsPdfFilesOnly", {"a.txt", "b.pdf", "C.PDF", "sub/d.pdf", "txt/e.txt"}, true,
     {"sub/ <sub>", "  d <sub/d.pdf>", "b <b.pdf>", "C <C.PDF>"}},
    {"ExtensionCaseIgnored", {"X.TXT", "y.Txt", "z.txt.bak"}, false,
     {"X <X.TXT>", "y <y.Txt>"}},
    {"FolderWithDotsShowsItsWholeName", {"v1.2/a.b.txt"}, false,
     {"v1.2/ <v1.2>", "  a.b <v1.2/a.b.txt>"}},
    {"FolderNamedLikeTheDirectory", {"Texty/Texty/inner.txt", "Texty/outer.txt"}, false,
     {"Texty/ <Texty>", "  inner <Texty/inner.txt>", "outer <outer.txt>"}, "Texty"},
    {"SubfoldersBeforeFiles", {"a.txt", "z/b.txt", "m.txt", "B/c.txt"}, false,
     {"B/ <B>", "  c <B/c.txt>", "z/ <z>", "  b <z/b.txt>", "a <a.txt>", "m <m.txt>"}},
    {"PipeNotListed", {"fifo:pipe.txt", "fifo:only/p.txt", "a.txt"}, false,
     {"a <a.txt>"}},
    {"FolderNamedLikeAFileIsAFolder", {"d.txt/", "e.txt/f.txt"}, false,
     {"e.txt/ <e.txt>", "  f <e.txt/f.txt>"}},
    {"HiddenFilesAndBareExtension", {".x.txt", ".txt"}, false,
     {".txt <.txt>", ".x <.x.txt>"}},
    {"MissingDirectoryShowsNothing", {"a.txt"}, false,
     {}, "missing"},
    // Only '/' separates; a backslash is part of a name, even at its end.
    {"BackslashesBelongToNames", {"x\\y.txt", "a\\/b.txt", "c\\d/e.txt"}, false,
     {"a\\/ <a\\>", "  b <a\\/b.txt>", "c\\d/ <c\\d>", "  e <c\\d/e.txt>", "x\\y <x\\y.txt>"}},
    {"LinksBackUpLeadNowhere", {"a.txt", "link:l1=.", "link:l2=.", "sub/b.txt", "link:sub/up=.."}, false,
     {"sub/ <sub>", "  b <sub/b.txt>", "a <a.txt>"}},
    {"LinkedFolderShownOnceNearestTheTop", {"2024/Jun/x.txt", "link:Aktualne=2024/Jun"}, false,
     {"Aktualne/ <Aktualne>", "  x <Aktualne/x.txt>"}},
    {"DeepLinkLeavesAFolderWhereItIs",
     {"a/b/c/d/e.txt", "link:a/b/c/d/z=../../../../z", "z/y/f.txt", "z/g.txt"}, false,
     {"a/ <a>", "  b/ <a/b>", "    c/ <a/b/c>", "      d/ <a/b/c/d>", "        e <a/b/c/d/e.txt>",
      "z/ <z>", "  y/ <z/y>", "    f <z/y/f.txt>", "  g <z/g.txt>"}},
    {"LinksBetweenFoldersListedOnce",
     {"l1/a.txt", "link:l1/x1=../l2", "link:l1/x2=../l2", "l2/b.txt", "link:l2/y1=../l1", "link:l2/y2=../l1"}, false,
     {"l1/ <l1>", "  a <l1/a.txt>", "l2/ <l2>", "  b <l2/b.txt>"}},
    // Links out of the directory are left out: anyone who may write in a
    // shared texts folder could point one at the whole machine.
    {"LinkToTheRootLeftOut", {"a.txt", "link:slash=/"}, false,
     {"a <a.txt>"}},
    {"LinkToAFolderBesideTheDirectoryLeftOut", {"texts/a.txt", "other/b.txt", "link:texts/o=../other"}, false,
     {"a <a.txt>"}, "texts"},
    {"LinkAboveTheDirectoryLeftOut", {"texts/a.txt", "side/c.txt", "link:texts/up=.."}, false,
     {"a <a.txt>"}, "texts"},
    {"LinkToAFolderNamedLikeTheDirectoryAndMoreLeftOut",
     {"texts/a.txt", "textsmore/b.txt", "link:texts/m=../textsmore"}, false,
     {"a <a.txt>"}, "texts"},
    {"LinkOutAndBackInFollowed", {"texts/sub/x.txt", "link:texts/back=../texts/sub"}, false,
     {"back/ <back>", "  x <back/x.txt>"}, "texts"},
    // The directory's real folder bounds the links, also when it is shown through a link.
    {"LinkWithinADirectoryShownThroughALink", {"texts/sub/x.txt", "link:texts/now=sub", "link:shown=texts"}, false,
     {"now/ <now>", "  x <now/x.txt>"}, "shown"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, FileTreeTest, ::testing::ValuesIn(kTreeCases),
                         [](const ::testing::TestParamInfo<TreeCase>& info) { return info.param.name; });

std::vector<std::string> Lines(const FileTreeNode& tree, const std::string& root) {
    std::vector<std::string> lines;
    Render(tree, root, 0, lines);
    return lines;
}

// The process works in `folder` while it lives.
class WorkingFolder {
  public:
    explicit WorkingFolder(const std::string& folder) : previous_(fs::current_path()) {
        fs::current_path(folder);
    }
    ~WorkingFolder() {
        std::error_code error;
        fs::current_path(previous_, error);
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

  private:
    fs::path previous_;
};

// The links of these tests lead out of the directory, which alone leaves them
// out. What stops a link within the directory onto another file system is the
// rule's own test (folder_links_test.cpp): such a link in a tree would need a
// file system mounted inside the directory.

TEST(FileTreeLinksTest, LinkOutOfTheDirectoryToProcLeftOut) {
    // Every process's working folder is a link below /proc: this one works
    // in a folder with an etalon, which a walk through /proc would show.
    TemporaryFolder folder;
    for (const char* entry : {"texts/a.txt", "elsewhere/seen.txt", "link:texts/proc=/proc"}) {
        MakeEntry(folder.Path(), entry);
    }
    const WorkingFolder working(folder / "elsewhere");
    const std::string root = folder / "texts";

    EXPECT_EQ(Lines(FileTreeBuilder(false).Build(root), root), std::vector<std::string>{"a <a.txt>"});
}

struct RemovedAtEnd {
    std::string path;
    ~RemovedAtEnd() {
        std::error_code error;
        fs::remove_all(path, error);
    }
};

// A writable folder on another file system than `path`, or empty.
std::string FolderOnAnotherFileSystem(const std::string& path) {
    struct stat here {};
    if (::stat(path.c_str(), &here) != 0) {
        return {};
    }
    std::vector<std::string> candidates{"/dev/shm", "/run/shm", "/tmp", "/var/tmp"};
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
        candidates.emplace_back(runtime);
    }
    for (const std::string& candidate : candidates) {
        struct stat there {};
        if (::stat(candidate.c_str(), &there) == 0 && S_ISDIR(there.st_mode) && there.st_dev != here.st_dev &&
            ::access(candidate.c_str(), W_OK) == 0) {
            return candidate;
        }
    }
    return {};
}

TEST(FileTreeLinksTest, LinkOutOfTheDirectoryOntoAnotherFileSystemLeftOut) {
    TemporaryFolder folder;
    const std::string base = FolderOnAnotherFileSystem(folder.Path());
    if (base.empty()) {
        GTEST_SKIP() << "no writable folder on another file system";
    }
    std::string pattern = base + "/zapis-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const RemovedAtEnd removal{pattern};
    MakeEntry(pattern, "there.txt");
    MakeEntry(folder.Path(), "a.txt");
    MakeEntry(folder.Path(), "link:away=" + pattern);

    EXPECT_EQ(Lines(FileTreeBuilder(false).Build(folder.Path()), folder.Path()),
              std::vector<std::string>{"a <a.txt>"});
}

// The walk lists a folder by its path some time after it found the folder
// there. Whoever may write in a shared texts folder could meanwhile put a link
// to another folder in its place: that one is not listed instead.
TEST(FileTreeLinksTest, FolderSwappedForALinkAfterItWasFoundNotListed) {
    TemporaryFolder folder;
    for (const char* entry : {"texts/sub/", "other/x/y.txt"}) {
        MakeEntry(folder.Path(), entry);
    }
    const std::string sub = folder / "texts/sub";
    struct stat found {};
    ASSERT_EQ(::stat(sub.c_str(), &found), 0);
    const FileTreeBuilder::FolderId id{found.st_dev, found.st_ino};
    fs::remove(sub);
    fs::create_directory_symlink(folder / "other", sub);

    FileTreeBuilder::FolderMap folders;
    FileTreeBuilder::MapFolders(sub, id, 1, FolderLinkRule(folder / "texts"), folders);

    EXPECT_TRUE(folders.subfolders.empty());
    EXPECT_EQ(folders.level, (std::map<FileTreeBuilder::FolderId, int>{{id, 1}}));
}

TEST(FileTreeNodeTest, CountsTheFilesBelow) {
    TemporaryFolder folder;
    for (const char* entry : {"a.txt", "s/b.txt", "s/t/c.txt", "s/t/d.pdf", "u/"}) {
        MakeEntry(folder.Path(), entry);
    }
    EXPECT_EQ(FileTreeBuilder(false).Build(folder.Path()).FileCount(), 3);
    EXPECT_EQ(FileTreeBuilder(true).Build(folder.Path()).FileCount(), 1);
}

TEST(FileTreeNodeTest, NoDirectoryListsNothing) {
    // Not the working folder: an empty directory setting shows an empty tree.
    const FileTreeNode tree = FileTreeBuilder(false).Build("");
    EXPECT_TRUE(tree.children.empty());
}

TEST(FileTreeNodeTest, TrailingSlashGivesTheSamePaths) {
    TemporaryFolder folder;
    MakeEntry(folder.Path(), "s/b.txt");
    const FileTreeNode tree = FileTreeBuilder(false).Build(folder.Path() + "/");
    EXPECT_EQ(tree.path, folder.Path());
    ASSERT_EQ(tree.children.size(), 1u);
    EXPECT_EQ(tree.children[0].path, folder.Path() + "/s");
    ASSERT_EQ(tree.children[0].children.size(), 1u);
    EXPECT_EQ(tree.children[0].children[0].path, folder.Path() + "/s/b.txt");
}

} // namespace
} // namespace zapis
