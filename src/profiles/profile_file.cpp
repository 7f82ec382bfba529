#include "profiles/profile_file.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zapis {
namespace {

constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kPrivateMode = 0600;
constexpr int kTemporaryNameTries = 100;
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

// Opens a regular file for reading and writing and locks it. A FIFO or a
// device is refused without waiting on it.
Opened OpenLockedRegular(const QByteArray& name) {
    int fd = -1;
    do {
        fd = ::open(name.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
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

// The file `name` leads to, symbolic links resolved; empty when there is none.
QByteArray RealPathOf(const QByteArray& name) {
    char* real = ::realpath(name.constData(), nullptr);
    if (!real) {
        return {};
    }
    QByteArray path(real);
    std::free(real);
    return path;
}

// Whether `fd` is still the file at `path`: not deleted, and not put aside
// for another.
bool IsStillAt(int fd, const QByteArray& path) {
    struct stat held {};
    struct stat there {};
    return ::fstat(fd, &held) == 0 && held.st_nlink > 0 && ::stat(path.constData(), &there) == 0 &&
           held.st_dev == there.st_dev && held.st_ino == there.st_ino;
}

bool WriteAllAt(int fd, const std::uint8_t* bytes, std::size_t size, off_t offset) {
    std::size_t written = 0;
    while (written < size) {
        const ssize_t put =
            ::pwrite(fd, bytes + written, size - written, offset + static_cast<off_t>(written));
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            if (put == 0) {
                errno = EIO;
            }
            return false;
        }
        written += static_cast<std::size_t>(put);
    }
    return true;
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

QByteArray DirectoryOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) {
        return QByteArrayLiteral(".");
    }
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// A new, empty file in `directory` under a hidden name of its own.
int CreateBeside(const QByteArray& directory, mode_t mode, QByteArray& name) {
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        name = directory + "/.profil-" + QByteArray::number(QRandomGenerator::global()->generate64(), 16) +
               ".tmp";
        int fd = -1;
        do {
            fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// The new file gets the old one's owner (as far as this user may give it)
// and its permissions.
bool TakeOwnerAndMode(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    }
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// Moves `from` to `to` only where nothing is yet; false with EEXIST otherwise.
bool MoveWhereNothingIs(const QByteArray& from, const QByteArray& to) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    // A file system that cannot refuse to replace: look first.
    struct stat there {};
    if (::lstat(to.constData(), &there) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.constData(), to.constData()) == 0;
}

void SyncDirectory(const QByteArray& directory) {
    const int fd = ::open(directory.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
    const Opened opened = OpenLockedRegular(QFile::encodeName(path));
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
    const QByteArray target = RealPathOf(QFile::encodeName(m_path));
    if (target.isEmpty() || !IsStillAt(m_fd, target)) {
        return Fail(ProfileFileFault::Replaced, ENOENT);
    }
    return Replace(target, m_fd, record);
}

bool ProfileFile::SaveNew(const QString& path, std::span<const std::uint8_t> record) {
    Release();
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) {
        if (errno != ENOENT) {
            return Fail(ProfileFileFault::CannotOpen, errno);
        }
        // No file there yet (or a link that leads nowhere, which the new file
        // will not replace): nothing to lock until the new file is in place.
        if (!Replace(name, -1, record)) {
            return false;
        }
        m_path = path;
        return true;
    }
    const Opened existing = OpenLockedRegular(name);
    if (existing.fd < 0) {
        return Fail(existing.fault, existing.error);
    }
    const QByteArray target = RealPathOf(name);
    m_fd = existing.fd;
    if (target.isEmpty() || !IsStillAt(m_fd, target)) {
        Release();
        return Fail(ProfileFileFault::CannotOpen, ENOENT);
    }
    if (!Replace(target, m_fd, record)) {
        Release();
        return false;
    }
    m_path = path;
    return true;
}

// Writes the record and the rest of `oldFd` (when there is one) into a new
// locked file beside `target` and moves it there; the new file is then the
// held one and `oldFd` is closed. On failure the new file is removed and
// everything else is as it was.
bool ProfileFile::Replace(const QByteArray& target, int oldFd, std::span<const std::uint8_t> record) {
    struct stat old {};
    if (oldFd >= 0 && ::fstat(oldFd, &old) != 0) {
        return Fail(ProfileFileFault::Failed, errno);
    }
    const QByteArray directory = DirectoryOf(target);
    QByteArray temporary;
    const int fd = CreateBeside(directory, oldFd >= 0 ? kPrivateMode : kNewFileMode, temporary);
    if (fd < 0) {
        return Fail(oldFd >= 0 ? ProfileFileFault::Failed : ProfileFileFault::CannotOpen, errno);
    }
    const auto discard = [&](ProfileFileFault fault, int error) {
        ::close(fd);
        ::unlink(temporary.constData());
        return Fail(fault, error);
    };
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || (oldFd >= 0 && !TakeOwnerAndMode(fd, old)) ||
        !WriteAllAt(fd, record.data(), record.size(), 0) ||
        (oldFd >= 0 && !CopyFrom(oldFd, fd, static_cast<off_t>(record.size()))) || ::fsync(fd) != 0) {
        return discard(ProfileFileFault::Failed, errno);
    }
    if (oldFd >= 0) {
        if (!IsStillAt(oldFd, target)) {
            return discard(ProfileFileFault::Replaced, ENOENT);
        }
        if (::rename(temporary.constData(), target.constData()) != 0) {
            return discard(ProfileFileFault::Failed, errno);
        }
    } else if (!MoveWhereNothingIs(temporary, target)) {
        return discard(ProfileFileFault::CannotOpen, errno);
    }
    SyncDirectory(directory);
    if (oldFd >= 0) {
        ::close(oldFd);
    }
    m_fd = fd;
    return true;
}

bool ProfileFile::CanOpenAndLock(const QString& path) {
    const Opened opened = OpenLockedRegular(QFile::encodeName(path));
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
