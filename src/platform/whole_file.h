#pragma once
// Replacing a file all or nothing: the bytes go to a temporary file beside
// it, which takes the file's place only when every byte was written. A full
// disk or a size limit leaves the old file whole. A symbolic link is written
// through to its target; a link to nothing is refused (dangling_link.h).

#include <QByteArrayView>
#include <QString>

namespace zapis {

// False, with the file as it was, when not every byte could be written.
bool ReplaceFileWhole(const QString& path, QByteArrayView bytes);

// A write past the process's file-size limit raises SIGXFSZ, which would end
// the program and lose the result; ignored, the write fails with EFBIG and
// the save reports it as on a full disk. Called once at start-up.
void IgnoreFileSizeLimitSignal();

} // namespace zapis
