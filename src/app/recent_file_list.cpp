/*
 * Keeps up to size_ paths, newest first, in memory and mirrors them to one settings group under
 * keys File1, File2 and so on. Add and Remove change only the in-memory list, and the list reaches
 * the settings only through WriteList.
 */
#include "app/recent_file_list.h"

#include <QDir>
#include <QSettings>

namespace zapis {

namespace {

const QString kSection = QStringLiteral("Recent File List");

QString EntryName(int index) {
    // Keys count from one, so index 0 is stored as "File1".
    return QStringLiteral("File%1").arg(index + 1);
}

} // namespace

RecentFileList::RecentFileList(int size) : size_(size) {}

void RecentFileList::Add(const QString& path) {
    if (path.isEmpty() || size_ <= 0) {
        return;
    }
    // A relative path is resolved against the current directory and cleaned, so "a/../b.txt" and
    // "b.txt" become one entry that the removal below can find.
    const QString absolute = QDir::cleanPath(QDir().absoluteFilePath(path));
    paths_.removeAll(absolute);
    paths_.prepend(absolute);
    // With size 4 and four entries, adding a fifth new path briefly leaves five, and the oldest
    // one at the end is dropped.
    while (paths_.size() > size_) {
        paths_.removeLast();
    }
}

void RecentFileList::Remove(int index) {
    if (index >= 0 && index < Count()) {
        paths_.removeAt(index);
    }
}

void RecentFileList::ReadList(QSettings& settings) {
    paths_.clear();
    settings.beginGroup(kSection);
    for (int index = 0; index < size_; ++index) {
        const QString path = settings.value(EntryName(index)).toString();
        // Stored paths are kept as written, not made absolute. Empty keys and repeats are skipped,
        // and keys past File<size> are never read.
        if (!path.isEmpty() && !paths_.contains(path)) {
            paths_.append(path);
        }
    }
    settings.endGroup();
}

void RecentFileList::WriteList(QSettings& settings) const {
    // Removing the whole group first drops keys left over from an earlier, longer list.
    settings.remove(kSection);
    settings.beginGroup(kSection);
    for (int index = 0; index < Count(); ++index) {
        settings.setValue(EntryName(index), paths_.at(index));
    }
    settings.endGroup();
}

} // namespace zapis
