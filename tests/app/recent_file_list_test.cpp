/*
 * Tests RecentFileList, a list that holds at most the count it is built with and keeps the newest
 * path first. A path that is added again moves to the top instead of being repeated; paths are
 * made absolute and compared case-sensitively. The list is written to, and read back from, the
 * "Recent File List" group of a QSettings file under the keys File1, File2 and so on.
 */
#include "app/recent_file_list.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

namespace zapis {
namespace {

// Builds an expected list by prefixing each name with "/texts/", keeping the order given.
QStringList Paths(std::initializer_list<const char*> names) {
    QStringList paths;
    for (const char* name : names) {
        paths << QStringLiteral("/texts/") + QLatin1String(name);
    }
    return paths;
}

// Seven paths are added to a list of six: "1", the oldest, drops off, and the other six come back
// newest first.
TEST(RecentFileList, NewestComesFirstAndTheOldestFallsOff) {
    RecentFileList list(6);
    for (const char* name : {"1", "2", "3", "4", "5", "6", "7"}) {
        list.Add(QStringLiteral("/texts/") + QLatin1String(name));
    }
    EXPECT_EQ(list.GetSize(), 6);
    EXPECT_EQ(list.Paths(), Paths({"7", "6", "5", "4", "3", "2"}));
}

TEST(RecentFileList, OpeningAListedFileAgainMovesItUp) {
    RecentFileList list(6);
    for (const char* name : {"a", "b", "c"}) {
        list.Add(QStringLiteral("/texts/") + QLatin1String(name));
    }
    // "/texts/./x/../a" reduces to "/texts/a", so it matches the listed "a" and moves that entry
    // to the top instead of adding a fourth one.
    list.Add(QStringLiteral("/texts/./x/../a"));
    EXPECT_EQ(list.Paths(), Paths({"a", "c", "b"}));
}

TEST(RecentFileList, NamesDifferingInCaseAreDifferentFiles) {
    RecentFileList list(6);
    list.Add(QStringLiteral("/texts/a.txt"));
    list.Add(QStringLiteral("/texts/A.txt"));
    EXPECT_EQ(list.Count(), 2);
}

// A relative name is made absolute against the current directory, so only its leading slash and
// its ending are checked.
TEST(RecentFileList, RelativePathIsStoredAbsolute) {
    RecentFileList list(6);
    list.Add(QStringLiteral("diktat.txt"));
    ASSERT_EQ(list.Count(), 1);
    EXPECT_TRUE(list[0].startsWith(QLatin1Char('/')));
    EXPECT_TRUE(list[0].endsWith(QStringLiteral("/diktat.txt")));
}

// The empty path is not added, so the list holds one entry; Remove(-1) and Remove(1) then fall
// outside that range and change nothing.
TEST(RecentFileList, EmptyPathAndBadIndexChangeNothing) {
    RecentFileList list(6);
    list.Add(QString());
    list.Add(QStringLiteral("/texts/a"));
    list.Remove(-1);
    list.Remove(1);
    EXPECT_EQ(list.Paths(), Paths({"a"}));
    list.Remove(0);
    EXPECT_EQ(list.Count(), 0);
}

TEST(RecentFileList, SurvivesInTheSettings) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QSettings settings(folder.filePath(QStringLiteral("user.ini")), QSettings::IniFormat);
    RecentFileList written(6);
    for (const char* name : {"a", "b", "c"}) {
        written.Add(QStringLiteral("/texts/") + QLatin1String(name));
    }
    // File1 holds the newest entry, so "c" is written first and "a", the oldest, lands in File3.
    written.WriteList(settings);
    EXPECT_EQ(settings.value(QStringLiteral("Recent File List/File1")).toString(),
              QStringLiteral("/texts/c"));
    EXPECT_EQ(settings.value(QStringLiteral("Recent File List/File3")).toString(),
              QStringLiteral("/texts/a"));

    // Writing the shorter list deletes the key past its new end, so no stale File3 is left to be
    // read back.
    written.Remove(0);
    written.WriteList(settings);
    EXPECT_FALSE(settings.contains(QStringLiteral("Recent File List/File3")));

    RecentFileList read(6);
    read.ReadList(settings);
    EXPECT_EQ(read.Paths(), Paths({"b", "a"}));
}

// File1 and File3 are read in spite of the gap at File2; File7 lies past the list's size of six
// and is not read.
TEST(RecentFileList, ReadingSkipsGapsAndKeepsOnlyItsSize) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QSettings settings(folder.filePath(QStringLiteral("user.ini")), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Recent File List/File1"), QStringLiteral("/texts/1"));
    settings.setValue(QStringLiteral("Recent File List/File3"), QStringLiteral("/texts/3"));
    settings.setValue(QStringLiteral("Recent File List/File7"), QStringLiteral("/texts/7"));
    RecentFileList list(6);
    list.ReadList(settings);
    EXPECT_EQ(list.Paths(), Paths({"1", "3"}));
}

} // namespace
} // namespace zapis
