#pragma once
// Names of archived results.

#include <QString>

namespace zapis {

// The title of an archived file: its name after the last '/', '\' or ':',
// without a ".txt" or ".TXT" ending (other spellings stay), fit to be shown
// (a byte of the name that is not UTF-8 shows as U+FFFD).
QString ArchiveTitleOfPath(const QString& path);

// Whether a chosen archive file is handed to the PDF viewer: a name longer than
// four characters ending in ".pdf" or ".PDF" (other spellings are read as text).
bool IsPdfArchivePath(const QString& path);

} // namespace zapis
