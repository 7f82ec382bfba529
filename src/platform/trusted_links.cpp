/*
 * Resolves a path one name at a time with openat, O_PATH and O_NOFOLLOW, so each name is opened as
 * itself and a symbolic link is seen before it is followed. ResolveTrustedPath keeps the names
 * still to walk in a deque, and a followed link puts its target's names in front of the rest. The
 * held folder moves forward through FileHandle's move assignment, which closes the one left
 * behind, and every refusal is a TrustedPlace holding only an error.
 */
#include "platform/trusted_links.h"

#include <QList>

#include <cerrno>
#include <climits>
#include <deque>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zapis {
namespace {

// As many links as the kernel follows in one path.
constexpr int kMaxLinks = 40;
constexpr uid_t kRoot = 0;

FileHandle OpenAt(int folder, const char* name, int flags) {
    int fd = -1;
    do {
        // With O_PATH, O_NOFOLLOW opens a link itself rather than its target; an interrupted call
        // is retried.
        fd = ::openat(folder, name, flags | O_PATH | O_NOFOLLOW | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return FileHandle(fd);
}

// Puts the names of `path` in front of `names`, in their order, leaving out
// empty ones and ".".
void PutNamesFirst(std::deque<QByteArray>& names, const QByteArray& path) {
    const QList<QByteArray> parts = path.split('/');
    // Walking the parts backwards while pushing to the front keeps their order: "a/./b" put before
    // ["c"] gives ["a", "b", "c"].
    for (auto part = parts.crbegin(); part != parts.crend(); ++part) {
        if (!part->isEmpty() && *part != ".") {
            names.push_front(*part);
        }
    }
}

// Links of this user and of root are followed anywhere, others only in a
// folder of their own owner.
bool MayFollow(const struct stat& link, int folder) {
    if (link.st_uid == ::geteuid() || link.st_uid == kRoot) {
        return true;
    }
    struct stat owner {};
    return ::fstat(folder, &owner) == 0 && link.st_uid == owner.st_uid;
}

// Where the link open in `link` points; empty when it cannot be read.
QByteArray LinkText(int link, const struct stat& status) {
    // A link's st_size is its target's length; the one extra byte lets a reply that fills the
    // buffer be told from a complete one. Where st_size is 0, PATH_MAX bytes are tried.
    QByteArray text(static_cast<qsizetype>(status.st_size > 0 ? status.st_size : PATH_MAX) + 1, '\0');
    // An empty name with the O_PATH descriptor reads the link that descriptor holds.
    const ssize_t size = ::readlinkat(link, "", text.data(), static_cast<size_t>(text.size()));
    if (size <= 0 || size >= text.size()) {
        return {};
    }
    text.truncate(size);
    return text;
}

TrustedPlace Refused(int error) {
    TrustedPlace place;
    place.error = error;
    return place;
}

} // namespace

FileHandle::FileHandle(FileHandle&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        Reset(std::exchange(other.m_fd, -1));
    }
    return *this;
}

void FileHandle::Reset(int fd) {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
    m_fd = fd;
}

TrustedPlace ResolveTrustedPath(const QByteArray& nativePath) {
    // Names go to the system as C strings, so a zero byte would cut the path short.
    if (nativePath.isEmpty() || nativePath.contains('\0')) {
        return Refused(ENOENT);
    }
    FileHandle folder = OpenAt(AT_FDCWD, nativePath.startsWith('/') ? "/" : ".", O_DIRECTORY);
    if (!folder.IsOpen()) {
        return Refused(errno);
    }
    std::deque<QByteArray> names;
    PutNamesFirst(names, nativePath);
    int links = 0;
    bool lastThroughLink = false;
    while (!names.empty()) {
        const QByteArray name = std::move(names.front());
        names.pop_front();
        const bool last = names.empty();
        FileHandle step = OpenAt(folder.Get(), name.constData(), 0);
        struct stat status {};
        if (!step.IsOpen() || ::fstat(step.Get(), &status) != 0) {
            // Only a missing last name is accepted, as the place where a new file would go.
            if (errno != ENOENT || !last) {
                return Refused(errno);
            }
            TrustedPlace place;
            place.folder = std::move(folder);
            place.name = name;
            place.throughLink = lastThroughLink;
            return place;
        }
        if (S_ISLNK(status.st_mode)) {
            if (++links > kMaxLinks) {
                return Refused(ELOOP);
            }
            if (!MayFollow(status, folder.Get())) {
                return Refused(EACCES);
            }
            const QByteArray target = LinkText(step.Get(), status);
            if (target.isEmpty()) {
                return Refused(ENOENT);
            }
            // A relative target is taken from the folder the link stands in, which stays the
            // current one.
            if (target.startsWith('/')) {
                folder = OpenAt(AT_FDCWD, "/", O_DIRECTORY);
                if (!folder.IsOpen()) {
                    return Refused(errno);
                }
            }
            // Stays true once the final name was a link, through any further links its target
            // leads to.
            lastThroughLink = lastThroughLink || last;
            PutNamesFirst(names, target);
            continue;
        }
        // A final ".." is entered as a folder, so the loop ends and the path is refused with
        // EISDIR.
        if (last && name != "..") {
            TrustedPlace place;
            place.folder = std::move(folder);
            place.name = name;
            place.exists = true;
            place.throughLink = lastThroughLink;
            return place;
        }
        if (!S_ISDIR(status.st_mode)) {
            return Refused(ENOTDIR);
        }
        folder = std::move(step);
    }
    return Refused(EISDIR);
}

} // namespace zapis
