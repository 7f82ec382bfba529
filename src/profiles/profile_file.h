#pragma once
// The file of the open student profile. It is held open, and locked with an
// exclusive flock, from a load or a first save until it is released by a later
// load, a new profile or the end of the program: a second running program (or
// a second open of the same file here) cannot open the profile meanwhile.
// flock belongs to the open file, so closing another descriptor of the same
// file does not drop it, as an fcntl lock would.
//
// A save changes the file completely or not at all: the new bytes (the record,
// then whatever the old file held beyond it, since a profile file is never
// shortened) go to a new file beside it, which is locked before it takes the
// old one's place by a rename. The lock thus never leaves the profile file:
// until the rename the old file is locked, from then on the new one. A first
// save that fails leaves no file; a held file that was deleted or replaced
// meanwhile is not written to, nor is another file put in its place.
//
// A symbolic link on the way to a profile is followed, to open or to save it,
// only when its owner may be trusted (platform/trusted_links.h): a link that
// another account planted in a shared profiles folder is refused as a file
// that cannot be opened.

#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zapis {

struct TrustedPlace;

enum class ProfileFileFault {
    None,
    CannotOpen, // missing, not a regular file, no right to it, or behind a refused link
    InUse,      // another open holds its lock
    Replaced,   // the held file was deleted or another took its path
    Failed,     // a read or write failed: LastError() says why
};

class ProfileFile {
  public:
    ProfileFile() = default;
    ~ProfileFile();
    ProfileFile(const ProfileFile&) = delete;
    ProfileFile& operator=(const ProfileFile&) = delete;

    // Opens an existing regular file for reading and writing and locks it.
    // Anything held before is released first. False when the file cannot be
    // opened or another open holds its lock.
    bool OpenExisting(const QString& path);

    bool IsOpen() const { return m_fd >= 0; }
    QString Path() const { return m_path; }
    // Closes the file, which drops the lock.
    void Release();

    // The file's bytes from its start (at most kMaxReadBytes); nothing when
    // reading fails.
    std::optional<std::vector<std::uint8_t>> ReadAll();
    // Puts `record` at the start of the held file, all or nothing, and keeps
    // holding it. False, with the file as it was, when it is no longer the
    // file at its path or not every byte reached the disk.
    bool WriteRecord(std::span<const std::uint8_t> record);
    // The first save: the file at `path`, existing or new, takes `record` the
    // same way and is held from then on. Anything held before is released
    // first. False when it cannot be opened, is in use or cannot be written;
    // nothing is held then, and a file that did not exist still does not.
    bool SaveNew(const QString& path, std::span<const std::uint8_t> record);

    // What went wrong last: its kind, and the system's words for it.
    ProfileFileFault LastFault() const { return m_lastFault; }
    QString LastError() const { return m_lastError; }

    // True when `path` exists and could be opened and locked now; it is
    // released again at once. A file held by another open counts as missing.
    static bool CanOpenAndLock(const QString& path);

    // More than any profile needs; a longer file is read this far.
    static constexpr std::size_t kMaxReadBytes = 1 << 20;

  private:
    bool Replace(const TrustedPlace& place, int oldFd, std::span<const std::uint8_t> record);
    bool Fail(ProfileFileFault fault, int error);

    int m_fd = -1;
    QString m_path;
    ProfileFileFault m_lastFault = ProfileFileFault::None;
    QString m_lastError;
};

// The report of a profile file that ends before its record does.
QString PastEndReport(const QString& path);

} // namespace zapis
