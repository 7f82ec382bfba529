#include "platform/whole_file.h"

#include "platform/native_path.h"
#include "platform/replacement_file.h"
#include "platform/trusted_links.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zapis {
namespace {

// The old file at the place, when it is one that may be replaced: a regular
// file this user may write.
bool MayReplace(const TrustedPlace& place, struct stat& old) {
    return ::fstatat(place.folder.Get(), place.name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISREG(old.st_mode) &&
           ::faccessat(place.folder.Get(), place.name.constData(), W_OK, AT_EACCESS) == 0;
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
    FileHandle file =
        CreateBeside(folder, ".zapis-", O_WRONLY, place.exists ? kPrivateMode : kNewFileMode, temporary);
    if (!file.IsOpen()) {
        return false;
    }
    const bool written = (!place.exists || ::fchmod(file.Get(), old.st_mode & 0777) == 0) &&
                         WriteAllAt(file.Get(), bytes.data(), static_cast<std::size_t>(bytes.size()), 0) &&
                         Sync(file.Get());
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
