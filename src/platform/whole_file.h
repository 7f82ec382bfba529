#pragma once
// Replacing a file all or nothing: the bytes go to a temporary file beside
// it, which takes the file's place only when every byte was written. A full
// disk or a size limit leaves the old file whole.
//
// A symbolic link is written through to its target only when its owner may
// be trusted (trusted_links.h): another account's link is refused, and so is
// a link to nothing, which would have the save create that target wherever
// the link points, outside the folder the user chose. The temporary file and
// the rename are made in the folder that was checked, never by the path
// again (a QSaveFile would look the name up once more and follow a link put
// there meanwhile).

#include <QByteArrayView>
#include <QString>

namespace zapis {

// False, with the file as it was, when not every byte could be written, the
// name is a folder or a special file, or the path leads through a link that
// is refused.
bool ReplaceFileWhole(const QString& path, QByteArrayView bytes);

// A write past the process's file-size limit raises SIGXFSZ, which would end
// the program and lose the result; ignored, the write fails with EFBIG and
// the save reports it as on a full disk. Called once at start-up.
void IgnoreFileSizeLimitSignal();

} // namespace zapis
