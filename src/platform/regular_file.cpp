/*
 * Opens a named file for reading without hanging on a FIFO or device. The name is opened with
 * O_NONBLOCK and checked with fstat so that only regular files pass. Blocking mode then comes back
 * before QFile takes the descriptor and closes it from then on.
 */
#include "platform/regular_file.h"

#include "platform/native_path.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zapis {

namespace {

int OpenWithoutWaiting(const QByteArray& name) {
    int fd = -1;
    // Retried while a signal interrupts open().
    do {
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool IsRegularFile(int fd) {
    struct stat status {};
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace

bool OpenRegularFile(QFile& file, const QString& path) {
    return OpenRegularFile(file, NativePath(path));
}

bool OpenRegularFile(QFile& file, const QByteArray& nativePath) {
    // A NUL would end the C string early and open a shorter name.
    if (nativePath.isEmpty() || nativePath.contains('\0')) {
        return false;
    }
    const int fd = OpenWithoutWaiting(nativePath);
    if (fd < 0) {
        return false;
    }
    // Reads of a regular file never wait; blocking mode again all the same.
    const int flags = ::fcntl(fd, F_GETFL);
    if (!IsRegularFile(fd) || flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0 ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

} // namespace zapis
