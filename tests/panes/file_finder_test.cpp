/*
 * Exercises CFileFinder: plain folder and file listings, Search with its option filters, the
 * handling of symbolic links, size and time bounds, callback events with stopping, and the
 * block-wise text search. Results accumulate on one finder: each FindFolders, FindFiles or Search
 * appends to the list and returns the running total. Most tests build a fresh TemporaryFolder,
 * write files with WriteFile, run one search and compare the ordered paths gathered by Results.
 */
#include "panes/file_finder.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

namespace zapis {
namespace {

namespace fs = std::filesystem;

using testing::TemporaryFolder;

// Creates the parent folders first, so nested paths such as "A/deep/z.txt" take one call. It
// writes in binary mode, so zero bytes and exact lengths reach the file unchanged.
void WriteFile(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Reads the results by index from 0 to GetFileCount()-1, so comparisons check the order as well as
// which paths are present.
std::vector<std::string> Results(const CFileFinder& finder) {
    std::vector<std::string> paths;
    for (int i = 0; i < finder.GetFileCount(); ++i) {
        paths.push_back(finder.GetFilePath(i));
    }
    return paths;
}

// The folder of the pane examples: subfolders A, B.c and d.txt, files
// x.txt, Y.TXT, a.pdf, .hidden.txt and a pipe named pipe.txt.
class FinderFolderTest : public ::testing::Test {
  protected:
    // Any failing ASSERT here ends the test before its body runs. The pipe has no writer, so
    // anything that opened it to read would block.
    void SetUp() override {
        // An empty path means the temporary folder could not be made; stop before creating entries
        // relative to it.
        ASSERT_FALSE(root_.Path().empty());
        fs::create_directory(root_ / "A");
        fs::create_directory(root_ / "B.c");
        fs::create_directory(root_ / "d.txt");
        WriteFile(root_ / "x.txt", "x");
        WriteFile(root_ / "Y.TXT", "y");
        WriteFile(root_ / "a.pdf", "%PDF");
        WriteFile(root_ / ".hidden.txt", "h");
        WriteFile(root_ / "A/inner.txt", "i");
        WriteFile(root_ / "A/deep/z.txt", "z");
        WriteFile(root_ / "B.c/w.txt", "w");
        ASSERT_EQ(mkfifo((root_ / "pipe.txt").c_str(), 0600), 0);
    }
    std::string Root() const { return root_.Path(); }

    TemporaryFolder root_;
};

TEST_F(FinderFolderTest, FindFoldersListsTheSubfoldersOnly) {
    CFileFinder finder;
    // Only the three directories count, not the files or the pipe, and each folder path ends in
    // '/'.
    EXPECT_EQ(finder.FindFolders(Root().c_str(), "*"), 3);
    EXPECT_EQ(Results(finder),
              (std::vector<std::string>{Root() + "/A/", Root() + "/B.c/", Root() + "/d.txt/"}));
}

TEST_F(FinderFolderTest, FindFilesListsRegularFilesInCaseInsensitiveOrder) {
    CFileFinder finder;
    // ".hidden.txt" sorts before "x.txt", and "Y.TXT" matches the ".txt" suffix and sorts last.
    // The suffix test and the order therefore ignore case, while the d.txt folder and the pipe are
    // left out.
    EXPECT_EQ(finder.FindFiles(".txt", Root().c_str(), "*"), 3);
    EXPECT_EQ(Results(finder),
              (std::vector<std::string>{Root() + "/.hidden.txt", Root() + "/x.txt", Root() + "/Y.TXT"}));
}

TEST_F(FinderFolderTest, FindFilesWithAnotherSuffix) {
    CFileFinder finder;
    EXPECT_EQ(finder.FindFiles(".pdf", Root().c_str(), "*"), 1);
    EXPECT_EQ(finder.GetFilePath(0), Root() + "/a.pdf");
}

TEST_F(FinderFolderTest, TrailingSeparatorMakesNoDifference) {
    CFileFinder without;
    CFileFinder with;
    without.FindFiles(".txt", Root().c_str(), "*");
    with.FindFiles(".txt", (Root() + "/").c_str(), "*");
    EXPECT_EQ(Results(without), Results(with));
    EXPECT_EQ(without.GetFileCount(), 3);
}

TEST_F(FinderFolderTest, ResultsOfEarlierSearchesStay) {
    CFileFinder finder;
    finder.FindFolders(Root().c_str(), "*");
    // The 3 folders from the first call plus 3 files give 6. Files are appended after the folders,
    // so index 3 is the first file.
    EXPECT_EQ(finder.FindFiles(".txt", Root().c_str(), "*"), 6);
    EXPECT_EQ(finder.GetFilePath(3), Root() + "/.hidden.txt");
}

TEST_F(FinderFolderTest, MissingFolderAddsNothing) {
    CFileFinder finder;
    finder.FindFolders(Root().c_str(), "*");
    // A folder that does not exist, and a path to a regular file, each leave the running total at
    // 3.
    EXPECT_EQ(finder.FindFiles(".txt", (Root() + "/none").c_str(), "*"), 3);
    EXPECT_EQ(finder.FindFolders((Root() + "/x.txt").c_str(), "*"), 3);
}

TEST_F(FinderFolderTest, GetFilePathOutsideTheResultsIsEmpty) {
    CFileFinder finder;
    finder.FindFolders(Root().c_str(), "*");
    // With 3 results, indexes -1 and 3 fall outside 0..2 and give an empty string rather than
    // failing.
    EXPECT_EQ(finder.GetFilePath(-1), "");
    EXPECT_EQ(finder.GetFilePath(3), "");
    EXPECT_EQ(finder.GetFilePath(2), Root() + "/d.txt/");
}

TEST_F(FinderFolderTest, SubfoldersComeFirstDepthFirst) {
    CFileFinder finder;
    CFileFinder::CSearchOptions options;
    options.m_strFolder = Root();
    options.m_strMask = "*.txt";
    options.m_bSubfolders = true;
    options.m_nAttributes = faReadOnly | faHidden | faArchive;
    // Search rewrites m_strFolder through the reference with a trailing '/'. Each subfolder's
    // matches come before the folder's own files, depth first: A/deep before A/inner before B.c.
    // faHidden is among the attributes, so .hidden.txt is listed. The d.txt folder matches "*.txt"
    // but is absent here, unlike the next test where every filter is off.
    finder.Search(options);
    EXPECT_EQ(options.m_strFolder, Root() + "/");
    EXPECT_EQ(Results(finder), (std::vector<std::string>{Root() + "/A/deep/z.txt", Root() + "/A/inner.txt",
                                                         Root() + "/B.c/w.txt", Root() + "/.hidden.txt",
                                                         Root() + "/x.txt", Root() + "/Y.TXT"}));
}

TEST_F(FinderFolderTest, WithoutTheAttributeFilterFoldersMatchingTheMaskAreListed) {
    CFileFinder finder;
    CFileFinder::CSearchOptions options;
    options.m_strFolder = Root();
    options.m_strMask = "d.*";
    // A zero m_nFilters turns off the attribute filter, so the folder d.txt matches "d.*" and is
    // listed with its trailing '/'.
    options.m_nFilters = 0;
    finder.Search(options);
    EXPECT_EQ(Results(finder), std::vector<std::string>{Root() + "/d.txt/"});
}

TEST_F(FinderFolderTest, PipeIsNeverListedNorRead) {
    CFileFinder finder;
    CFileFinder::CSearchOptions options;
    options.m_strFolder = Root();
    options.m_strMask = "pipe.*";
    options.m_nFilters = sfText;
    options.m_strText = "x";
    // The text filter would have to read pipe.txt. Finishing with no results, and the direct
    // FindTextInFile call returning false, shows the pipe is never opened for reading.
    finder.Search(options);
    EXPECT_EQ(finder.GetFileCount(), 0);
    EXPECT_FALSE(finder.FindTextInFile("x", Root() + "/pipe.txt"));
}

TEST(FileFinder, LinkBackToAnAncestorIsSearchedOnce) {
    TemporaryFolder root;
    WriteFile(root / "loop/file.txt", "f");
    // "loop/back" resolves to the searched root itself. A single result means the root is walked
    // once rather than again through the link.
    fs::create_directory_symlink("..", root / "loop/back");
    CFileFinder finder;
    CFileFinder::CSearchOptions options;
    options.m_strFolder = root.Path();
    options.m_strMask = "*.txt";
    options.m_bSubfolders = true;
    options.m_nAttributes = faArchive;
    EXPECT_EQ(finder.Search(options), 1);
    EXPECT_EQ(finder.GetFilePath(0), root / "loop/file.txt");
}

struct LinkRow {
    const char* name;
    // Each pair makes a link named `name` inside "texts" pointing at `target`, taken relative to
    // the link's folder.
    std::vector<std::pair<std::string, std::string>> links; // name in the searched folder, target
    // Expected paths relative to "texts", in result order.
    std::vector<std::string> found;                         // below the searched folder
};

class FinderLinkTest : public ::testing::TestWithParam<LinkRow> {};

TEST_P(FinderLinkTest, SearchThroughSubfoldersStaysWithinTheFolder) {
    const LinkRow& row = GetParam();
    TemporaryFolder root;
    WriteFile(root / "texts/a.txt", "a");
    WriteFile(root / "texts/sub/b.txt", "b");
    WriteFile(root / "other/c.txt", "c");
    for (const auto& [name, target] : row.links) {
        // The links point at directories, so they are created as directory symlinks.
        fs::create_directory_symlink(target, root / ("texts/" + name));
    }
    CFileFinder finder;
    CFileFinder::CSearchOptions options;
    options.m_strFolder = root / "texts";
    options.m_strMask = "*.txt";
    options.m_bSubfolders = true;
    options.m_nAttributes = faArchive;
    // Only links that resolve inside "texts" are followed; links to other, above, the root or
    // /proc add nothing.
    finder.Search(options);
    std::vector<std::string> expected;
    for (const std::string& path : row.found) {
        expected.push_back(root / ("texts/" + path));
    }
    EXPECT_EQ(Results(finder), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FinderLinkTest,
    ::testing::Values(
        LinkRow{"NoLinks", {}, {"sub/b.txt", "a.txt"}},
        LinkRow{"LinkWithinFollowedOnce", {{"in", "sub"}}, {"in/b.txt", "a.txt"}},
        LinkRow{"LinkBesideLeftOut", {{"beside", "../other"}}, {"sub/b.txt", "a.txt"}},
        LinkRow{"LinkAboveLeftOut", {{"up", ".."}}, {"sub/b.txt", "a.txt"}},
        LinkRow{"LinksToTheRootAndProcLeftOut", {{"proc", "/proc"}, {"root", "/"}}, {"sub/b.txt", "a.txt"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct SizeRow {
    const char* name;
    // Byte bounds; both are inclusive when the size filter is on.
    int minimum;
    int maximum;
    std::vector<std::string> listed;
};

class FinderSizeTest : public ::testing::TestWithParam<SizeRow> {};

TEST_P(FinderSizeTest, ListsFilesWithinTheInclusiveRange) {
    const SizeRow& row = GetParam();
    TemporaryFolder root;
    WriteFile(root / "empty.txt", "");
    WriteFile(root / "ten.txt", std::string(10, 't'));
    WriteFile(root / "hundred.txt", std::string(100, 'h'));
    CFileFinder finder;
    CFileFinder::CSearchOptions options;
    options.m_strFolder = root.Path();
    // sfSize alone would not list anything; sfAttributes with faArchive is combined so that plain
    // files are accepted at all.
    options.m_nFilters = sfAttributes | sfSize;
    options.m_nAttributes = faArchive;
    options.m_nMinSize = row.minimum;
    options.m_nMaxSize = row.maximum;
    finder.Search(options);
    std::vector<std::string> expected;
    for (const std::string& name : row.listed) {
        expected.push_back(root / name);
    }
    EXPECT_EQ(Results(finder), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FinderSizeTest,
    ::testing::Values(SizeRow{"Everything", 0, 100, {"empty.txt", "hundred.txt", "ten.txt"}},
                      SizeRow{"BoundsIncluded", 10, 100, {"hundred.txt", "ten.txt"}},
                      SizeRow{"OnlyEmpty", 0, 0, {"empty.txt"}}, SizeRow{"Between", 11, 99, {}},
                      SizeRow{"NegativeMaximumMeansNoLimit", 1, -1, {"hundred.txt", "ten.txt"}},
                      SizeRow{"NegativeMinimumMeansNothing", -1, 100, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Sets the access and modification times in whole seconds. utimensat's zero flags follow symbolic
// links. ASSERT_EQ in a void helper only returns from the helper, so the test continues.
void SetTimes(const std::string& path, std::int64_t accessed, std::int64_t modified) {
    const timespec times[2] = {{static_cast<time_t>(accessed), 0}, {static_cast<time_t>(modified), 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

TEST(FileFinder, TimeFiltersCompareWholeSecondsInclusively) {
    TemporaryFolder root;
    WriteFile(root / "old.txt", "o");
    WriteFile(root / "new.txt", "n");
    SetTimes(root / "old.txt", 1'500'000'000, 1'000'000'000);
    SetTimes(root / "new.txt", 1'600'000'000, 2'000'000'000);

    CFileFinder::CSearchOptions options;
    options.m_strFolder = root.Path();
    options.m_nFilters = sfModified;
    // old.txt, modified exactly at the lower bound 1'000'000'000, is listed; new.txt at
    // 2'000'000'000 is one second past the maximum and is not.
    options.m_tModifiedMin = 1'000'000'000;
    options.m_tModifiedMax = 1'999'999'999;
    CFileFinder modified;
    modified.Search(options);
    EXPECT_EQ(Results(modified), std::vector<std::string>{root / "old.txt"});

    // Replacing the filters with sfAccessed alone keeps the modified bounds from applying: new.txt
    // would fail them but is still listed. old.txt, accessed at 1'500'000'000, is one second under
    // the minimum; new.txt sits on the upper bound.
    options.m_nFilters = sfAccessed;
    options.m_tAccessedMin = 1'500'000'001;
    options.m_tAccessedMax = 1'600'000'000;
    CFileFinder accessed;
    accessed.Search(options);
    EXPECT_EQ(Results(accessed), std::vector<std::string>{root / "new.txt"});
}

struct SeenEvents {
    std::vector<FinderEvent> events;
    // When set, RecordEvent stops the search as soon as the second file is found.
    bool stopAtSecondFound = false;
};

void RecordEvent(CFileFinder& finder, FinderEvent event, void* param) {
    auto& seen = *static_cast<SeenEvents*>(param);
    seen.events.push_back(event);
    if (seen.stopAtSecondFound && event == feFound && finder.GetFileCount() == 2) {
        // Called from inside the callback, during the search, once the result list holds two
        // files.
        finder.StopSearch();
    }
}

class FinderCallbackTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteFile(root_ / "a.txt", "x");
        WriteFile(root_ / "b.txt", "too long");
        WriteFile(root_ / "c.txt", "x");
        WriteFile(root_ / "d.pdf", "x");
        options_.m_strFolder = root_.Path();
        options_.m_nFilters = sfAttributes | sfSize;
        options_.m_nAttributes = faArchive;
        // No mask is set. a.txt, c.txt and d.pdf are 1 byte and pass the maximum of 1, while
        // b.txt's 8 bytes are discarded, so 3 files are found.
        options_.m_nMaxSize = 1;
    }

    TemporaryFolder root_;
    CFileFinder::CSearchOptions options_;
};

TEST_F(FinderCallbackTest, SeesTheFolderAndEveryEntry) {
    SeenEvents seen;
    CFileFinder finder;
    finder.SetCallback(RecordEvent, &seen);
    EXPECT_EQ(finder.Search(options_), 3);
    // GetSearchingFolder still holds the last folder searched, with its trailing '/'.
    EXPECT_EQ(finder.GetSearchingFolder(), root_.Path() + "/");
    // One feFolder on entering the root, then one event per entry in the order a, b, c, d: found,
    // discarded, found, found.
    EXPECT_EQ(seen.events, (std::vector<FinderEvent>{feFolder, feFound, feDiscarded, feFound, feFound}));
}

TEST_F(FinderCallbackTest, StopRequestEndsTheSearchBeforeTheNextEntry) {
    SeenEvents seen{{}, true};
    CFileFinder finder;
    finder.SetCallback(RecordEvent, &seen);
    EXPECT_EQ(finder.Search(options_), 2);
    // The stop at c.txt, the second file found, means d.pdf is never reported.
    EXPECT_EQ(seen.events, (std::vector<FinderEvent>{feFolder, feFound, feDiscarded, feFound}));
    // The next search starts afresh.
    seen.stopAtSecondFound = false;
    // Returns 5, the 2 kept from the stopped search plus 3 new ones: the stop request does not
    // carry over, but the results do.
    EXPECT_EQ(finder.Search(options_), 5);
}

// ---- the text filter ----------------------------------------------------

struct TextRow {
    const char* name;
    std::string bytes;
    std::string text;
    bool found;
};

class FindTextTest : public ::testing::TestWithParam<TextRow> {};

TEST_P(FindTextTest, FindsTheTextIgnoringCaseAndZeroBytes) {
    const TextRow& row = GetParam();
    TemporaryFolder root;
    WriteFile(root / "file.txt", row.bytes);
    CFileFinder finder;
    // ASCII letters match regardless of case, and zero bytes in the file are skipped before
    // comparing.
    EXPECT_EQ(finder.FindTextInFile(row.text, root / "file.txt"), row.found);
}

// Fills `total` dots and overwrites them with `text` from `offset`; At(124, "abc", 300) puts "abc"
// in bytes 124..126.
std::string At(std::size_t offset, const std::string& text, std::size_t total) {
    std::string bytes(total, '.');
    bytes.replace(offset, text.size(), text);
    return bytes;
}

// The boundary rows put text across bytes 124/125 and 249/250, the ends of the first two 125-byte
// blocks implied by the progress test below. An empty search text is never found.
// NonAsciiLettersKeepTheirCase shows that only ASCII letters are folded.
const TextRow kTextRows[] = {
    {"InTheMiddle", "xxABCxx", "abc", true},
    {"TextInCapitals", "xxabcxx", "ABC", true},
    {"Missing", "xxabxcx", "abc", false},
    {"AtTheStart", "abcdef", "abc", true},
    {"AtTheEnd", "defabc", "abc", true},
    {"WholeFile", "abc", "abc", true},
    {"LongerThanTheFile", "ab", "abc", false},
    {"EmptyFile", "", "abc", false},
    {"EmptyText", "abc", "", false},
    {"BlankBeforeTheStartIsNotThere", "abcdef", " abc", false},
    {"BlankAtTheStartIsThere", " abcdef", " abc", true},
    {"ZeroBytesAreIgnored", std::string("xA\0Bx", 5), "ab", true},
    {"ZeroBytesAcrossABlock", At(124, std::string("a\0\0bc", 5), 300), "abc", true},
    {"NonAsciiLettersKeepTheirCase", "\xC8\x41S", "\xE8\x61s", false},
    {"StraddlesTheFirstBoundary", At(124, "abc", 300), "abc", true},
    {"StraddlesTheFirstBoundaryLater", At(123, "abc", 300), "abc", true},
    {"StraddlesTheSecondBoundary", At(248, "abc", 400), "abc", true},
    {"EndsOnTheFirstBoundary", At(122, "abc", 300), "abc", true},
    {"StartsOnTheSecondBlock", At(125, "abc", 300), "abc", true},
    {"LongTextAcrossBlocks", At(150, std::string(100, 'q') + "END", 1000), std::string(100, 'Q') + "end",
     true},
    {"LongTextNotThere", std::string(1000, 'q'), std::string(100, 'q') + "x", false},
    {"FarIntoALargeFile", At(100'000, "needle", 200'000), "NEEDLE", true},
};

INSTANTIATE_TEST_SUITE_P(Rows, FindTextTest, ::testing::ValuesIn(kTextRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FindText, EveryOffsetAroundTheBlockBoundariesIsFound) {
    TemporaryFolder root;
    // Every start from 115 to 259 for the 7-byte text is tried, covering matches before, across
    // and after both block ends. `<< offset` names the failing start.
    for (std::size_t offset = 115; offset < 260; ++offset) {
        WriteFile(root / "file.txt", At(offset, "abcdefg", 400));
        CFileFinder finder;
        EXPECT_TRUE(finder.FindTextInFile("ABCDEFG", root / "file.txt")) << offset;
    }
}

TEST(FindText, MissingFileAndFolderAreNotSearched) {
    TemporaryFolder root;
    CFileFinder finder;
    EXPECT_FALSE(finder.FindTextInFile("a", root / "none.txt"));
    // A path that does not exist and a path to a folder both return false.
    EXPECT_FALSE(finder.FindTextInFile("a", root.Path()));
}

TEST(FindText, ReportsProgressEveryTenthBlock) {
    TemporaryFolder root;
    // 25 blocks of 125 bytes; the text is absent, so the whole file is read.
    WriteFile(root / "file.txt", std::string(125 * 25, 'x'));
    int reports = 0;
    CFileFinder finder;
    finder.SetCallback(
        [](CFileFinder&, FinderEvent event, void* param) {
            if (event == feTextProgress) {
                ++*static_cast<int*>(param);
            }
        },
        &reports);
    EXPECT_FALSE(finder.FindTextInFile("abc", root / "file.txt"));
    EXPECT_EQ(reports, 2); // 26 reads: the 10th and the 20th report
}

} // namespace
} // namespace zapis
