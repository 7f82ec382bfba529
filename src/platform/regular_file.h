#pragma once
// Opening a file that comes from outside for reading. A FIFO, a device or a
// socket chosen by name (or lying where a partner file is looked up) would
// block open() or read() for good, so the name is opened without waiting,
// and only a regular file (also through a symbolic link) is kept.

#include <QByteArray>
#include <QString>

class QFile;

namespace zapis {

// Opens `path` read-only into `file` (which then owns the descriptor) when it
// names a regular file; false, with `file` closed, for anything else or when
// it cannot be opened.
bool OpenRegularFile(QFile& file, const QString& path);
// The same for a name in the file system's own bytes.
bool OpenRegularFile(QFile& file, const QByteArray& nativePath);

} // namespace zapis
