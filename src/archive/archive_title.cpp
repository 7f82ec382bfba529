/*
 * Derives shown titles and the PDF test from archive paths by string checks alone, without opening
 * the file.
 */
#include "archive/archive_title.h"

#include "platform/native_path.h"

#include <algorithm>

namespace zapis {

QString ArchiveTitleOfPath(const QString& path) {
    // With no separator, each lastIndexOf gives -1, so cut + 1 is 0 and the whole path is kept;
    // "C:\a\b.txt" gives "b".
    const qsizetype cut = std::max({path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'), path.lastIndexOf(u':')});
    QString title = path.mid(cut + 1);
    if (title.endsWith(QStringLiteral(".txt")) || title.endsWith(QStringLiteral(".TXT"))) {
        title.chop(4);
    }
    return ShownPath(title);
}

bool IsPdfArchivePath(const QString& path) {
    // The length check keeps a bare ".pdf" from counting.
    return path.size() > 4 &&
           (path.endsWith(QStringLiteral(".pdf")) || path.endsWith(QStringLiteral(".PDF")));
}

} // namespace zapis
