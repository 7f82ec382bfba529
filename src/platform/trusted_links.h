#pragma once
// Symbolic links are followed only where their owner may be trusted, the
// rule the kernel's protected symlinks keep in shared folders, here in every
// folder: a link is followed when it belongs to this program's user, to the
// owner of the folder it stands in, or to root. Another account that plants
// a link in a shared folder (the archive, the profiles) would otherwise have
// a save write, or a profile load take, a file of this program's user that
// the other account cannot reach itself.
//
// A path is resolved one name at a time; every link on the way is checked
// before it is read, and each folder reached is held open, so that what is
// then opened or written is taken relative to the folder that was checked,
// never by the path again.

#include <QByteArray>

#include <utility>

namespace zapis {

// An open file descriptor, closed with its owner.
class FileHandle {
  public:
    FileHandle() = default;
    explicit FileHandle(int fd) : m_fd(fd) {}
    ~FileHandle() { Reset(); }
    FileHandle(FileHandle&& other) noexcept;
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    int Get() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }
    void Reset(int fd = -1);
    // Gives the descriptor up to the caller, who then closes it.
    int Release() { return std::exchange(m_fd, -1); }

  private:
    int m_fd = -1;
};

// Where a path leads: a folder, held open for the *at calls, and a name in it
// that was no symbolic link when it was looked at (it may name a folder).
struct TrustedPlace {
    FileHandle folder;
    QByteArray name;
    bool exists = false;
    // The name is where the path's last link led (a link to nothing when the
    // name does not exist).
    bool throughLink = false;
    // 0 when the path was resolved; otherwise the system's error: EACCES for
    // a link of an account not trusted, ELOOP for too many links, ENOENT or
    // ENOTDIR for a folder on the way that is not there, EISDIR for a path
    // that ends in no name ("/", "..").
    int error = 0;

    bool IsResolved() const { return error == 0; }
};

// Resolves `nativePath` (relative ones from the working folder) by the rule
// above.
TrustedPlace ResolveTrustedPath(const QByteArray& nativePath);

} // namespace zapis
