/*
 * Makes a new file beside others in an already opened folder and writes buffers into it
 * completely. Both steps retry when a signal interrupts them. CreateBeside tries random names
 * until one is free, and WriteAllAt repeats pwrite until every byte is written.
 */
#include "platform/replacement_file.h"

#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace zapis {
namespace {

constexpr int kTemporaryNameTries = 100;

} // namespace

FileHandle CreateBeside(int folder, const QByteArray& prefix, int access, mode_t mode, QByteArray& name) {
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        // A 64-bit random number in hex between prefix and ".tmp"; each try draws a new one.
        name = prefix + QByteArray::number(QRandomGenerator::global()->generate64(), 16) + ".tmp";
        int fd = -1;
        do {
            fd = ::openat(folder, name.constData(), access | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        } while (fd < 0 && errno == EINTR);
        // Only a name that already exists leads to another try; success or any other error returns
        // at once, with fd −1 and errno from openat. After 100 clashes the handle is empty.
        if (fd >= 0 || errno != EEXIST) {
            return FileHandle(fd);
        }
    }
    return {};
}

bool WriteAllAt(int fd, const void* bytes, std::size_t size, off_t offset) {
    const auto* data = static_cast<const char*>(bytes);
    std::size_t written = 0;
    while (written < size) {
        const ssize_t put =
            ::pwrite(fd, data + written, size - written, offset + static_cast<off_t>(written));
        if (put < 0 && errno == EINTR) {
            continue;
        }
        // A write of zero bytes would loop for good, so it fails as EIO.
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

} // namespace zapis
