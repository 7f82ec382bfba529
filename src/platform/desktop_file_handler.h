#pragma once
// Whether the desktop has a program for a type of file. A desktop may have a
// launcher (xdg-open) that takes every file and only then finds no program
// for it: the launch succeeds and nothing shows. Asked first, the desktop's
// answer lets the program tell where the file is instead.

#include <QString>

namespace zapis {

enum class DesktopFileHandler {
    kFound,   // the desktop names a program for the type
    kNone,    // the desktop has none, or could not say which
    kUnknown, // no answer: no xdg-mime, it could not start, or it took too long
};

// Asks "xdg-mime query default `mimeType`" (found on the PATH, started with
// an argument list, never through a shell), waiting at most `timeoutMs`.
DesktopFileHandler QueryDesktopFileHandler(const QString& mimeType, int timeoutMs);

} // namespace zapis
