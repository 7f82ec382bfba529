#include "profiles/profile_file.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zapis {
namespace {

constexpr mode_t kNewFileMode = 0666;

int OpenLocked(const QString& path, int flags, int& error) {
    const QByteArray name = QFile::encodeName(path);
    int fd = -1;
    do {
        fd = ::open(name.constData(), flags | O_RDWR | O_CLOEXEC, kNewFileMode);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        error = errno;
        return -1;
    }
    int locked = -1;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        error = errno;
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

ProfileFile::~ProfileFile() {
    Release();
}

bool ProfileFile::OpenExisting(const QString& path) {
    return Open(path, 0);
}

bool ProfileFile::OpenOrCreate(const QString& path) {
    return Open(path, O_CREAT);
}

bool ProfileFile::Open(const QString& path, int flags) {
    Release();
    int error = 0;
    m_fd = OpenLocked(path, flags, error);
    if (m_fd < 0) {
        NoteError(error);
        return false;
    }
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
        NoteError(EBADF);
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
            NoteError(errno);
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
        NoteError(EBADF);
        return false;
    }
    std::size_t written = 0;
    while (written < record.size()) {
        const ssize_t put =
            ::pwrite(m_fd, record.data() + written, record.size() - written, static_cast<off_t>(written));
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            NoteError(put < 0 ? errno : EIO);
            return false;
        }
        written += static_cast<std::size_t>(put);
    }
    if (::fsync(m_fd) != 0) {
        NoteError(errno);
        return false;
    }
    return true;
}

bool ProfileFile::CanOpenAndLock(const QString& path) {
    int error = 0;
    const int fd = OpenLocked(path, 0, error);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    return true;
}

void ProfileFile::NoteError(int error) {
    m_lastError = QString::fromLocal8Bit(std::strerror(error));
}

QString PastEndReport(const QString& path) {
    return QStringLiteral("Attempted to access %1 past its end.").arg(path);
}

} // namespace zapis
