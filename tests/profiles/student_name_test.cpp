// The names a new student profile may have.

#include "profiles/student_name.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

namespace {

using zapis::CheckStudentName;
using zapis::StudentNameCheck;

// One row pairs a test name with the student name checked and the verdict expected.
struct NameCase {
    const char* name;
    QString studentName;
    StudentNameCheck expected;
};

class StudentName : public ::testing::TestWithParam<NameCase> {};

// Only the verdict is checked here, and the path built from an allowed name is tested below.
TEST_P(StudentName, IsCheckedBeforeItBecomesAFileName) {
    EXPECT_EQ(CheckStudentName(GetParam().studentName), GetParam().expected);
}

// These short aliases keep the rows on one line, and Empty is used once so it is written in full.
const StudentNameCheck kAllowed = StudentNameCheck::Allowed;
const StudentNameCheck kForbidden = StudentNameCheck::Forbidden;
const StudentNameCheck kTooLong = StudentNameCheck::TooLong;

// The rows show that #, %, ;, both slashes, C0 and C1 controls, DEL, NUL and a lone surrogate are
// forbidden, while colon, question mark, dots and a blank are allowed. Length counts UTF-8 bytes
// of the name plus ".rpf": 251 'a' + 4 = 255 passes and 252 + 4 = 256 does not. Each š takes two
// bytes, so 125 × 2 + 1 + 4 = 255. A forbidden character outranks too long.
INSTANTIATE_TEST_SUITE_P(
    Table, StudentName,
    ::testing::Values(NameCase{"Plain", QStringLiteral("Novak"), kAllowed},
                      NameCase{"Slovak", QStringLiteral("Ján Šťastný"), kAllowed},
                      NameCase{"Empty", QString(), StudentNameCheck::Empty},
                      NameCase{"Hash", QStringLiteral("Novak#1"), kForbidden},
                      NameCase{"Percent", QStringLiteral("50%"), kForbidden},
                      NameCase{"Semicolon", QStringLiteral("a;b"), kForbidden},
                      NameCase{"Slash", QStringLiteral("../Novak"), kForbidden},
                      NameCase{"Backslash", QStringLiteral("..\\Novak"), kForbidden},
                      NameCase{"ColonAndQuestionMark", QStringLiteral("a:b?"), kAllowed},
                      NameCase{"Dots", QStringLiteral(".."), kAllowed}, // "...rpf" stays in the directory
                      NameCase{"Blank", QStringLiteral(" "), kAllowed},
                      NameCase{"LineFeed", QStringLiteral("Novak\nDoba: 1"), kForbidden},
                      NameCase{"CarriageReturn", QStringLiteral("Novak\r"), kForbidden},
                      NameCase{"Tab", QStringLiteral("a\tb"), kForbidden},
                      NameCase{"Escape", QStringLiteral("a\x1b"), kForbidden},
                      NameCase{"Delete", QStringLiteral("a\x7f"), kForbidden},
                      NameCase{"C1Control", QString(QChar(0x85)), kForbidden},
                      NameCase{"ZeroCharacter", QString(QChar(0)), kForbidden},
                      NameCase{"LoneSurrogate", QString(QChar(0xD800)), kForbidden},
                      NameCase{"FileName255Bytes", QString(251, QLatin1Char('a')), kAllowed},
                      NameCase{"FileName256Bytes", QString(252, QLatin1Char('a')), kTooLong},
                      NameCase{"FileName308Bytes", QString(304, QLatin1Char('a')), kTooLong},
                      NameCase{"FileName255BytesSlovak", QString(125, QChar(0x0161)) + QLatin1Char('a'),
                               kAllowed}, // 250 + 1 + 4
                      NameCase{"FileName257BytesSlovak", QString(126, QChar(0x0161)) + QLatin1Char('a'),
                               kTooLong},
                      NameCase{"TooLongWithAForbiddenCharacter",
                               QString(300, QLatin1Char('a')) + QLatin1Char('#'), kForbidden}),
    [](const auto& info) { return std::string(info.param.name); });

// These names would be special as path segments, so the test checks that the built path never
// leaves the directory.
TEST(StudentName, AnAllowedNameStaysInTheProfilesDirectory) {
    const QString directory = QStringLiteral("/srv/zapis/profily");
    for (const QString& name : {QStringLiteral(".."), QStringLiteral("."), QStringLiteral(" .."),
                                QStringLiteral("~"), QStringLiteral("a:b")}) {
        // ASSERT stops the loop here, because the path checks only mean something for names the
        // check allows.
        ASSERT_EQ(CheckStudentName(name), StudentNameCheck::Allowed);
        const QString path = zapis::ProfileFilePath(directory, name);
        // cleanPath resolves "." and ".." segments, so a name acting as a segment would change the
        // parent directory.
        EXPECT_EQ(QFileInfo(QDir::cleanPath(path)).absolutePath(), directory) << path.toStdString();
        // The file name must be the name with ".rpf" appended and nothing stripped, so ".."
        // becomes "...rpf".
        EXPECT_EQ(QFileInfo(path).fileName(), name + QStringLiteral(".rpf"));
    }
}

} // namespace
