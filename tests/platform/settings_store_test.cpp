/*
 * Tests IniSettingsStore, which keeps string values by section and name in one INI file, against
 * real files in a temporary folder. Asking for a value creates nothing; the first successful
 * SetValue creates the file. Writing replaces the named line, adds it to its section or appends
 * the section, and keeps every other byte, line ending and encoding. Unreadable, oversized or
 * uncreatable files, values that could not be read back and failed writes all leave the file as it
 * was. Kept contents serve reads only while they match the file, and MachineSettingsPath and
 * ProgramServices choose the program's file.
 */
#include "app/program_services.h"
#include "platform/settings_store.h"

#include "support/file_size_limit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace zapis {
namespace {

const QString kKey = QStringLiteral("SOFTWARE\\qvn");
const QString kName = QStringLiteral("ZapisEditorPathOwn");

class IniSettingsStoreTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    // The store sits two folders deep, so WriteStore makes those folders first, and one test can
    // block creation by putting a file where the etc folder belongs.
    QString StorePath() const { return folder_.filePath(QStringLiteral("etc/qvn/ZapisEditor.ini")); }

    void WriteStore(const QByteArray& bytes) const {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(StorePath()).absolutePath()));
        QFile file(StorePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray ReadStore() const {
        QFile file(StorePath());
        // A file that cannot be opened reads as empty bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder_;
};

TEST_F(IniSettingsStoreTest, MissingStoreIsCreatedOnFirstWrite) {
    IniSettingsStore store(StorePath());
    EXPECT_EQ(store.Value(kKey, kName), std::nullopt);
    EXPECT_TRUE(store.MayWrite());
    EXPECT_FALSE(QFile::exists(StorePath())); // asking creates nothing
    ASSERT_TRUE(store.SetValue(kKey, kName, QStringLiteral("/srv/texty")));
    EXPECT_EQ(store.Value(kKey, kName), QStringLiteral("/srv/texty"));
    // A new store is written with LF line ends and a newline after its last line.
    EXPECT_EQ(ReadStore(), QByteArray("[SOFTWARE\\qvn]\nZapisEditorPathOwn=/srv/texty\n"));
}

TEST_F(IniSettingsStoreTest, ReadsItsOwnSectionOnly) {
    WriteStore("; machine settings\r\n"
               "[other]\r\nZapisEditorPathOwn=/wrong\r\n"
               "[ software\\QVN ]\r\n  zapiseditorpathown =  /srv/texty=1 \r\nZapisEditorPathEdit=\r\n"
               "[later]\r\nZapisEditorPathArchive=/wrong\r\n");
    IniSettingsStore store(StorePath());
    // The section is found despite spaces and other case in its header, and the name despite case
    // and spaces. The value is trimmed at both ends but keeps its inner '='; an empty value gives
    // an empty string, not nullopt; names in other sections are not seen.
    EXPECT_EQ(store.Value(kKey, kName), QStringLiteral("/srv/texty=1"));
    EXPECT_EQ(store.Value(kKey, QStringLiteral("ZapisEditorPathEdit")), QString());
    EXPECT_EQ(store.Value(kKey, QStringLiteral("ZapisEditorPathArchive")), std::nullopt);
}

TEST_F(IniSettingsStoreTest, WritingKeepsEverythingElse) {
    WriteStore(
        "; machine settings\n[other]\nx=1\n\n[SOFTWARE\\qvn]\nZapisEditorPathOwn=/old\n\n[later]\ny=2\n");
    IniSettingsStore store(StorePath());
    // The old line is replaced where it stands, and the new name is added after the section's last
    // value, before the blank line that precedes the next section.
    ASSERT_TRUE(store.SetValue(kKey, kName, QStringLiteral("/new")));
    ASSERT_TRUE(store.SetValue(kKey, QStringLiteral("ZapisEditorPathEdit"), QStringLiteral("/edit")));
    EXPECT_EQ(ReadStore(),
              QByteArray("; machine settings\n[other]\nx=1\n\n[SOFTWARE\\qvn]\nZapisEditorPathOwn=/new\n"
                         "ZapisEditorPathEdit=/edit\n\n[later]\ny=2\n"));
}

TEST_F(IniSettingsStoreTest, MissingSectionIsAppended) {
    // The last line has no newline, so one is added, then a blank line separates the new section.
    WriteStore("[other]\nx=1");
    IniSettingsStore store(StorePath());
    ASSERT_TRUE(store.SetValue(kKey, kName, QStringLiteral("/t")));
    EXPECT_EQ(ReadStore(), QByteArray("[other]\nx=1\n\n[SOFTWARE\\qvn]\nZapisEditorPathOwn=/t\n"));
}

TEST_F(IniSettingsStoreTest, KeepsSlovakPathsInUtf8) {
    IniSettingsStore store(StorePath());
    ASSERT_TRUE(store.SetValue(kKey, kName, QStringLiteral("/srv/Texty úloh")));
    EXPECT_EQ(store.Value(kKey, kName), QStringLiteral("/srv/Texty úloh"));
    EXPECT_TRUE(ReadStore().contains("Texty \xC3\xBAloh"));
}

// Each of these could not be read back as written: a line break, a leading space that reading
// trims, an '=' in the name, or an empty name. The old value stays.
TEST_F(IniSettingsStoreTest, RefusesWhatItCannotReadBack) {
    WriteStore("[SOFTWARE\\qvn]\nZapisEditorPathOwn=/old\n");
    IniSettingsStore store(StorePath());
    EXPECT_FALSE(store.SetValue(kKey, kName, QStringLiteral("/a\nb")));
    EXPECT_FALSE(store.SetValue(kKey, kName, QStringLiteral(" /lead")));
    EXPECT_FALSE(store.SetValue(kKey, QStringLiteral("a=b"), QStringLiteral("/x")));
    EXPECT_FALSE(store.SetValue(kKey, QString(), QStringLiteral("/x")));
    EXPECT_EQ(store.Value(kKey, kName), QStringLiteral("/old"));
}

TEST_F(IniSettingsStoreTest, StoreThatCannotBeCreatedIsReadOnly) {
    // A file named etc stands where a folder is needed, so the store can neither be created nor
    // read.
    QFile blocker(folder_.filePath(QStringLiteral("etc")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    IniSettingsStore store(StorePath());
    EXPECT_FALSE(store.MayWrite());
    EXPECT_FALSE(store.SetValue(kKey, kName, QStringLiteral("/t")));
    EXPECT_EQ(store.Value(kKey, kName), std::nullopt);
}

TEST_F(IniSettingsStoreTest, FolderInPlaceOfTheStoreIsNeitherReadNorWritten) {
    ASSERT_TRUE(QDir().mkpath(StorePath()));
    IniSettingsStore store(StorePath());
    EXPECT_EQ(store.Value(kKey, kName), std::nullopt);
    EXPECT_FALSE(store.MayWrite());
    EXPECT_FALSE(store.SetValue(kKey, kName, QStringLiteral("/t")));
}

TEST_F(IniSettingsStoreTest, OversizedStoreIsNeitherReadNorReplaced) {
    // 2 << 20 adds 2097152 bytes of ';', making the file oversized: the store reads nothing from
    // it and leaves it untouched.
    const QByteArray bytes = "[SOFTWARE\\qvn]\nZapisEditorPathOwn=/t\n" + QByteArray(2 << 20, ';');
    WriteStore(bytes);
    IniSettingsStore store(StorePath());
    EXPECT_EQ(store.Value(kKey, kName), std::nullopt);
    EXPECT_FALSE(store.SetValue(kKey, kName, QStringLiteral("/new")));
    EXPECT_EQ(ReadStore().size(), bytes.size());
}

TEST_F(IniSettingsStoreTest, FullDiskLeavesTheOldStoreWhole) {
    const QByteArray bytes =
        "[other]\n" + QByteArray(4000, ';') + "\n[SOFTWARE\\qvn]\nZapisEditorPathOwn=/old\n";
    WriteStore(bytes);
    IniSettingsStore store(StorePath());
    {
        // While this FileSizeLimit is in scope the rewrite of the file of over 4000 bytes fails.
        // The old file must stay byte for byte, and its old value must still be read.
        testing::FileSizeLimit limit(1000);
        EXPECT_FALSE(store.SetValue(kKey, kName, QStringLiteral("/new")));
    }
    EXPECT_EQ(ReadStore(), bytes);
    EXPECT_EQ(store.Value(kKey, kName), QStringLiteral("/old"));
    // Listing hidden files too shows that no hidden temporary file is left beside the store.
    EXPECT_EQ(QDir(QFileInfo(StorePath()).absolutePath()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("ZapisEditor.ini")});
}

// before is written raw, value is set under kName, and after is the exact byte content expected.
struct KeepBytesCase {
    const char* name;
    QByteArray before;
    QString value;
    QByteArray after;
};

class KeepBytesRows : public IniSettingsStoreTest, public ::testing::WithParamInterface<KeepBytesCase> {};

TEST_P(KeepBytesRows, WriteChangesOnlyTheValuesLine) {
    const KeepBytesCase& c = GetParam();
    WriteStore(c.before);
    IniSettingsStore store(StorePath());
    ASSERT_TRUE(store.SetValue(kKey, kName, c.value));
    EXPECT_EQ(ReadStore(), c.after);
    EXPECT_EQ(store.Value(kKey, kName), c.value);
}

// Worked rows: in a CRLF section the added line ends in CRLF, and a section added to a CRLF file
// gets a CRLF blank line. A lone CR inside another line stays. A last line ending in CR gains only
// LF, while the new line ends in LF like the section's header.
INSTANTIATE_TEST_SUITE_P(
    IniSettingsStore, KeepBytesRows,
    ::testing::Values(
        KeepBytesCase{"CrLfValueReplaced", "[SOFTWARE\\qvn]\r\nZapisEditorPathOwn=/old\r\nx=1\r\n",
                      QStringLiteral("/new"), "[SOFTWARE\\qvn]\r\nZapisEditorPathOwn=/new\r\nx=1\r\n"},
        KeepBytesCase{"OtherBytesNotUtf8",
                      "; \xE8"
                      "as\n[other]\nx=\xFF\xFE\n[SOFTWARE\\qvn]\nZapisEditorPathOwn=/\x9A\n",
                      QStringLiteral("/texty"),
                      "; \xE8"
                      "as\n[other]\nx=\xFF\xFE\n[SOFTWARE\\qvn]\nZapisEditorPathOwn=/texty\n"},
        KeepBytesCase{"LoneCrInAnotherLine", "[other]\nx=a\rb\n[SOFTWARE\\qvn]\n", QStringLiteral("/t"),
                      "[other]\nx=a\rb\n[SOFTWARE\\qvn]\nZapisEditorPathOwn=/t\n"},
        KeepBytesCase{"ValueAddedToCrLfSection", "[SOFTWARE\\qvn]\r\na=\xE1\r\n\r\n[later]\r\n",
                      QStringLiteral("/t"),
                      "[SOFTWARE\\qvn]\r\na=\xE1\r\nZapisEditorPathOwn=/t\r\n\r\n[later]\r\n"},
        KeepBytesCase{"SectionAddedToCrLfFile", "[other]\r\nx=\x9A\r\n", QStringLiteral("/t"),
                      "[other]\r\nx=\x9A\r\n\r\n[SOFTWARE\\qvn]\r\nZapisEditorPathOwn=/t\r\n"},
        KeepBytesCase{"UnfinishedLastLineOfTheSection", "[SOFTWARE\\qvn]\r\na=\xE1", QStringLiteral("/t"),
                      "[SOFTWARE\\qvn]\r\na=\xE1\r\nZapisEditorPathOwn=/t\r\n"},
        KeepBytesCase{"UnfinishedLastLineEndingInCr", "[SOFTWARE\\qvn]\na=1\r", QStringLiteral("/t"),
                      "[SOFTWARE\\qvn]\na=1\r\nZapisEditorPathOwn=/t\n"}),
    [](const ::testing::TestParamInfo<KeepBytesCase>& info) { return std::string(info.param.name); });

// A store that trusts every stamp at once, so that its kept contents serve
// from the first read on.
constexpr std::chrono::nanoseconds kTrustAtOnce = -std::chrono::hours(1);

// With kTrustAtOnce the kept contents serve reads at once, so these reads show that each SetValue
// updates what is kept, not only the file.
TEST_F(IniSettingsStoreTest, KeptContentsFollowItsOwnWrites) {
    WriteStore("[SOFTWARE\\qvn]\nZapisEditorPathOwn=/old\n");
    IniSettingsStore store(StorePath(), kTrustAtOnce);
    ASSERT_EQ(store.Value(kKey, kName), QStringLiteral("/old"));
    ASSERT_TRUE(store.SetValue(kKey, kName, QStringLiteral("/new")));
    EXPECT_EQ(store.Value(kKey, kName), QStringLiteral("/new"));
    ASSERT_TRUE(store.SetValue(kKey, QStringLiteral("ZapisEditorPathEdit"), QStringLiteral("/edit")));
    EXPECT_EQ(store.Value(kKey, kName), QStringLiteral("/new"));
    EXPECT_EQ(store.Value(kKey, QStringLiteral("ZapisEditorPathEdit")), QStringLiteral("/edit"));
}

// Each outside change must be seen despite the kept contents: the file replaced by another store,
// rewritten in place with a longer text, and removed and then written again.
TEST_F(IniSettingsStoreTest, KeptContentsFollowChangesFromOutside) {
    WriteStore("[SOFTWARE\\qvn]\nZapisEditorPathOwn=/old\n");
    IniSettingsStore store(StorePath(), kTrustAtOnce);
    ASSERT_EQ(store.Value(kKey, kName), QStringLiteral("/old"));

    IniSettingsStore other(StorePath()); // another program's store, replacing the file
    ASSERT_TRUE(other.SetValue(kKey, kName, QStringLiteral("/other")));
    EXPECT_EQ(store.Value(kKey, kName), QStringLiteral("/other"));

    WriteStore("[SOFTWARE\\qvn]\nZapisEditorPathOwn=/rewritten in place\n");
    EXPECT_EQ(store.Value(kKey, kName), QStringLiteral("/rewritten in place"));

    ASSERT_TRUE(QFile::remove(StorePath()));
    EXPECT_EQ(store.Value(kKey, kName), std::nullopt);
    WriteStore("[SOFTWARE\\qvn]\nZapisEditorPathOwn=/back\n");
    EXPECT_EQ(store.Value(kKey, kName), QStringLiteral("/back"));
}

// Rewritten in place with as many bytes within one tick of the file clock,
// the file keeps its stamp: a file changed a moment ago is read every time.
TEST_F(IniSettingsStoreTest, FileChangedAMomentAgoIsReadAgain) {
    IniSettingsStore store(StorePath());
    // The values are all four bytes long, so the file's size never gives the change away.
    for (const char* value : {"/aaa", "/bbb", "/ccc", "/ddd"}) {
        WriteStore(QByteArray("[SOFTWARE\\qvn]\nZapisEditorPathOwn=") + value + '\n');
        EXPECT_EQ(store.Value(kKey, kName), QString::fromLatin1(value));
    }
}

// A folder at the store path reads as nullopt and must not be kept, so once a file takes its place
// the value is read even though stamps are trusted at once.
TEST_F(IniSettingsStoreTest, UnreadableStoreIsNotKept) {
    ASSERT_TRUE(QDir().mkpath(StorePath()));
    IniSettingsStore store(StorePath(), kTrustAtOnce);
    EXPECT_EQ(store.Value(kKey, kName), std::nullopt);
    ASSERT_TRUE(QDir().rmdir(StorePath()));
    WriteStore("[SOFTWARE\\qvn]\nZapisEditorPathOwn=/t\n");
    EXPECT_EQ(store.Value(kKey, kName), QStringLiteral("/t"));
}

// The relative name is resolved against the working folder at construction, so changing the folder
// later does not move the file. The old working folder is restored before the final check.
TEST_F(IniSettingsStoreTest, RelativePathIsFixedAtConstruction) {
    const QString saved = QDir::currentPath();
    QDir::setCurrent(folder_.path());
    IniSettingsStore store(QStringLiteral("machine.ini"));
    QDir::setCurrent(QDir::tempPath());
    EXPECT_EQ(store.FilePath(), folder_.filePath(QStringLiteral("machine.ini")));
    ASSERT_TRUE(store.SetValue(kKey, kName, QStringLiteral("/t")));
    QDir::setCurrent(saved);
    EXPECT_TRUE(QFile::exists(folder_.filePath(QStringLiteral("machine.ini"))));
}

// The variable's value is used as given; it is unset afterwards so later tests see the default
// path.
TEST(MachineSettingsPath, EnvironmentVariableChoosesTheFile) {
    qputenv(kMachineSettingsVariable, "/tmp/somewhere/machine.ini");
    EXPECT_EQ(MachineSettingsPath(), QStringLiteral("/tmp/somewhere/machine.ini"));
    qunsetenv(kMachineSettingsVariable);
}

// In QStandardPaths test mode standard locations move to test folders whose paths contain qttest,
// and the store's file lies under qvn there.
TEST(MachineSettingsPath, TestModeKeepsTheStoreInTheTestFolder) {
    qunsetenv(kMachineSettingsVariable);
    QStandardPaths::setTestModeEnabled(true);
    const QString path = MachineSettingsPath();
    QStandardPaths::setTestModeEnabled(false);
    EXPECT_TRUE(path.contains(QStringLiteral("qttest"))) << path.toStdString();
    EXPECT_TRUE(path.endsWith(QStringLiteral("/qvn/ZapisEditor.ini")));
}

TEST(MachineSettings, TheProgramsContextHoldsTheIniStoreAtItsPath) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("m.ini"));
    qputenv(kMachineSettingsVariable, path.toUtf8());
    // The variable is unset before Context() is used, so the path is taken while ProgramServices
    // is constructed.
    ProgramServices program;
    qunsetenv(kMachineSettingsVariable);
    ASSERT_TRUE(program.Context().machineSettings().SetValue(QStringLiteral("K"), QStringLiteral("A"),
                                                             QStringLiteral("1")));
    // A separate store on the same path reads the value back from the file.
    EXPECT_EQ(IniSettingsStore(path).Value(QStringLiteral("K"), QStringLiteral("A")), QStringLiteral("1"));
}

} // namespace
} // namespace zapis
