#include "profiles/profile_file.h"

#include "platform/replacement_file.h"
#include "platform/trusted_links.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zapis {
namespace {

constexpr std::size_t kCopyBlock = 65536;

struct Opened {
    int fd = -1;
    ProfileFileFault fault = ProfileFileFault::None;
    int error = 0;
};

Opened Refused(ProfileFileFault fault, int error, int fd = -1) {
    if (fd >= 0) {
        ::close(fd);
    }
    return {-1, fault, error};
}

// Opens the regular file at `place` for reading and writing and locks it. A
// FIFO or a device is refused without waiting on it.
Opened OpenLockedRegular(const TrustedPlace& place) {
    if (!place.IsResolved()) {
        return Refused(ProfileFileFault::CannotOpen, place.error);
    }
    if (!place.exists) {
        return Refused(ProfileFileFault::CannotOpen, ENOENT);
    }
    int fd = -1;
    do {
        fd = ::openat(place.folder.Get(), place.name.constData(),
                      O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return Refused(ProfileFileFault::CannotOpen, errno);
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        return Refused(ProfileFileFault::CannotOpen, errno, fd);
    }
    if (!S_ISREG(status.st_mode)) {
        return Refused(ProfileFileFault::CannotOpen, S_ISDIR(status.st_mode) ? EISDIR : EINVAL, fd);
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
        return Refused(ProfileFileFault::CannotOpen, errno, fd);
    }
    int locked = -1;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const ProfileFileFault fault =
            errno == EWOULDBLOCK ? ProfileFileFault::InUse : ProfileFileFault::CannotOpen;
        return Refused(fault, errno, fd);
    }
    return {fd, ProfileFileFault::None, 0};
}

// Where `path` leads, each symbolic link on the way followed only when its
// owner may be trusted.
TrustedPlace PlaceOf(const QString& path) {
    return ResolveTrustedPath(QFile::encodeName(path));
}

// Whether `fd` is still the file at `place`: not deleted, and not put aside
// for another.
bool IsStillAt(int fd, const TrustedPlace& place) {
    struct stat held {};
    struct stat there {};
    return ::fstat(fd, &held) == 0 && held.st_nlink > 0 &&
           ::fstatat(place.folder.Get(), place.name.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
           held.st_dev == there.st_dev && held.st_ino == there.st_ino;
}

// Copies what `from` holds from `offset` on to the same place in `to`.
bool CopyFrom(int from, int to, off_t offset) {
    std::vector<std::uint8_t> block(kCopyBlock);
    for (;;) {
        const ssize_t got = ::pread(from, block.data(), block.size(), offset);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            return true;
        }
        if (!WriteAllAt(to, block.data(), static_cast<std::size_t>(got), offset)) {
            return false;
        }
        offset += got;
    }
}

// The new file gets the old one's owner (as far as this user may give it)
// and its permissions.
bool TakeOwnerAndMode(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    }
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// Moves `from` to `to` in `folder` only where nothing is yet; false with
// EEXIST otherwise.
bool MoveWhereNothingIs(int folder, const QByteArray& from, const QByteArray& to) {
    if (::renameat2(folder, from.constData(), folder, to.constData(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    // A file system that cannot refuse to replace: look first.
    struct stat there {};
    if (::fstatat(folder, to.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::renameat(folder, from.constData(), folder, to.constData()) == 0;
}

void SyncDirectory(int folder) {
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        (void)::fsync(fd);
        ::close(fd);
    }
}

} // namespace

ProfileFile::~ProfileFile() {
    Release();
}

bool ProfileFile::OpenExisting(const QString& path) {
    Release();
    const Opened opened = OpenLockedRegular(PlaceOf(path));
    if (opened.fd < 0) {
        return Fail(opened.fault, opened.error);
    }
    m_fd = opened.fd;
    m_path = path;
    return true;
}

void ProfileFile::Release() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    m_path.clear();
}

std::optional<std::vector<std::uint8_t>> ProfileFile::ReadAll() {
    if (m_fd < 0) {
        Fail(ProfileFileFault::Failed, EBADF);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t block[4096];
    while (bytes.size() < kMaxReadBytes) {
        const ssize_t got = ::pread(m_fd, block, sizeof block, static_cast<off_t>(bytes.size()));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            Fail(ProfileFileFault::Failed, errno);
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        bytes.insert(bytes.end(), block, block + got);
    }
    if (bytes.size() > kMaxReadBytes) {
        bytes.resize(kMaxReadBytes);
    }
    return bytes;
}

bool ProfileFile::WriteRecord(std::span<const std::uint8_t> record) {
    if (m_fd < 0) {
        return Fail(ProfileFileFault::Failed, EBADF);
    }
    const TrustedPlace place = PlaceOf(m_path);
    if (!place.IsResolved() || !place.exists || !IsStillAt(m_fd, place)) {
        return Fail(ProfileFileFault::Replaced, place.IsResolved() ? ENOENT : place.error);
    }
    return Replace(place, m_fd, record);
}

bool ProfileFile::SaveNew(const QString& path, std::span<const std::uint8_t> record) {
    Release();
    const TrustedPlace place = PlaceOf(path);
    if (!place.IsResolved()) {
        return Fail(ProfileFileFault::CannotOpen, place.error);
    }
    if (!place.exists) {
        // No file there yet: nothing to lock until the new file is in place.
        // A link that leads nowhere is refused: the new file would be made
        // wherever it points.
        if (place.throughLink) {
            return Fail(ProfileFileFault::CannotOpen, ENOENT);
        }
        if (!Replace(place, -1, record)) {
            return false;
        }
        m_path = path;
        return true;
    }
    const Opened existing = OpenLockedRegular(place);
    if (existing.fd < 0) {
        return Fail(existing.fault, existing.error);
    }
    m_fd = existing.fd;
    if (!Replace(place, m_fd, record)) {
        Release();
        return false;
    }
    m_path = path;
    return true;
}

// Writes the record and the rest of `oldFd` (when there is one) into a new
// locked file beside the one at `place` and moves it there; the new file is
// then the held one and `oldFd` is closed. On failure the new file is removed
// and everything else is as it was.
bool ProfileFile::Replace(const TrustedPlace& place, int oldFd, std::span<const std::uint8_t> record) {
    struct stat old {};
    if (oldFd >= 0 && ::fstat(oldFd, &old) != 0) {
        return Fail(ProfileFileFault::Failed, errno);
    }
    const int folder = place.folder.Get();
    QByteArray temporary;
    FileHandle file =
        CreateBeside(folder, ".profil-", O_RDWR, oldFd >= 0 ? kPrivateMode : kNewFileMode, temporary);
    if (!file.IsOpen()) {
        return Fail(oldFd >= 0 ? ProfileFileFault::Failed : ProfileFileFault::CannotOpen, errno);
    }
    const int fd = file.Get();
    const auto discard = [&](ProfileFileFault fault, int error) {
        file.Reset();
        ::unlinkat(folder, temporary.constData(), 0);
        return Fail(fault, error);
    };
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || (oldFd >= 0 && !TakeOwnerAndMode(fd, old)) ||
        !WriteAllAt(fd, record.data(), record.size(), 0) ||
        (oldFd >= 0 && !CopyFrom(oldFd, fd, static_cast<off_t>(record.size()))) || ::fsync(fd) != 0) {
        return discard(ProfileFileFault::Failed, errno);
    }
    if (oldFd >= 0) {
        if (!IsStillAt(oldFd, place)) {
            return discard(ProfileFileFault::Replaced, ENOENT);
        }
        if (::renameat(folder, temporary.constData(), folder, place.name.constData()) != 0) {
            return discard(ProfileFileFault::Failed, errno);
        }
    } else if (!MoveWhereNothingIs(folder, temporary, place.name)) {
        return discard(ProfileFileFault::CannotOpen, errno);
    }
    SyncDirectory(folder);
    if (oldFd >= 0) {
        ::close(oldFd);
    }
    m_fd = file.Release();
    return true;
}

bool ProfileFile::CanOpenAndLock(const QString& path) {
    const Opened opened = OpenLockedRegular(PlaceOf(path));
    if (opened.fd < 0) {
        return false;
    }
    ::close(opened.fd);
    return true;
}

bool ProfileFile::Fail(ProfileFileFault fault, int error) {
    m_lastFault = fault;
    m_lastError = QString::fromLocal8Bit(std::strerror(error));
    return false;
}

QString PastEndReport(const QString& path) {
    return QStringLiteral("Attempted to access %1 past its end.").arg(path);
}

} // namespace zapis
