#pragma once
// The file of the open student profile. It is held open, and locked with an
// exclusive flock, from a load or a first save until it is released by a later
// load, a new profile or the end of the program: a second running program (or
// a second open of the same file here) cannot open the profile meanwhile.
// flock belongs to the open file, so closing another descriptor of the same
// file does not drop it, as an fcntl lock would.
//
// The record is written in place through the held descriptor, from the start
// of the file, which is never shortened: replacing the file would leave the
// lock on the old one.

#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zapis {

class ProfileFile {
  public:
    ProfileFile() = default;
    ~ProfileFile();
    ProfileFile(const ProfileFile&) = delete;
    ProfileFile& operator=(const ProfileFile&) = delete;

    // Opens an existing file for reading and writing and locks it. Anything
    // held before is released first. False when the file cannot be opened or
    // another open holds its lock.
    bool OpenExisting(const QString& path);
    // The same, creating the file when missing; an existing file keeps its bytes.
    bool OpenOrCreate(const QString& path);

    bool IsOpen() const { return m_fd >= 0; }
    QString Path() const { return m_path; }
    // Closes the file, which drops the lock.
    void Release();

    // The file's bytes from its start (at most kMaxReadBytes); nothing when
    // reading fails.
    std::optional<std::vector<std::uint8_t>> ReadAll();
    // Writes `record` at the start of the file and flushes it to the disk;
    // false when not every byte was written or the flush failed.
    bool WriteRecord(std::span<const std::uint8_t> record);

    // What went wrong last, in the system's words.
    QString LastError() const { return m_lastError; }

    // True when `path` exists and could be opened and locked now; it is
    // released again at once. A file held by another open counts as missing.
    static bool CanOpenAndLock(const QString& path);

    // More than any profile needs; a longer file is read this far.
    static constexpr std::size_t kMaxReadBytes = 1 << 20;

  private:
    bool Open(const QString& path, int flags);
    void NoteError(int error);

    int m_fd = -1;
    QString m_path;
    QString m_lastError;
};

// The report of a profile file that ends before its record does.
QString PastEndReport(const QString& path);

} // namespace zapis
