/*
 * Tests the start-up that fills the program's directories. InitProgramDirectory sets the program
 * folder and starts every data directory there. RunDirectoryStartup then takes each data directory
 * from ZapisEditorDir.CFG beside the program, or else from the settings store, writing defaults
 * back where the store allows. SaveDirectories writes the four store values. The fixture builds a
 * program folder in a temporary folder, plugs a fake or INI store into a TestServices context, and
 * checks the context's directories, the store's recorded reads and writes, and the messages shown.
 */
#include "settings/directory_settings.h"

#include "platform/settings_store.h"
#include "support/fake_services.h"
#include "support/fake_settings_store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>

namespace zapis {
namespace {

using testing::FakeMessages;
using testing::FakeSettingsStore;

// Same order as kValueNames, so index i pairs a Directories field with the store value name it is
// saved under.
const std::array<QString Directories::*, 4> kDataDirectories{&Directories::profile, &Directories::archive,
                                                             &Directories::text, &Directories::edit};
// Also the order in which SaveDirectories writes the values, as the test checking attemptedWrites
// expects.
const QStringList kValueNames{kProfileValue, kArchiveValue, kTextValue, kEditValue};

// A program folder in a temporary folder, a test context whose directories
// the start-up replaces, and the current folder put back afterwards.
class DirectorySettingsTest : public ::testing::Test {
  protected:
    // The current folder is saved before anything changes it: both the tests and the start-up
    // itself call QDir::setCurrent.
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        savedCurrent_ = QDir::currentPath();
        programDir_ = root_.filePath(QStringLiteral("program"));
        ASSERT_TRUE(QDir().mkpath(programDir_));
    }
    // Restoring it keeps a later test from resolving relative paths against a folder left by this
    // one.
    void TearDown() override { QDir::setCurrent(savedCurrent_); }

    // Read after Startup, because the start-up replaces the context's directories.
    const Directories& Dirs() { return services_.Context().directories(); }
    void Plug(SettingsStore& store) { services_.Use(store); }
    // False means the start must stop; by then the error message has been shown through the fake
    // messages.
    bool Startup(const QString& programFile) { return RunDirectoryStartup(services_, programFile); }

    // The file is never created; only its folder is used.
    QString ProgramFile() const { return programDir_ + QStringLiteral("/zapis-editor"); }

    QString MakeDir(const QString& relative) const {
        const QString path = root_.filePath(relative);
        EXPECT_TRUE(QDir().mkpath(path));
        return path;
    }

