#include "platform/shell_opener.h"

#include "platform/desktop_file_handler.h"
#include "platform/messages.h"
#include "platform/native_path.h"

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QUrl>

namespace zapis {

QUrl LocalFileUrl(const QString& path) {
    const QByteArray bytes = NativePath(path);
    if (bytes == path.toUtf8() || !bytes.startsWith('/')) {
        return QUrl::fromLocalFile(path);
    }
    // Bytes that are not UTF-8 stay percent-encoded in the URL as they are.
    return QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"), QUrl::StrictMode);
}

bool DesktopShellOpener::OpenFile(const QString& path) {
    // By the name alone: a PDF result is known by its ".pdf".
    const QString type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
    if (QueryDesktopFileHandler(type, m_nQueryTimeoutMs) == DesktopFileHandler::kNone) {
        return false;
    }
    return QDesktopServices::openUrl(LocalFileUrl(path));
}

void OpenOrTellWhere(ShellOpener& shell, Messages& messages, QWidget* parent, const QString& path) {
    if (!shell.OpenFile(path)) {
        ShowInfo(messages, parent,
                 QStringLiteral("Súbor nie je možné zobraziť. Je uložený ako %1").arg(ShownPath(path)));
    }
}

} // namespace zapis
