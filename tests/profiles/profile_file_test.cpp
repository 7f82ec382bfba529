// The held profile file: its lock against a second open, the in-place save
// and the load with its reports.

#include "profiles/profile_codec.h"
#include "profiles/profile_file.h"
#include "profiles/profile_storage.h"
#include "support/file_size_limit.h"
#include "support/foreign_link.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using zapis::ProfileFile;
using zapis::StudentProfile;

// Each test gets a fresh temporary folder, so no file, link or lock carries over between tests.
class ProfileFileTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString PathOf(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    // A second open file description of `path` tries the lock, as another
    // running program would.
    static bool OtherOpenCanLock(const QString& path) {
        // A separate open() gives a new open file description. flock locks belong to descriptions,
        // so this one conflicts with the ProfileFile's lock even within the same process.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
        // A missing or unopenable file counts as not lockable.
        if (fd < 0) {
            return false;
        }
        // LOCK_NB makes a held lock fail at once instead of blocking the test; the lock taken here
        // is released by close.
        const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        ::close(fd);
        return locked;
    }

    // An unreadable or missing file gives empty bytes, which never equal a record.
    static QByteArray Contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Hidden and system entries are listed too, so any temporary file or stray link left by a save
    // is counted.
    QStringList Entries() const {
        return QDir(dir_.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    // A failed ASSERT here only leaves this helper; the calling test goes on.
    static void WriteBytes(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    static std::vector<std::uint8_t> Record(const StudentProfile& profile) {
        return zapis::EncodeProfile(profile);
    }

    static QByteArray Encoded(const StudentProfile& profile) {
        const auto bytes = zapis::EncodeProfile(profile);
        return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    }

    QTemporaryDir dir_;
};

// SaveNew leaves the file open and locked. A second ProfileFile is refused with InUse both for
// opening and for a new save, and its refused save must not change the bytes.
TEST_F(ProfileFileTest, ASecondOpenIsRefusedWhileTheFileIsHeld) {
    const QString path = PathOf("Novak.rpf");
    ProfileFile held;
    ASSERT_TRUE(held.SaveNew(path, Record(StudentProfile{})));
    EXPECT_FALSE(OtherOpenCanLock(path));
    ProfileFile second;
    EXPECT_FALSE(second.OpenExisting(path));
    EXPECT_EQ(second.LastFault(), zapis::ProfileFileFault::InUse);
    EXPECT_FALSE(second.SaveNew(path, Record(StudentProfile{})));
    EXPECT_EQ(second.LastFault(), zapis::ProfileFileFault::InUse);
    EXPECT_FALSE(second.IsOpen());
    EXPECT_FALSE(ProfileFile::CanOpenAndLock(path));
    EXPECT_EQ(Contents(path), Encoded(StudentProfile{}));

    // Once the lock is released, both another description and a new ProfileFile can take it.
    held.Release();
    EXPECT_TRUE(OtherOpenCanLock(path));
    EXPECT_TRUE(ProfileFile::CanOpenAndLock(path));
    EXPECT_TRUE(second.OpenExisting(path));
}

TEST_F(ProfileFileTest, TheLockSurvivesASaveAndAnotherDescriptorClosing) {
    const QString path = PathOf("Novak.rpf");
    ProfileFile held;
    zapis::ProfileReport report;
    // SaveProfileRecord on a ProfileFile that is not yet open creates the file and keeps it held.
    ASSERT_TRUE(zapis::SaveProfileRecord(held, path, StudentProfile{}, report)) << report.text.toStdString();
    EXPECT_TRUE(held.IsOpen());
    EXPECT_FALSE(OtherOpenCanLock(path));

    // Reading the file elsewhere and closing that descriptor would drop an fcntl lock.
    EXPECT_EQ(Contents(path).size(), 500);
    // The lock is still held after that other descriptor closes.
    EXPECT_FALSE(OtherOpenCanLock(path));

    StudentProfile changed;
    changed.maxLineChars = 80;
    // A later save through the same held file must keep the lock for the whole write.
    ASSERT_TRUE(zapis::SaveProfileRecord(held, path, changed, report));
    EXPECT_FALSE(OtherOpenCanLock(path));
    EXPECT_EQ(Contents(path), Encoded(changed));
}

TEST_F(ProfileFileTest, ALoadHoldsTheFileAndASecondLoadIsRefused) {
    const QString path = PathOf("Novak.rpf");
    StudentProfile saved;
    saved.speedLimits = {200, 190, 180, 170};
    WriteBytes(path, Encoded(saved));

    ProfileFile first;
    // A successful load leaves the file open and locked, and that is what refuses the second load.
    const zapis::ProfileLoad load = zapis::LoadProfileRecord(first, path, 96);
    ASSERT_TRUE(load.profile.has_value()) << load.report.text.toStdString();
    EXPECT_EQ(*load.profile, saved);
    EXPECT_TRUE(first.IsOpen());

    ProfileFile second;
    const zapis::ProfileLoad refused = zapis::LoadProfileRecord(second, path, 96);
    EXPECT_FALSE(refused.profile.has_value());
    // This refusal uses the program's own message (ownMessage), not a system error text.
    EXPECT_EQ(refused.report.text, QStringLiteral("Profil práve používa iný program"));
    EXPECT_TRUE(refused.report.ownMessage);
}

TEST_F(ProfileFileTest, AShorterFaceNameIsWrittenOverTheOldRecord) {
    const QString path = PathOf("Novak.rpf");
    StudentProfile longName;
    longName.font.faceName = "Liberation Mono Extra Wide"; // 26 bytes: 515 in all
    ProfileFile file;
    zapis::ProfileReport report;
    ASSERT_TRUE(zapis::SaveProfileRecord(file, path, longName, report));
    file.Release();

    StudentProfile shortName;
    shortName.font.faceName = "Arial";
    ASSERT_TRUE(zapis::SaveProfileRecord(file, path, shortName, report));
    const QByteArray bytes = Contents(path);
    ASSERT_EQ(bytes.size(), 515); // never shortened: the old tail stays
    // The new record takes 488 + 1 + 5 = 494 bytes. The old record's bytes from 494 onward are
    // left as they were.
    EXPECT_EQ(bytes.left(494), Encoded(shortName));
    EXPECT_EQ(bytes.mid(494), Encoded(longName).mid(494));
    file.Release();

    ProfileFile again;
    // The decoder stops after the five counted characters, so the stale tail after them is never
    // read.
    const zapis::ProfileLoad load = zapis::LoadProfileRecord(again, path, 96);
    ASSERT_TRUE(load.profile.has_value());
    EXPECT_EQ(load.profile->font.faceName, "Arial");
}

TEST_F(ProfileFileTest, AFileThatEndsEarlyIsReportedWithItsPath) {
    const QString path = PathOf("Kratky.rpf");
    // At 495 bytes the prefix still counts 11 characters but only 6 remain, so decoding ends at
    // EndOfFile.
    WriteBytes(path, Encoded(StudentProfile{}).left(495));
    ProfileFile file;
    const zapis::ProfileLoad load = zapis::LoadProfileRecord(file, path, 96);
    EXPECT_FALSE(load.profile.has_value());
    // This failure passes on the end-of-file text with the path filled in, and ownMessage is
    // false.
    EXPECT_EQ(load.report.text, QStringLiteral("Attempted to access %1 past its end.").arg(path));
    EXPECT_FALSE(load.report.ownMessage);
    EXPECT_TRUE(file.IsOpen()); // held until a later load, a new profile or the end
}

// Out-of-range values are clamped on load: a left margin of 1000 comes back as 20 and a font
// height of 5000 as 27.
TEST_F(ProfileFileTest, LoadedValuesAreBroughtIntoRange) {
    const QString path = PathOf("Zly.rpf");
    StudentProfile wild;
    wild.leftMargin = 1000;
    wild.font.height = 5000;
    WriteBytes(path, Encoded(wild));
    ProfileFile file;
    const zapis::ProfileLoad load = zapis::LoadProfileRecord(file, path, 96);
    ASSERT_TRUE(load.profile.has_value());
    EXPECT_EQ(load.profile->leftMargin, 20);
    EXPECT_EQ(load.profile->font.height, 27);
}

// SaveNew onto a folder fails with CannotOpen. A save into a missing folder fails without creating
// any folder, so the test folder stays empty.
TEST_F(ProfileFileTest, MissingFilesAndDirectoriesAreNotOpened) {
    ProfileFile file;
    EXPECT_FALSE(file.OpenExisting(PathOf("missing.rpf")));
    EXPECT_FALSE(file.LastError().isEmpty());
    EXPECT_FALSE(ProfileFile::CanOpenAndLock(PathOf("missing.rpf")));
    EXPECT_FALSE(file.SaveNew(dir_.path(), Record(StudentProfile{})));
    EXPECT_EQ(file.LastFault(), zapis::ProfileFileFault::CannotOpen);
    zapis::ProfileReport report;
    EXPECT_FALSE(zapis::SaveProfileRecord(file, PathOf("no/such/dir.rpf"), StudentProfile{}, report));
    EXPECT_EQ(report.text, QStringLiteral("Chybný súbor profilu"));
    EXPECT_TRUE(report.ownMessage);
    EXPECT_FALSE(QFile::exists(PathOf("no")));
    EXPECT_TRUE(
        QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

// /dev/full is a device, not a regular file: opening, a first save and the new-name check all
// refuse it.
TEST_F(ProfileFileTest, ADeviceIsNotTakenForAProfile) {
    if (!QFile::exists(QStringLiteral("/dev/full"))) {
        GTEST_SKIP() << "no /dev/full";
    }
    ProfileFile file;
    EXPECT_FALSE(file.OpenExisting(QStringLiteral("/dev/full")));
    EXPECT_EQ(file.LastFault(), zapis::ProfileFileFault::CannotOpen);
    EXPECT_FALSE(file.SaveNew(QStringLiteral("/dev/full"), Record(StudentProfile{})));
    EXPECT_EQ(file.LastFault(), zapis::ProfileFileFault::CannotOpen);
    EXPECT_FALSE(ProfileFile::CanOpenAndLock(QStringLiteral("/dev/full")));
}

TEST_F(ProfileFileTest, AFailedWriteIsReported) {
    const QString path = PathOf("Novak.rpf");
    ProfileFile file;
    ASSERT_TRUE(file.SaveNew(path, Record(StudentProfile{})));
    // Under a 100-byte limit the 500-byte record cannot be written; this must come back as Failed
    // with an error text.
    const zapis::testing::FileSizeLimit full(100);
    EXPECT_FALSE(file.WriteRecord(Record(StudentProfile{})));
    EXPECT_EQ(file.LastFault(), zapis::ProfileFileFault::Failed);
    EXPECT_FALSE(file.LastError().isEmpty());
}

// A save that does not fit under the file-size limit, as on a full disk.
struct CutWriteCase {
    const char* name;
    unsigned limit;          // bytes a file may grow to
    const char* newFaceName; // the face name of the record saved
};

// The fixture's helpers are shared with the rows of the case table.
class ProfileFileCutWrite : public ProfileFileTest, public ::testing::WithParamInterface<CutWriteCase> {};

TEST_P(ProfileFileCutWrite, LeavesTheOldRecordWholeAndLocked) {
    const QString path = PathOf("Novak.rpf");
    ProfileFile file;
    ASSERT_TRUE(file.SaveNew(path, Record(StudentProfile{})));
    const QByteArray before = Contents(path);
    StudentProfile changed;
    changed.maxLineChars = 80;
    changed.speedLimits = {300, 250, 200, 150};
    changed.font.faceName = GetParam().newFaceName;
    {
        const zapis::testing::FileSizeLimit full(GetParam().limit);
        EXPECT_FALSE(file.WriteRecord(Record(changed)));
    }
    EXPECT_EQ(file.LastFault(), zapis::ProfileFileFault::Failed);
    // A write cut short must leave the previous record byte for byte, not part of the new one.
    EXPECT_EQ(Contents(path), before);
    EXPECT_TRUE(file.IsOpen());
    EXPECT_FALSE(OtherOpenCanLock(path));
    EXPECT_EQ(Entries(), QStringList{"Novak.rpf"}); // nothing left beside it

    ASSERT_TRUE(file.WriteRecord(Record(changed))); // with room again
    EXPECT_EQ(Contents(path), Encoded(changed));
    EXPECT_FALSE(OtherOpenCanLock(path));
}

// A limit of 100 cuts inside the head. With "DejaVu Sans Mono" the record is 488 + 1 + 16 = 505
// bytes, so a limit of 500 cuts only the last 5 characters.
INSTANTIATE_TEST_SUITE_P(Table, ProfileFileCutWrite,
                         ::testing::Values(CutWriteCase{"HalfTheRecord", 100, "Courier New"},
                                           CutWriteCase{"AllButTheEndOfTheFaceName", 500,
                                                        "DejaVu Sans Mono"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A first save that fails removes what it created: no file, nothing held, and no file at the path
// afterwards.
TEST_F(ProfileFileTest, AFailedFirstSaveLeavesNoFile) {
    const QString path = PathOf("Novak.rpf");
    ProfileFile file;
    {
        const zapis::testing::FileSizeLimit full(100);
        EXPECT_FALSE(file.SaveNew(path, Record(StudentProfile{})));
    }
    EXPECT_EQ(file.LastFault(), zapis::ProfileFileFault::Failed);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_TRUE(Entries().isEmpty());
    EXPECT_FALSE(ProfileFile::CanOpenAndLock(path));
}

// SaveNew writes over the first 500 bytes of an existing 600-byte file and keeps bytes 500 to 599,
// with no truncation.
TEST_F(ProfileFileTest, AFirstSaveOverAnExistingFileKeepsItsTail) {
    const QString path = PathOf("Novak.rpf");
    const QByteArray old = QByteArray(600, 'x');
    WriteBytes(path, old);
    ProfileFile file;
    ASSERT_TRUE(file.SaveNew(path, Record(StudentProfile{})));
    EXPECT_EQ(Contents(path), Encoded(StudentProfile{}) + old.mid(500));
    EXPECT_FALSE(OtherOpenCanLock(path));
}

// The held file is no longer the one at its path: the save is refused and
// nothing is written anywhere.
struct GoneCase {
    const char* name;
    bool otherFileAtThePath; // another file took the path
};

class ProfileFileGone : public ProfileFileTest, public ::testing::WithParamInterface<GoneCase> {};

// After the rename the held descriptor still refers to Odlozeny.rpf. The save must see that the
// path no longer names it and refuse with Replaced, leaving both files untouched.
TEST_P(ProfileFileGone, IsNotWrittenTo) {
    const QString path = PathOf("Novak.rpf");
    ProfileFile file;
    ASSERT_TRUE(file.SaveNew(path, Record(StudentProfile{})));
    const QString aside = PathOf("Odlozeny.rpf");
    ASSERT_EQ(::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()), 0);
    const QByteArray other("iny subor");
    if (GetParam().otherFileAtThePath) {
        WriteBytes(path, other);
    }
    StudentProfile changed;
    changed.maxLineChars = 80;
    zapis::ProfileReport report;
    EXPECT_FALSE(zapis::SaveProfileRecord(file, path, changed, report));
    EXPECT_EQ(file.LastFault(), zapis::ProfileFileFault::Replaced);
    EXPECT_EQ(report.text, QStringLiteral("Súbor profilu bol zmazaný alebo nahradený"));
    EXPECT_TRUE(report.ownMessage);
    EXPECT_EQ(Contents(aside), Encoded(StudentProfile{}));
    EXPECT_EQ(QFile::exists(path), GetParam().otherFileAtThePath);
    if (GetParam().otherFileAtThePath) {
        EXPECT_EQ(Contents(path), other);
    }
    // One entry when the path was emptied, two when another file took it; no new file is made in
    // either case.
    EXPECT_EQ(Entries().size(), GetParam().otherFileAtThePath ? 2 : 1);
}

// WriteRecord itself checks the held file against its path, so a removed file is neither written
// nor created again.
TEST_F(ProfileFileTest, ADeletedFileIsNotWrittenTo) {
    const QString path = PathOf("Novak.rpf");
    ProfileFile file;
    ASSERT_TRUE(file.SaveNew(path, Record(StudentProfile{})));
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_FALSE(file.WriteRecord(Record(StudentProfile{})));
    EXPECT_EQ(file.LastFault(), zapis::ProfileFileFault::Replaced);
    EXPECT_TRUE(Entries().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Table, ProfileFileGone,
                         ::testing::Values(GoneCase{"RenamedAway", false}, GoneCase{"RenamedOver", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The file is opened through a symbolic link. The write must land in the real file, keep mode 0640
// and the lock, and leave the link a link.
TEST_F(ProfileFileTest, ASaveKeepsThePermissionsAndALinkToTheFile) {
    const QString real = PathOf("Novak.rpf");
    WriteBytes(real, Encoded(StudentProfile{}));
    ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0640), 0);
    const QString link = PathOf("Odkaz.rpf");
    ASSERT_TRUE(QFile::link(real, link));

    ProfileFile file;
    ASSERT_TRUE(file.OpenExisting(link));
    StudentProfile changed;
    changed.maxLineChars = 80;
    ASSERT_TRUE(file.WriteRecord(Record(changed)));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(Contents(real), Encoded(changed));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_FALSE(OtherOpenCanLock(real));
    // Exactly the real file and the link: no temporary file is left behind.
    EXPECT_EQ(Entries().size(), 2);
}

// A new profile saved onto a link to nothing is refused: nothing appears
// where the link points, outside the profiles folder, and the link stays.
TEST_F(ProfileFileTest, AFirstSaveOntoALinkToNothingIsRefused) {
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    // The target's folder exists but the file does not, so the link points to nothing.
    const QString target = elsewhere.filePath(QStringLiteral("x.rpf"));
    const QString link = PathOf("Odkaz.rpf");
    ASSERT_TRUE(QFile::link(target, link));

    ProfileFile file;
    EXPECT_FALSE(file.SaveNew(link, Record(StudentProfile{})));
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    // Only the link remains in the profiles folder.
    EXPECT_EQ(Entries().size(), 1);
}

// A profile link that another account planted in a shared profiles folder,
// to a file only this user may read and write, is neither opened (so not
// loaded, nor locked) nor written through, and counts as no profile for New.
enum class ProfileUse { Open, FirstSave, NewNameCheck };

struct ForeignProfileCase {
    const char* name;
    ProfileUse use;
    bool sticky;
};

class ForeignProfileLink : public ProfileFileTest,
                           public ::testing::WithParamInterface<ForeignProfileCase> {};

// Each use is tried through the planted link. The test is skipped when it cannot act as another
// account.
TEST_P(ForeignProfileLink, IsRefusedAsAFileThatCannotBeOpened) {
    const ForeignProfileCase& row = GetParam();
    if (!zapis::testing::CanActAsAnotherAccount()) {
        GTEST_SKIP() << zapis::testing::kNeedsRoot;
    }
    const QString shared =
        zapis::testing::MakeSharedFolder(dir_.path(), QStringLiteral("profily"), row.sticky);
    ASSERT_FALSE(shared.isEmpty());
    const QString secret = PathOf("tajne.rpf");
    StudentProfile stored;
    stored.maxLineChars = 77;
    const std::vector<std::uint8_t> record = zapis::EncodeProfile(stored);
    const QByteArray bytes(reinterpret_cast<const char*>(record.data()), qsizetype(record.size()));
    ASSERT_TRUE(zapis::testing::WritePrivateFile(secret, bytes));
    const QString link = QDir(shared).filePath(QStringLiteral("Eva.rpf"));
    ASSERT_TRUE(zapis::testing::PlantLinkAsNobody(secret, link));

    ProfileFile file;
    switch (row.use) {
    case ProfileUse::Open: {
        EXPECT_FALSE(file.OpenExisting(link));
        EXPECT_EQ(file.LastFault(), zapis::ProfileFileFault::CannotOpen);
        // LoadProfileRecord turns the failed open into the bad-profile message.
        const zapis::ProfileLoad load = zapis::LoadProfileRecord(file, link, 96);
        EXPECT_FALSE(load.profile);
        EXPECT_EQ(load.report.text, zapis::kBadProfileFileMessage);
        break;
    }
    case ProfileUse::FirstSave: {
        EXPECT_FALSE(file.SaveNew(link, Record(StudentProfile{})));
        EXPECT_EQ(file.LastFault(), zapis::ProfileFileFault::CannotOpen);
        zapis::ProfileReport report;
        // SaveProfileRecord reports the same refusal with the bad-profile message.
        EXPECT_FALSE(zapis::SaveProfileRecord(file, link, StudentProfile{}, report));
        EXPECT_EQ(report.text, zapis::kBadProfileFileMessage);
        break;
    }
    case ProfileUse::NewNameCheck:
        EXPECT_FALSE(ProfileFile::CanOpenAndLock(link));
        break;
    }
    // In every use nothing is held, the secret file keeps its bytes and stays lockable, and the
    // shared folder holds only the link.
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(Contents(secret), bytes);
    EXPECT_TRUE(OtherOpenCanLock(secret));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Eva.rpf")});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ForeignProfileLink, ::testing::Values(
    ForeignProfileCase{"OpenInAStickyFolder", ProfileUse::Open, true},
    ForeignProfileCase{"OpenInAFolderWithoutStickyBit", ProfileUse::Open, false},
    ForeignProfileCase{"FirstSaveInAStickyFolder", ProfileUse::FirstSave, true},
    ForeignProfileCase{"FirstSaveInAFolderWithoutStickyBit", ProfileUse::FirstSave, false},
    ForeignProfileCase{"NewNameCheck", ProfileUse::NewNameCheck, true}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
