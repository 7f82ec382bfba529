#pragma once
// The list of recently opened files, newest first, kept in the user's
// settings as "Recent File List/File1" ... "FileN".

#include <QString>
#include <QStringList>

class QSettings;

namespace zapis {

class RecentFileList {
  public:
    explicit RecentFileList(int size);

    int GetSize() const { return size_; } // the most entries kept
    int Count() const { return static_cast<int>(paths_.size()); }
    const QString& operator[](int index) const { return paths_.at(index); }
    const QStringList& Paths() const { return paths_; }

    // Puts the file (as an absolute path) first; an entry for the same file
    // moves up, and the oldest one falls off when the list is full.
    void Add(const QString& path);
    void Remove(int index);

    void ReadList(QSettings& settings);
    void WriteList(QSettings& settings) const;

  private:
    int size_;
    QStringList paths_;
};

} // namespace zapis
