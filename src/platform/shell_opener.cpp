#include "platform/shell_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace zapis {

bool DesktopShellOpener::OpenFile(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

namespace {
DesktopShellOpener desktopShellOpener;
ShellOpener* installedOpener = nullptr;
} // namespace

ShellOpener& AppShellOpener() {
    return installedOpener ? *installedOpener : desktopShellOpener;
}

void SetAppShellOpener(ShellOpener* opener) {
    installedOpener = opener;
}

} // namespace zapis
