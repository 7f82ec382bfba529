/*
 * Checks how CPath splits a path string into drive, folder, title and extension, for Windows paths
 * with drive letters and backslashes, quoted paths and Unix paths alike, together with
 * ConvertSlashes and the trailing-separator helpers. Table rows run through parameterised suites,
 * and in every row the expected folder part is written with forward slashes.
 */
#include "panes/path.h"

#include <gtest/gtest.h>

namespace zapis {
namespace {

// Expected parts of one path: drive keeps its colon, a non-empty dir ends with a separator, title
// is the name without its last extension, extension has no dot, and relative is what
// m_bRelativeDir must hold.
struct PathRow {
    const char* name;
    std::string path;
    std::string drive;
    std::string dir;
    std::string title;
    std::string extension;
    bool relative;
};

class PathTest : public ::testing::TestWithParam<PathRow> {};

// Every row also expects m_arguments to be left empty.
TEST_P(PathTest, SplitsThePath) {
    const PathRow& row = GetParam();
    const CPath path(row.path);
    EXPECT_EQ(path.m_strPath, row.path);
    EXPECT_EQ(path.m_strDrive, row.drive);
    EXPECT_EQ(path.m_strDir, row.dir);
    EXPECT_EQ(path.GetFileTitle(), row.title);
    EXPECT_EQ(path.m_strExtension, row.extension);
    EXPECT_EQ(path.m_bRelativeDir, row.relative);
    EXPECT_TRUE(path.m_arguments.empty());
}

// Only the last dot splits title from extension: "C:/a/b/c.d.e" gives title "c.d" and extension
// "e", and ".profil.rpf" keeps ".profil" as title, yet a bare ".txt" yields no parts. Quotes
// around a path are dropped, while a lone quote stays as the title.
const PathRow kRows[] = {
    {"WindowsFile", "C:\\Texty\\Diktát 1.txt", "C:", "/Texty/", "Diktát 1", "txt", false},
    {"QuotedFile", "\"C:\\Texty\\Diktát 1.txt\"", "C:", "/Texty/", "Diktát 1", "txt", false},
    {"ForwardSlashesAndDots", "C:/a/b/c.d.e", "C:", "/a/b/", "c.d", "e", false},
    {"RelativeFolder", "Texty\\sub", "", "Texty/", "sub", "", true},
    {"FolderWithTrailingSeparator", "C:\\Archiv\\", "C:", "/Archiv/", "", "", false},
    {"FolderWithDot", "C:\\Moje.texty", "C:", "/", "Moje", "texty", false},
    {"OnlyAnExtension", ".txt", "", "", "", "", false},
    {"UnixFile", "/home/student/Texty/Diktát 2.txt", "", "/home/student/Texty/", "Diktát 2", "txt", false},
    {"UnixFolder", "/srv/zapis/Archiv", "", "/srv/zapis/", "Archiv", "", false},
    {"NameEndingInDot", "/a/name.", "", "/a/", "name", "", false},
    {"HiddenFileWithExtension", "/a/.profil.rpf", "", "/a/", ".profil", "rpf", false},
    {"BareName", "diktat.txt", "", "", "diktat", "txt", false},
    {"DriveOnly", "C:", "C:", "", "", "", false},
    {"RootOnly", "/", "", "/", "", "", false},
    {"Empty", "", "", "", "", "", false},
    {"EmptyQuotes", "\"\"", "", "", "", "", false},
    {"LoneQuote", "\"", "", "", "\"", "", false},
    {"MixedSeparators", "D:\\data/texty\\x.txt", "D:", "/data/texty/", "x", "txt", false},
    {"LongerThanTheOldBuffer", "/" + std::string(300, 'd') + "/file.txt", "",
     "/" + std::string(300, 'd') + "/", "file", "txt", false},
};

INSTANTIATE_TEST_SUITE_P(Rows, PathTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// A second Parse overwrites every part, so neither the earlier drive nor the earlier extension
// survives.
TEST(Path, ParsingAgainReplacesTheParts) {
    CPath path("C:\\a\\b.txt");
    path.Parse("/x/y");
    EXPECT_EQ(path.m_strPath, "/x/y");
    EXPECT_EQ(path.m_strDrive, "");
    EXPECT_EQ(path.m_strDir, "/x/");
    EXPECT_EQ(path.GetFileTitle(), "y");
    EXPECT_EQ(path.m_strExtension, "");
}

// The count is of backslashes turned into slashes: two here, the slash already present is not
// counted.
TEST(Path, ConvertSlashesCountsItsReplacements) {
    std::string path = "a\\b\\c/d";
    EXPECT_EQ(CPath::ConvertSlashes(path), 2);
    EXPECT_EQ(path, "a/b/c/d");
}

struct SlashRow {
    const char* name;
    std::string path;
    std::string removed;
    std::string added;
};

class TrailingSlashTest : public ::testing::TestWithParam<SlashRow> {};

TEST_P(TrailingSlashTest, DropsOrAddsOneSeparator) {
    const SlashRow& row = GetParam();
    EXPECT_EQ(RemoveTrailingSlash(row.path), row.removed);
    EXPECT_EQ(AddTrailingSlash(row.path), row.added);
}

// Each helper touches one separator only: "/srv//" loses just its last slash, and a path ending in
// either separator gets none added, so "C:\\Archiv\\" stays as it is. The root "/" becomes empty
// when its slash is removed.
const SlashRow kSlashRows[] = {
    {"Empty", "", "", ""},
    {"NoSeparator", "/srv/Archiv", "/srv/Archiv", "/srv/Archiv/"},
    {"Slash", "/srv/Archiv/", "/srv/Archiv", "/srv/Archiv/"},
    {"Backslash", "C:\\Archiv\\", "C:\\Archiv", "C:\\Archiv\\"},
    {"TwoSeparators", "/srv//", "/srv/", "/srv//"},
    {"RootOnly", "/", "", "/"},
};

INSTANTIATE_TEST_SUITE_P(Rows, TrailingSlashTest, ::testing::ValuesIn(kSlashRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Without its trailing separator a folder path parses with the folder's name as title; with it the
// title is empty, as the FolderWithTrailingSeparator row shows.
TEST(Path, TitleOfAFolderWithoutItsSeparator) {
    EXPECT_EQ(CPath(RemoveTrailingSlash("C:\\Archiv\\")).GetFileTitle(), "Archiv");
    EXPECT_EQ(CPath(RemoveTrailingSlash("/srv/zapis/Texty/")).GetFileTitle(), "Texty");
}

} // namespace
} // namespace zapis
