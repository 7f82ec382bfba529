/*
 * Picks the file to open at start-up from the arguments; when none is found, the request stays
 * New.
 */
#include "app/command_line_info.h"

namespace zapis {

CommandLineInfo ParseCommandLine(const QStringList& arguments) {
    CommandLineInfo info;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        // Empty arguments never count, even after "--": {"-x", "--", "-a.txt"} opens "-a.txt".
        if (argument.isEmpty() || (!optionsEnded && argument.startsWith(QLatin1Char('-')))) {
            continue;
        }
        info.m_nShellCommand = CommandLineInfo::FileOpen;
        info.m_strFileName = argument;
        break;
    }
    return info;
}

} // namespace zapis
