#pragma once
// What the file system tells of a file's content without reading it: where
// it lies, its size and its change times. Two equal stamps taken of a file
// whose stamp is settled mean its bytes have not changed in between. A
// change made within the file system's timestamp granularity of an earlier
// one may keep the times, so a stamp taken of a file changed less than a
// settling time ago is not settled and proves nothing.

#include <QString>

#include <chrono>
#include <cstdint>
#include <optional>

namespace zapis {

// Longer than the file system's timestamp granularity, with room to spare.
inline constexpr std::chrono::nanoseconds kFileSettlingTime = std::chrono::seconds(2);

class FileStamp {
  public:
    // The stamp of `path` now; a missing file has one too. Nothing when the
    // file system cannot tell (the caller must read the file to know).
    static std::optional<FileStamp> Of(const QString& path,
                                       std::chrono::nanoseconds settlingTime = kFileSettlingTime);

    // Whether both stamps tell of the same content.
    bool operator==(const FileStamp& other) const;

    // True when every later change of the file gives another stamp.
    bool IsSettled() const { return settled_; }

  private:
    bool exists_ = false;
    std::uint64_t device_ = 0;
    std::uint64_t inode_ = 0;
    std::int64_t size_ = 0;
    std::int64_t modifiedNs_ = 0;
    std::int64_t changedNs_ = 0;
    bool settled_ = true;
};

} // namespace zapis
