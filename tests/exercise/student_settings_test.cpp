// The student settings and the profile record: every value the record carries
// goes there and back; what it does not carry stays; the end of a profile sets
// back only what the settings of no profile replace.

#include "exercise/student_settings.h"

#include "support/profile_on_disk.h"

#include <gtest/gtest.h>

namespace zapis {
namespace {

// Settings that differ from the record's defaults in what the record does
// not carry.
StudentSettings NamedSettings() {
    StudentSettings settings;
    settings.view.studentName = QStringLiteral("Jana");
    settings.view.profilePath = QStringLiteral("/profily/Jana.rpf");
    settings.grades.lastGrade = 2;
    return settings;
}

TEST(StudentSettings, EveryValueOfTheRecordComesBack) {
    const StudentProfile unusual = testing::UnusualProfile();
    StudentSettings settings = NamedSettings();
    TakeProfileRecord(unusual, settings);
    EXPECT_EQ(ProfileRecordOf(settings), unusual);
    EXPECT_EQ(settings.view.studentName, QStringLiteral("Jana"));
    EXPECT_EQ(settings.view.profilePath, QStringLiteral("/profily/Jana.rpf"));
    EXPECT_EQ(settings.grades.lastGrade, 2);
    EXPECT_EQ(settings.panes, (PaneSwitches{false, false, true}));
    EXPECT_FALSE(settings.showProgress);
    EXPECT_EQ(settings.view.maxLineChars, 80);
}

TEST(StudentSettings, ASwitchThatIsNotZeroIsOn) {
    StudentProfile record;
    record.evaluationOn = 7;
    record.showHeader = -1;
    record.showArchivePane = 2;
    StudentSettings settings;
    TakeProfileRecord(record, settings);
    const StudentProfile stored = ProfileRecordOf(settings);
    EXPECT_EQ(stored.evaluationOn, 1);
    EXPECT_EQ(stored.showHeader, 1);
    EXPECT_EQ(stored.showArchivePane, 1);
}

TEST(StudentSettings, TheEndOfAProfileKeepsTheLookTheErrorUnitAndTheSwitches) {
    const StudentProfile unusual = testing::UnusualProfile();
    StudentSettings settings = NamedSettings();
    TakeProfileRecord(unusual, settings);
    ResetToNoProfile(settings);

    StudentProfile expected; // the defaults, with what the end leaves alone
    expected.look = unusual.look;
    expected.evalType = unusual.evalType;
    expected.showHeader = unusual.showHeader;
    expected.etalonSync = unusual.etalonSync;
    expected.signature = unusual.signature;
    expected.showUntyped = unusual.showUntyped;
    expected.showProgress = unusual.showProgress;
    expected.showTextsPane = unusual.showTextsPane;
    expected.showEtalonPane = unusual.showEtalonPane;
    expected.showArchivePane = unusual.showArchivePane;
    EXPECT_EQ(ProfileRecordOf(settings), expected);
    EXPECT_EQ(settings.view.studentName, QStringLiteral("Jana"));
    EXPECT_EQ(settings.grades.lastGrade, 2);
}

} // namespace
} // namespace zapis
