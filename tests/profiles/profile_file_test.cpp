// The held profile file: its lock against a second open, the in-place save
// and the load with its reports.

#include "profiles/profile_codec.h"
#include "profiles/profile_file.h"
#include "profiles/profile_storage.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

using zapis::ProfileFile;
using zapis::StudentProfile;

class ProfileFileTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString PathOf(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    // A second open file description of `path` tries the lock, as another
    // running program would.
    static bool OtherOpenCanLock(const QString& path) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0) {
            return false;
        }
        const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        ::close(fd);
        return locked;
    }

    static QByteArray Contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void WriteBytes(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    static QByteArray Encoded(const StudentProfile& profile) {
        const auto bytes = zapis::EncodeProfile(profile);
        return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    }

    QTemporaryDir dir_;
};

TEST_F(ProfileFileTest, ASecondOpenIsRefusedWhileTheFileIsHeld) {
    const QString path = PathOf("Novak.rpf");
    ProfileFile held;
    ASSERT_TRUE(held.OpenOrCreate(path));
    EXPECT_FALSE(OtherOpenCanLock(path));
    ProfileFile second;
    EXPECT_FALSE(second.OpenExisting(path));
    EXPECT_FALSE(second.OpenOrCreate(path));
    EXPECT_FALSE(second.IsOpen());
    EXPECT_FALSE(ProfileFile::CanOpenAndLock(path));

    held.Release();
    EXPECT_TRUE(OtherOpenCanLock(path));
    EXPECT_TRUE(ProfileFile::CanOpenAndLock(path));
    EXPECT_TRUE(second.OpenExisting(path));
}

TEST_F(ProfileFileTest, TheLockSurvivesASaveAndAnotherDescriptorClosing) {
    const QString path = PathOf("Novak.rpf");
    ProfileFile held;
    QString report;
    ASSERT_TRUE(zapis::SaveProfileRecord(held, path, StudentProfile{}, report)) << report.toStdString();
    EXPECT_TRUE(held.IsOpen());
    EXPECT_FALSE(OtherOpenCanLock(path));

    // Reading the file elsewhere and closing that descriptor would drop an fcntl lock.
    EXPECT_EQ(Contents(path).size(), 500);
    EXPECT_FALSE(OtherOpenCanLock(path));

    StudentProfile changed;
    changed.maxLineChars = 80;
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
    const zapis::ProfileLoad load = zapis::LoadProfileRecord(first, path, 96);
    ASSERT_TRUE(load.profile.has_value()) << load.report.toStdString();
    EXPECT_EQ(*load.profile, saved);
    EXPECT_TRUE(first.IsOpen());

    ProfileFile second;
    const zapis::ProfileLoad refused = zapis::LoadProfileRecord(second, path, 96);
    EXPECT_FALSE(refused.profile.has_value());
    EXPECT_EQ(refused.report, QStringLiteral("Chybný súbor profilu"));
}

TEST_F(ProfileFileTest, AShorterFaceNameIsWrittenOverTheOldRecord) {
    const QString path = PathOf("Novak.rpf");
    StudentProfile longName;
    longName.font.faceName = "Liberation Mono Extra Wide"; // 26 bytes: 515 in all
    ProfileFile file;
    QString report;
    ASSERT_TRUE(zapis::SaveProfileRecord(file, path, longName, report));
    file.Release();

    StudentProfile shortName;
    shortName.font.faceName = "Arial";
    ASSERT_TRUE(zapis::SaveProfileRecord(file, path, shortName, report));
    const QByteArray bytes = Contents(path);
    ASSERT_EQ(bytes.size(), 515); // never shortened: the old tail stays
    EXPECT_EQ(bytes.left(494), Encoded(shortName));
    EXPECT_EQ(bytes.mid(494), Encoded(longName).mid(494));
    file.Release();

    ProfileFile again;
    const zapis::ProfileLoad load = zapis::LoadProfileRecord(again, path, 96);
    ASSERT_TRUE(load.profile.has_value());
    EXPECT_EQ(load.profile->font.faceName, "Arial");
}

TEST_F(ProfileFileTest, AFileThatEndsEarlyIsReportedWithItsPath) {
    const QString path = PathOf("Kratky.rpf");
    WriteBytes(path, Encoded(StudentProfile{}).left(495));
    ProfileFile file;
    const zapis::ProfileLoad load = zapis::LoadProfileRecord(file, path, 96);
    EXPECT_FALSE(load.profile.has_value());
    EXPECT_EQ(load.report, QStringLiteral("Attempted to access %1 past its end.").arg(path));
    EXPECT_TRUE(file.IsOpen()); // held until a later load, a new profile or the end
}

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

TEST_F(ProfileFileTest, MissingFilesAndDirectoriesAreNotOpened) {
    ProfileFile file;
    EXPECT_FALSE(file.OpenExisting(PathOf("missing.rpf")));
    EXPECT_FALSE(file.LastError().isEmpty());
    EXPECT_FALSE(ProfileFile::CanOpenAndLock(PathOf("missing.rpf")));
    EXPECT_FALSE(file.OpenOrCreate(dir_.path()));
    QString report;
    EXPECT_FALSE(zapis::SaveProfileRecord(file, PathOf("no/such/dir.rpf"), StudentProfile{}, report));
    EXPECT_EQ(report, QStringLiteral("Chybný súbor profilu"));
    EXPECT_FALSE(QFile::exists(PathOf("no")));
}

TEST_F(ProfileFileTest, AFailedWriteIsReported) {
    if (!QFile::exists(QStringLiteral("/dev/full"))) {
        GTEST_SKIP() << "no /dev/full";
    }
    ProfileFile file;
    ASSERT_TRUE(file.OpenExisting(QStringLiteral("/dev/full")));
    const auto record = zapis::EncodeProfile(StudentProfile{});
    EXPECT_FALSE(file.WriteRecord(record));
    EXPECT_FALSE(file.LastError().isEmpty());
}

} // namespace
