#pragma once
// A save onto a symbolic link writes to the file the link points to, as
// editors do. A link whose target does not exist would have the save create
// that target, wherever the link points, outside the folder the user chose:
// every save refuses such a link.

#include <QString>

namespace zapis {

// Whether `path` is a symbolic link whose target cannot be reached (it does
// not exist, or the links run in a loop).
bool IsDanglingLink(const QString& path);

} // namespace zapis