    // Puts the configuration file in the program folder, where the start-up looks for it.
    void WriteConfig(const QByteArray& bytes) const {
        QFile file(programDir_ + QStringLiteral("/ZapisEditorDir.CFG"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static void ExpectAllDataDirectories(const Directories& directories, const QString& expected) {
        for (QString Directories::*directory : kDataDirectories) {
            EXPECT_EQ(directories.*directory, expected);
        }
    }

    QTemporaryDir root_;
    QString programDir_;
    QString savedCurrent_;
    testing::TestServices services_;
    // Declared after services_, so the reference binds to an already constructed member.
    FakeMessages& messages_ = services_.messages;
};

// The return value 1 means success. Besides the program folder, every data directory starts as
// that folder.
TEST_F(DirectorySettingsTest, ProgramDirectoryIsTheFolderOfTheProgram) {
    Directories directories;
    ASSERT_EQ(InitProgramDirectory(directories, QStringLiteral("/opt/zapis/bin/zapis-editor")), 1);
    EXPECT_EQ(directories.program, QStringLiteral("/opt/zapis/bin"));
    ExpectAllDataDirectories(directories, QStringLiteral("/opt/zapis/bin"));
}

// A program in the root yields "/" rather than an empty folder.
TEST_F(DirectorySettingsTest, ProgramInTheRootFolder) {
    Directories directories;
    ASSERT_EQ(InitProgramDirectory(directories, QStringLiteral("/zapis-editor")), 1);
    EXPECT_EQ(directories.program, QStringLiteral("/"));
}

// With no separator, the start stops before any lookup: one error message, an empty program
// folder, the directories unchanged and no store reads.
TEST_F(DirectorySettingsTest, ProgramPathWithoutSeparatorStopsTheStart) {
    FakeSettingsStore store;
    Plug(store);
    const QString textsBefore = Dirs().text;
    EXPECT_FALSE(Startup(QStringLiteral("zapis-editor")));
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, QStringLiteral("Chybná cesta k programu!"));
    EXPECT_EQ(messages_.shown[0].title, QStringLiteral("ZAPIS: CHYBA"));
    EXPECT_EQ(messages_.shown[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(Dirs().program.isEmpty());
    EXPECT_EQ(Dirs().text, textsBefore);
    EXPECT_TRUE(store.reads.isEmpty());
}

// The INI store's folders do not exist yet; the start-up creates them and writes the program
// folder under all four value names.
TEST_F(DirectorySettingsTest, EmptyWritableStoreIsFilledWithTheProgramDirectory) {
    IniSettingsStore store(root_.filePath(QStringLiteral("etc/qvn/ZapisEditor.ini")));
    Plug(store);
    const bool started = Startup(ProgramFile());
    ASSERT_TRUE(started);
    EXPECT_TRUE(messages_.shown.empty());
    ExpectAllDataDirectories(Dirs(), programDir_);
    for (const QString& name : kValueNames) {
        EXPECT_EQ(store.Value(kDirectoryKey, name), programDir_) << name.toStdString();
    }
}

// A regular file named "etc" keeps the store's folder from being made. The start still succeeds
// silently with the defaults, and no store file appears.
TEST_F(DirectorySettingsTest, StoreThatCannotBeWrittenLeavesTheProgramDirectory) {
    // A regular file where the store's folder would have to be.
    QFile blocker(root_.filePath(QStringLiteral("etc")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    IniSettingsStore store(root_.filePath(QStringLiteral("etc/qvn/ZapisEditor.ini")));
    Plug(store);
    const bool started = Startup(ProgramFile());
    ASSERT_TRUE(started);
    EXPECT_TRUE(messages_.shown.empty());
    ExpectAllDataDirectories(Dirs(), programDir_);
    EXPECT_FALSE(QFile::exists(store.FilePath()));
}

// From a read-only store, the archive value is taken, the others fall back to the program folder,
// and no write is even attempted.
TEST_F(DirectorySettingsTest, ReadOnlyStoreIsReadAndNeverWritten) {
    FakeSettingsStore store;
    Plug(store);
    store.mayWrite = false;
    const QString archive = MakeDir(QStringLiteral("archive"));
    store.Store(kArchiveValue, archive);
    ASSERT_TRUE(Startup(ProgramFile()));
    EXPECT_EQ(Dirs().archive, archive);
    EXPECT_EQ(Dirs().profile, programDir_);
    EXPECT_EQ(Dirs().text, programDir_);
    EXPECT_TRUE(store.attemptedWrites.isEmpty());
    EXPECT_TRUE(messages_.shown.empty());
}

// The stored folders under /data are never created, which shows that stored values are not checked
// for existence and, being present, are not written back.
TEST_F(DirectorySettingsTest, StoredValuesAreTakenAsTheyStand) {
    FakeSettingsStore store;
    Plug(store);
    for (const QString& name : kValueNames) {
        store.Store(name, QStringLiteral("/data/") + name);
    }
    ASSERT_TRUE(Startup(ProgramFile()));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Dirs().*kDataDirectories[i], QStringLiteral("/data/") + kValueNames[i]);
    }
    EXPECT_TRUE(store.attemptedWrites.isEmpty());
}

// Current is moved elsewhere to show it plays no part. "work/../edits/" resolves against the
// program folder and is cleaned to programDir_/edits without the trailing slash. The empty text
// value falls back to the program folder.
TEST_F(DirectorySettingsTest, RelativeStoredValueIsTakenAgainstTheProgramDirectory) {
    FakeSettingsStore store;
    Plug(store);
    store.Store(kEditValue, QStringLiteral("work/../edits/"));
    store.Store(kTextValue, QString());
    QDir::setCurrent(MakeDir(QStringLiteral("elsewhere")));
    ASSERT_TRUE(Startup(ProgramFile()));
    EXPECT_EQ(Dirs().edit, programDir_ + QStringLiteral("/edits"));
    EXPECT_EQ(Dirs().text, programDir_);
}

// One stored profile value length and whether the start-up must replace it.
struct StoredLengthRow {
    const char* name;
    int length;    // bytes of the stored value
    bool replaced; // rewritten with the default
};

class StoredLengthTest : public DirectorySettingsTest,
                         public ::testing::WithParamInterface<StoredLengthRow> {};

// The value is '/' plus length-1 'd's, so its size is exactly row.length. 199 is kept, while 200
// and more are replaced by the program folder in both the context and the store.
TEST_P(StoredLengthTest, OverLongValueIsReplacedByTheDefault) {
    const StoredLengthRow& row = GetParam();
    FakeSettingsStore store;
    Plug(store);
    const QString stored = QLatin1Char('/') + QString(row.length - 1, QLatin1Char('d'));
    store.Store(kProfileValue, stored);
    ASSERT_TRUE(Startup(ProgramFile()));
    EXPECT_EQ(Dirs().profile, row.replaced ? programDir_ : stored);
    EXPECT_EQ(store.Stored(kProfileValue), row.replaced ? programDir_ : stored);
}

INSTANTIATE_TEST_SUITE_P(Lengths, StoredLengthTest,
                         ::testing::Values(StoredLengthRow{"Bytes199", 199, false},
                                           StoredLengthRow{"Bytes200", 200, true},
                                           StoredLengthRow{"Bytes250", 250, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The over-long value is still replaced in the context, but not in a read-only store.
TEST_F(DirectorySettingsTest, OverLongValueInReadOnlyStoreGivesTheDefault) {
    FakeSettingsStore store;
    Plug(store);
    store.mayWrite = false;
    store.Store(kTextValue, QString(300, QLatin1Char('t')));
    ASSERT_TRUE(Startup(ProgramFile()));
    EXPECT_EQ(Dirs().text, programDir_);
    EXPECT_TRUE(store.attemptedWrites.isEmpty());
}

// The profile comes from the store, and the write of the archive default fails. The start stops
// with one install error. Profile keeps its loaded value, text has been reset by the first step,
// and archive is the only write attempted: the loaded profile is not written back, and nothing
// after archive is tried.
TEST_F(DirectorySettingsTest, FailedWriteStopsTheStartAndKeepsWhatWasLoaded) {
    FakeSettingsStore store;
    Plug(store);
    const QString profiles = MakeDir(QStringLiteral("profiles"));
    store.Store(kProfileValue, profiles);
    store.failWrites = {kArchiveValue};
    Directories untouched = Dirs();
    untouched.text = QStringLiteral("/untouched");
    services_.Context().SetDirectories(untouched);
    EXPECT_FALSE(Startup(ProgramFile()));
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, QStringLiteral("Chybná inštalácia!"));
    EXPECT_EQ(messages_.shown[0].title, QStringLiteral("ZAPIS: CHYBA"));
    EXPECT_EQ(messages_.shown[0].icon, QMessageBox::Critical);
    EXPECT_EQ(Dirs().profile, profiles);
    EXPECT_EQ(Dirs().archive, programDir_);
    EXPECT_EQ(Dirs().text, programDir_); // the program directory, from the first step
    EXPECT_EQ(store.attemptedWrites, QStringList{kArchiveValue});
}

// '/' plus 199 'p's gives a 200-byte program folder, which is refused before the store is read at
// all.
TEST_F(DirectorySettingsTest, ProgramDirectoryOf200BytesCannotBeStored) {
    FakeSettingsStore store;
    Plug(store);
    const QString longFolder = QLatin1Char('/') + QString(199, QLatin1Char('p'));
    EXPECT_FALSE(Startup(longFolder + QStringLiteral("/zapis-editor")));
    EXPECT_EQ(messages_.Texts(), QStringList{QStringLiteral("Chybná inštalácia!")});
    EXPECT_TRUE(store.reads.isEmpty());
}

// A 301-character folder is kept whole by InitProgramDirectory.
TEST_F(DirectorySettingsTest, LongProgramPathIsNotCut) {
    FakeSettingsStore store;
    Plug(store);
    store.mayWrite = false;
    const QString folder =
        QLatin1Char('/') + QString(150, QLatin1Char('a')) + QLatin1Char('/') + QString(150, QLatin1Char('b'));
    Directories directories;
    ASSERT_EQ(InitProgramDirectory(directories, folder + QStringLiteral("/zapis-editor")), 1);
    EXPECT_EQ(directories.program, folder);
}

// An existing configured folder wins: the store is neither read nor written for the text value,
// and the current folder moves there. The other values still get their defaults written.
TEST_F(DirectorySettingsTest, ConfiguredExistingDirectoryWinsOverTheStore) {
    FakeSettingsStore store;
    Plug(store);
    const QString texts = MakeDir(QStringLiteral("texty"));
    WriteConfig("DIR_TEXT = \"" + texts.toUtf8() + "\"\r\n");
    ASSERT_TRUE(Startup(ProgramFile()));
    EXPECT_EQ(Dirs().text, texts);
    EXPECT_FALSE(store.reads.contains(kTextValue));
    EXPECT_FALSE(store.values.contains(QStringLiteral("SOFTWARE\\qvn/") + kTextValue));
    EXPECT_EQ(QDir::currentPath(), texts);
    EXPECT_EQ(store.Stored(kProfileValue), programDir_);
}

// Edit is handled after text, so the current folder ends at the edit folder.
TEST_F(DirectorySettingsTest, LastExistingConfiguredDirectoryIsCurrent) {
    FakeSettingsStore store;
    Plug(store);
    const QString texts = MakeDir(QStringLiteral("texty"));
    const QString edits = MakeDir(QStringLiteral("edity"));
    WriteConfig("DIR_TEXT = \"" + texts.toUtf8() + "\"\r\nDIR_EDIT = \"" + edits.toUtf8() + "\"\r\n");
    ASSERT_TRUE(Startup(ProgramFile()));
    EXPECT_EQ(Dirs().text, texts);
    EXPECT_EQ(Dirs().edit, edits);
    EXPECT_EQ(QDir::currentPath(), edits);
}

// The '!' disables the entry, so the text value is read from the store.
TEST_F(DirectorySettingsTest, DisabledEntryLeavesItToTheStore) {
    FakeSettingsStore store;
    Plug(store);
    const QString texts = MakeDir(QStringLiteral("texty"));
    WriteConfig("DIR_TEXT ! \"" + texts.toUtf8() + "\"\r\n");
    ASSERT_TRUE(Startup(ProgramFile()));
    EXPECT_EQ(Dirs().text, programDir_);
    EXPECT_TRUE(store.reads.contains(kTextValue));
}

// An empty configured value is treated like no entry.
TEST_F(DirectorySettingsTest, EmptyConfiguredValueLeavesItToTheStore) {
    FakeSettingsStore store;
    Plug(store);
    const QString edits = MakeDir(QStringLiteral("edits"));
    store.Store(kEditValue, edits);
    WriteConfig("DIR_EDIT = \"\"");
    ASSERT_TRUE(Startup(ProgramFile()));
    EXPECT_EQ(Dirs().edit, edits);
}

// A configured folder that does not exist is ignored without any message.
TEST_F(DirectorySettingsTest, MissingConfiguredDirectoryLeavesItToTheStore) {
    FakeSettingsStore store;
    Plug(store);
    const QString archive = MakeDir(QStringLiteral("archive"));
    store.Store(kArchiveValue, archive);
    WriteConfig("DIR_ARCH = \"" + root_.filePath(QStringLiteral("nowhere")).toUtf8() + "\"");
    ASSERT_TRUE(Startup(ProgramFile()));
    EXPECT_EQ(Dirs().archive, archive);
    EXPECT_TRUE(messages_.shown.empty());
}

// Relative configured paths resolve against the program folder, not the current one.
TEST_F(DirectorySettingsTest, RelativeConfiguredDirectoryIsTakenAgainstTheProgramDirectory) {
    FakeSettingsStore store;
    Plug(store);
    const QString texts = MakeDir(QStringLiteral("program/texty"));
    QDir::setCurrent(MakeDir(QStringLiteral("elsewhere")));
    MakeDir(QStringLiteral("elsewhere/texty"));
    MakeDir(QStringLiteral("elsewhere/edity"));
    WriteConfig("DIR_TEXT = \"texty\"\r\nDIR_EDIT = \"edity\"\r\n");
    ASSERT_TRUE(Startup(ProgramFile()));
    EXPECT_EQ(Dirs().text, texts);
    // "edity" exists only in the folder that happened to be current.
    EXPECT_EQ(Dirs().edit, programDir_);
}

// The configuration holds a raw non-ASCII byte. The path matches the folder made from the Unicode
// name only if the byte is decoded as Windows-1250.
TEST_F(DirectorySettingsTest, ConfiguredDirectoryIsReadAsWindows1250) {
    FakeSettingsStore store;
    Plug(store);
    const QString texts = MakeDir(QStringLiteral("Texty úlohy"));
    WriteConfig("DIR_TEXT = \"" + root_.path().toUtf8() + "/Texty \xFAlohy\"");
    ASSERT_TRUE(Startup(ProgramFile()));
    EXPECT_EQ(Dirs().text, texts);
}

// Writes in the order profile, archive, text, edit, and returns true when every write succeeds.
TEST_F(DirectorySettingsTest, SaveDirectoriesWritesAllFourInOrder) {
    FakeSettingsStore store;
    Plug(store);
    Directories directories;
    directories.profile = QStringLiteral("/p");
    directories.archive = QStringLiteral("/a");
    directories.text = QStringLiteral("/t");
    directories.edit = QStringLiteral("/e");
    ASSERT_TRUE(SaveDirectories(directories, store));
    EXPECT_EQ(store.attemptedWrites, kValueNames);
    EXPECT_EQ(store.Stored(kTextValue), QStringLiteral("/t"));
    EXPECT_EQ(store.Stored(kEditValue), QStringLiteral("/e"));
}

// The first failed write ends the save, so text and edit are never attempted.
TEST_F(DirectorySettingsTest, SaveDirectoriesStopsAtAFailedWrite) {
    FakeSettingsStore store;
    Plug(store);
    store.failWrites = {kArchiveValue};
    EXPECT_FALSE(SaveDirectories(Dirs(), store));
    EXPECT_EQ(store.attemptedWrites, (QStringList{kProfileValue, kArchiveValue}));
}

// Each value's length is checked just before its write: profile is written, and the 200-byte
// archive is refused unwritten.
TEST_F(DirectorySettingsTest, SaveDirectoriesRefusesADirectoryOf200Bytes) {
    FakeSettingsStore store;
    Plug(store);
    Directories directories;
    directories.profile = QStringLiteral("/p");
    directories.archive = QLatin1Char('/') + QString(199, QLatin1Char('a'));
    EXPECT_FALSE(SaveDirectories(directories, store));
    EXPECT_EQ(store.attemptedWrites, QStringList{kProfileValue});
}

// A read-only store fails the save, and no value reaches it.
TEST_F(DirectorySettingsTest, SaveDirectoriesFailsWhenTheStoreIsReadOnly) {
    FakeSettingsStore store;
    Plug(store);
    store.mayWrite = false;
    EXPECT_FALSE(SaveDirectories(Dirs(), store));
    EXPECT_TRUE(store.values.isEmpty());
}

} // namespace
} // namespace zapis
