/*
 * Checks how ParseCommandLine tells a new document from an opened file. Each CommandLineRow gives
 * the arguments together with the shell command and file name expected for them, and the one
 * parameterised test parses the arguments and compares both fields. The rows establish that the
 * first non-option argument wins, that an option or an empty argument is no file, that "--" makes
 * the next argument a file even when it starts with a dash, and that relative and accented names
 * come back as given.
 */
#include "app/command_line_info.h"

#include <gtest/gtest.h>

namespace zapis {
namespace {

// One row of arguments and their expected result; `name` becomes the generated test's name, so it
// must be unique among the rows and made of letters, digits and underscores.
struct CommandLineRow {
    const char* name;
    QStringList arguments;
    CommandLineInfo::ShellCommand command;
    QString file;
};

class CommandLineTest : public ::testing::TestWithParam<CommandLineRow> {};

TEST_P(CommandLineTest, TellsNewFromOpen) {
    const CommandLineRow& row = GetParam();
    const CommandLineInfo info = ParseCommandLine(row.arguments);
    EXPECT_EQ(info.m_nShellCommand, row.command);
    EXPECT_EQ(info.m_strFileName, row.file);
}

const CommandLineRow kRows[] = {
    {"NoArgument", {}, CommandLineInfo::FileNew, {}},
    {"FileName",
     {QStringLiteral("/home/student/diktat.txt")},
     CommandLineInfo::FileOpen,
     QStringLiteral("/home/student/diktat.txt")},
    {"RelativeFileName",
     {QStringLiteral("diktat.txt")},
     CommandLineInfo::FileOpen,
     QStringLiteral("diktat.txt")},
    {"FirstOfTwoFiles",
     {QStringLiteral("a.txt"), QStringLiteral("b.txt")},
     CommandLineInfo::FileOpen,
     QStringLiteral("a.txt")},
    {"OptionIsNoFile", {QStringLiteral("-x")}, CommandLineInfo::FileNew, {}},
    {"FileAfterOption",
     {QStringLiteral("-x"), QStringLiteral("a.txt")},
     CommandLineInfo::FileOpen,
     QStringLiteral("a.txt")},
    {"DashDashMakesAFile",
     {QStringLiteral("--"), QStringLiteral("-a.txt")},
     CommandLineInfo::FileOpen,
     QStringLiteral("-a.txt")},
    {"EmptyArgumentIsNoFile", {QString()}, CommandLineInfo::FileNew, {}},
    {"SlovakName",
     {QStringLiteral("Diktát č. 1.txt")},
     CommandLineInfo::FileOpen,
     QStringLiteral("Diktát č. 1.txt")},
};

INSTANTIATE_TEST_SUITE_P(Rows, CommandLineTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zapis
