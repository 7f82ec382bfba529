// Replacing a file whole: through a link to a file, never through a link to
// nothing, and a save past the file-size limit fails without ending the
// program.
#include "platform/whole_file.h"
#include "support/foreign_link.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>

namespace zapis {
namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

struct LinkCase {
    const char* name;
    const char* target; // relative to the folder "inde"; the link is "Archiv/odkaz.txt"
    bool targetExists;
    bool dangling;
};

class SaveOntoLink : public ::testing::TestWithParam<LinkCase> {};

TEST_P(SaveOntoLink, WritesThroughToAFileAndRefusesALinkToNothing) {
    const LinkCase& row = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Archiv")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("inde")));
    const QString target = dir.filePath(QStringLiteral("inde/") + QString::fromLatin1(row.target));
    if (row.targetExists) {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("older");
    }
    const QString link = dir.filePath(QStringLiteral("Archiv/odkaz.txt"));
    ASSERT_TRUE(QFile::link(target, link));

    EXPECT_EQ(ReplaceFileWhole(link, "result"), !row.dangling);

    EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
    EXPECT_EQ(ReadAll(target), row.dangling ? QByteArray("<missing>") : QByteArray("result"));
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("inde"))).entryList(QDir::Files | QDir::System),
              row.targetExists ? QStringList{QString::fromLatin1(row.target)} : QStringList{});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Links, SaveOntoLink, ::testing::Values(
    LinkCase{"ToAFile", "x.txt", true, false},
    LinkCase{"ToNothing", "x.txt", false, true},
    LinkCase{"ToNothingInAMissingFolder", "chyba/x.txt", false, true}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(SaveOntoLink, LinksInALoopAreRefused) {
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("b.txt")), dir.filePath(QStringLiteral("a.txt"))));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("a.txt")), dir.filePath(QStringLiteral("b.txt"))));
    EXPECT_FALSE(ReplaceFileWhole(dir.filePath(QStringLiteral("a.txt")), "result"));
}

// Another account's link in a shared folder, to a file only this user may
// write, or to a folder only this user reaches: the save is refused and
// nothing is written where the link points. A link of the folder's owner is
// followed, as one's own.
struct ForeignLinkCase {
    const char* name;
    bool sticky;
    bool nobodyOwnsTheFolder;
    const char* target; // relative to the test's folder
    const char* saved;  // the path saved, relative to the shared folder; the link is "odkaz"
    bool written;
};

class SaveOntoForeignLink : public ::testing::TestWithParam<ForeignLinkCase> {};

TEST_P(SaveOntoForeignLink, IsRefusedUnlessTheFoldersOwnerMadeIt) {
    const ForeignLinkCase& row = GetParam();
    if (!testing::CanActAsAnotherAccount()) {
        GTEST_SKIP() << testing::kNeedsRoot;
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString shared = testing::MakeSharedFolder(dir.path(), QStringLiteral("Archiv"), row.sticky);
    ASSERT_FALSE(shared.isEmpty());
    if (row.nobodyOwnsTheFolder) {
        ASSERT_EQ(::chown(QFile::encodeName(shared).constData(), testing::kNobody, testing::kNobody), 0);
    }
    const QString secret = dir.filePath(QStringLiteral("tajne.txt"));
    ASSERT_TRUE(testing::WritePrivateFile(secret, "root only"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("tajne")));
    const QString link = QDir(shared).filePath(QStringLiteral("odkaz"));
    ASSERT_TRUE(testing::PlantLinkAsNobody(dir.filePath(QString::fromLatin1(row.target)), link));

    EXPECT_EQ(ReplaceFileWhole(QDir(shared).filePath(QString::fromLatin1(row.saved)), "result"), row.written);

    EXPECT_EQ(ReadAll(secret), row.written && QByteArray(row.target) == "tajne.txt"
                                   ? QByteArray("result")
                                   : QByteArray("root only"));
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("tajne"))).entryList(QDir::Files | QDir::Hidden),
              row.written && QByteArray(row.target) == "tajne" ? QStringList{QStringLiteral("novy.txt")}
                                                               : QStringList{});
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("odkaz")});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Links, SaveOntoForeignLink, ::testing::Values(
    ForeignLinkCase{"ToAFileInAStickyFolder", true, false, "tajne.txt", "odkaz", false},
    ForeignLinkCase{"ToAFileInAFolderWithoutStickyBit", false, false, "tajne.txt", "odkaz", false},
    ForeignLinkCase{"ToAFolderOnTheWay", true, false, "tajne", "odkaz/novy.txt", false},
    ForeignLinkCase{"OfTheFoldersOwner", true, true, "tajne.txt", "odkaz", true},
    ForeignLinkCase{"ToAFolderOfTheFoldersOwner", true, true, "tajne", "odkaz/novy.txt", true}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(SaveOntoLink, PlainFilesAndNewNamesAreNoLinks) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nova.txt"));
    EXPECT_TRUE(ReplaceFileWhole(path, "result"));
    EXPECT_EQ(ReadAll(path), QByteArray("result"));
}

// In a process of its own, started as the program starts: past the limit
// the save fails, the process lives on and no file is left behind.
TEST(WholeFileDeathTest, SavePastTheFileSizeLimitFailsAndTheProgramGoesOn) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("vysledok.pdf"));
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_DFL); // as a new process has it
            IgnoreFileSizeLimitSignal();
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 4096;
            setrlimit(RLIMIT_FSIZE, &limit);
            const bool saved = ReplaceFileWhole(path, QByteArray(10000, 'x'));
            std::_Exit(saved ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

} // namespace
} // namespace zapis
