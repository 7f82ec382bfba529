/*
 * Tells whether the effective user may list and enter a folder.
 */
#include "platform/directory_access.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zapis {

bool CanListAndEnterDirectory(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    // A NUL byte would cut the C string short, so such a name, like an empty one, is refused.
    if (name.isEmpty() || name.contains('\0')) {
        return false;
    }
    struct stat status {};
    return ::stat(name.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           ::faccessat(AT_FDCWD, name.constData(), R_OK | X_OK, AT_EACCESS) == 0;
}

} // namespace zapis
