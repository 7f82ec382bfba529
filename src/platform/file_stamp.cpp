/*
 * Takes a file's device, inode, size and nanosecond modification and change times with stat, so
 * that two stamps compare for content change. A missing path gives a stamp marked absent, while
 * other stat failures give nothing.
 */
#include "platform/file_stamp.h"

#include <QFile>

#include <cerrno>
#include <ctime>
#include <sys/stat.h>

namespace zapis {

namespace {

std::int64_t Nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

std::int64_t NowNs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return Nanoseconds(now);
}

} // namespace

std::optional<FileStamp> FileStamp::Of(const QString& path, std::chrono::nanoseconds settlingTime) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    FileStamp stamp;
    if (::stat(name.constData(), &status) != 0) {
        // Only these two errors mean no file is there; others, such as denied search permission,
        // leave the state unknown.
        if (errno == ENOENT || errno == ENOTDIR) {
            return stamp; // missing: its creation gives another stamp
        }
        return std::nullopt;
    }
    stamp.exists_ = true;
    stamp.device_ = status.st_dev;
    stamp.inode_ = status.st_ino;
    stamp.size_ = status.st_size;
    stamp.modifiedNs_ = Nanoseconds(status.st_mtim);
    stamp.changedNs_ = Nanoseconds(status.st_ctim);
    const std::int64_t settledBefore = NowNs() - settlingTime.count();
    // With the default two seconds, a file modified one second ago is not settled, since a change
    // within the same timestamp tick could keep both times.
    stamp.settled_ = stamp.modifiedNs_ < settledBefore && stamp.changedNs_ < settledBefore;
    return stamp;
}

bool FileStamp::operator==(const FileStamp& other) const {
    // settled_ stays out of the comparison; it says whether equality can be trusted, not what the
    // content is.
    return exists_ == other.exists_ && device_ == other.device_ && inode_ == other.inode_ &&
           size_ == other.size_ && modifiedNs_ == other.modifiedNs_ && changedNs_ == other.changedNs_;
}

} // namespace zapis
