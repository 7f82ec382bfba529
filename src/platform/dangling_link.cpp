/*
 * lstat decides whether the path itself is a link; only then does a failing stat, which follows
 * the link, mark the target unreachable.
 */
#include "platform/dangling_link.h"

#include "platform/native_path.h"

#include <sys/stat.h>

namespace zapis {

bool IsDanglingLink(const QString& path) {
    const QByteArray name = NativePath(path);
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0 || !S_ISLNK(status.st_mode)) {
        return false;
    }
    return ::stat(name.constData(), &status) != 0;
}

} // namespace zapis
