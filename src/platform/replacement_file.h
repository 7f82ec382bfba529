#pragma once
// The new file that takes an old one's place: made beside it in the folder
// that was checked, under a hidden name of its own, and filled before it is
// renamed over the old one.

#include "platform/trusted_links.h"

#include <QByteArray>

#include <sys/types.h>

#include <cstddef>

namespace zapis {

inline constexpr mode_t kNewFileMode = 0666; // less the umask, as any new file
inline constexpr mode_t kPrivateMode = 0600; // until it takes the old file's mode

// A new, empty file in `folder` named `prefix`, a random number and ".tmp"
// (the name is left in `name`), opened with `access` (O_WRONLY or O_RDWR);
// never through a link, never one that was there. Closed, with errno set,
// when none could be made.
FileHandle CreateBeside(int folder, const QByteArray& prefix, int access, mode_t mode, QByteArray& name);

// Writes all `size` bytes at `offset` on; false, with errno set (EIO when a
// write takes nothing), when not every byte could be written.
bool WriteAllAt(int fd, const void* bytes, std::size_t size, off_t offset);

} // namespace zapis
