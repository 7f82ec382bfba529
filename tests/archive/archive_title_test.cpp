// Titles of archived files and which chosen files go to the PDF viewer.
#include "archive/archive_title.h"

#include <gtest/gtest.h>

namespace zapis {
namespace {

// One case: a gtest-friendly name, the archived file's path and the title ArchiveTitleOfPath must
// give for it.
struct TitleCase {
    const char* name;
    const char* path;
    const char* title;
};

class ArchiveTitleTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(ArchiveTitleTest, TitleOfPath) {
    EXPECT_EQ(ArchiveTitleOfPath(QString::fromUtf8(GetParam().path)), QString::fromUtf8(GetParam().title));
}

// The cases show that only the part after the last '/' or '\\', or after a drive's colon, is kept.
// Only an all-lower or all-upper ".txt" ending is cut from it, so "x.Txt" and "result.pdf" stay
// whole and a bare name comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Paths, ArchiveTitleTest,
    ::testing::Values(TitleCase{"BackslashesAndCapitalEnding", "C:\\A\\B.TXT", "B"},
                      TitleCase{"DriveOnly", "D:name.txt", "name"},
                      TitleCase{"MixedCaseEndingStays", "x.Txt", "x.Txt"},
                      TitleCase{"Slashes", "/home/jana/Archiv/Jana_Diktat_vtx.txt", "Jana_Diktat_vtx"},
                      TitleCase{"LastSeparatorWins", "/a\\b/c.txt", "c"},
                      TitleCase{"SlovakName", "/archiv/Nováková_vtx.TXT", "Nováková_vtx"},
                      TitleCase{"OtherEndingStays", "/archiv/result.pdf", "result.pdf"},
                      TitleCase{"BareName", "name", "name"}),
    [](const auto& info) { return std::string(info.param.name); });

// Only ".pdf" or ".PDF" at the end counts, so a mixed-case ending is refused. A path that is
// nothing but ".pdf", with no name before it, is refused too.
TEST(ArchivePdfTest, OnlyLowerOrUpperCasePdfEndingsGoToTheViewer) {
    EXPECT_TRUE(IsPdfArchivePath(QStringLiteral("/a/X.PDF")));
    EXPECT_TRUE(IsPdfArchivePath(QStringLiteral("/a/x.pdf")));
    EXPECT_FALSE(IsPdfArchivePath(QStringLiteral("/a/X.Pdf")));
    EXPECT_FALSE(IsPdfArchivePath(QStringLiteral(".pdf")));
    EXPECT_FALSE(IsPdfArchivePath(QStringLiteral("/a/x.txt")));
}

} // namespace
} // namespace zapis
