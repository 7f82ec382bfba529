// The command line of arbitrary arguments (zero bytes part them, read in the
// locale's encoding as the application reads argv): a file is opened only when
// one of the arguments names it.
#include "app/command_line_info.h"
#include "fuzz_support.h"

#include <QByteArray>
#include <QFile>

using zapis::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QStringList arguments;
    for (const QByteArray& argument : bytes.split('\0')) {
        arguments << QFile::decodeName(argument);
    }
    const zapis::CommandLineInfo info = zapis::ParseCommandLine(arguments);
    if (info.m_nShellCommand == zapis::CommandLineInfo::FileNew) {
        Check(info.m_strFileName.isEmpty());
        return 0;
    }
    Check(info.m_nShellCommand == zapis::CommandLineInfo::FileOpen);
    Check(!info.m_strFileName.isEmpty() && arguments.contains(info.m_strFileName));
    return 0;
}
