#include "platform/whole_file.h"

#include "platform/native_path.h"
#include "platform/trusted_links.h"

#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zapis {
namespace {

constexpr mode_t kNewFileMode = 0666; // less the umask, as any new file
constexpr mode_t kPrivateMode = 0600; // until it takes the old file's mode
constexpr int kTemporaryNameTries = 100;

// The old file at the place, when it is one that may be replaced: a regular
// file this user may write.
bool MayReplace(const TrustedPlace& place, struct stat& old) {
    return ::fstatat(place.folder.Get(), place.name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISREG(old.st_mode) &&
           ::faccessat(place.folder.Get(), place.name.constData(), W_OK, AT_EACCESS) == 0;
}

// A new, empty file in `folder` under a hidden name of its own.
FileHandle CreateBeside(int folder, mode_t mode, QByteArray& name) {
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        name = ".zapis-" + QByteArray::number(QRandomGenerator::global()->generate64(), 16) + ".tmp";
        int fd = -1;
        do {
            fd = ::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          mode);
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0 || errno != EEXIST) {
            return FileHandle(fd);
        }
    }
    return {};
}

bool WriteAll(int fd, QByteArrayView bytes) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + written, static_cast<size_t>(bytes.size() - written));
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            return false;
        }
        written += put;
    }
    return true;
}

// Every byte on the disk; a file system that cannot sync counts as synced.
bool Sync(int fd) {
    return ::fsync(fd) == 0 || errno == EINVAL;
}

} // namespace

bool ReplaceFileWhole(const QString& path, QByteArrayView bytes) {
    const TrustedPlace place = ResolveTrustedPath(NativePath(path));
    if (!place.IsResolved() || (place.throughLink && !place.exists)) {
        return false;
    }
    struct stat old {};
    if (place.exists && !MayReplace(place, old)) {
        return false;
    }
    const int folder = place.folder.Get();
    QByteArray temporary;
    FileHandle file = CreateBeside(folder, place.exists ? kPrivateMode : kNewFileMode, temporary);
    if (!file.IsOpen()) {
        return false;
    }
    const bool written = (!place.exists || ::fchmod(file.Get(), old.st_mode & 0777) == 0) &&
                         WriteAll(file.Get(), bytes) && Sync(file.Get());
    file.Reset();
    if (!written || ::renameat(folder, temporary.constData(), folder, place.name.constData()) != 0) {
        ::unlinkat(folder, temporary.constData(), 0);
        return false;
    }
    return true;
}

void IgnoreFileSizeLimitSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace zapis
