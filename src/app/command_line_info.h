#pragma once
// What the command line asks for at start-up: no argument makes a new
// document, a file name opens that file.

#include <QString>
#include <QStringList>

namespace zapis {

struct CommandLineInfo {
    enum ShellCommand { FileNew, FileOpen };

    ShellCommand m_nShellCommand = FileNew;
    QString m_strFileName;
};

// `arguments` without the program itself. The first argument that is not an
// option ("-..." ) is the file; "--" makes the next one a file whatever it is.
CommandLineInfo ParseCommandLine(const QStringList& arguments);

} // namespace zapis
