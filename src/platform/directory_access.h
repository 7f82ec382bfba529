#pragma once
// Whether the program, as the user it runs as, can work in a folder.

#include <QString>

namespace zapis {

// True when `path` is a folder (also through a symbolic link) whose files
// this user may list and which this user may enter, judged by the effective
// user and groups as the file system itself judges them.
bool CanListAndEnterDirectory(const QString& path);

} // namespace zapis
