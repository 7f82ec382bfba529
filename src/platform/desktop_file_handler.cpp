/*
 * Asks xdg-mime for the default handler of a MIME type within one time budget and sorts the answer
 * into found, none or unknown.
 */
#include "platform/desktop_file_handler.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace zapis {

namespace {

// How long a killed query may take to end.
constexpr int kEndWaitMs = 1000;

} // namespace

DesktopFileHandler QueryDesktopFileHandler(const QString& mimeType, int timeoutMs) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (program.isEmpty()) {
        return DesktopFileHandler::kUnknown;
    }
    // One deadline spans both waits: with timeoutMs 500 and a start taking 100 ms, the finish wait
    // gets about 400.
    const QDeadlineTimer deadline(timeoutMs);
    QProcess query;
    query.setStandardInputFile(QProcess::nullDevice());
    query.setStandardErrorFile(QProcess::nullDevice());
    query.start(program, {QStringLiteral("query"), QStringLiteral("default"), mimeType}, QIODevice::ReadOnly);
    if (!query.waitForStarted(static_cast<int>(deadline.remainingTime())) ||
        !query.waitForFinished(static_cast<int>(deadline.remainingTime()))) {
        // Killing and briefly waiting keeps the timed-out process from outliving the QProcess
        // object.
        query.kill();
        query.waitForFinished(kEndWaitMs);
        return DesktopFileHandler::kUnknown;
    }
    if (query.exitStatus() != QProcess::NormalExit) {
        return DesktopFileHandler::kUnknown;
    }
    // Found needs exit code 0 and non-blank output; any other normal exit counts as no handler.
    const bool named = query.exitCode() == 0 && !query.readAllStandardOutput().trimmed().isEmpty();
    return named ? DesktopFileHandler::kFound : DesktopFileHandler::kNone;
}

} // namespace zapis
