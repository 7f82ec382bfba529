#pragma once
// File and folder choosers behind one seam, so that tests can script the path.
// An empty result means the user cancelled.

#include <QString>

class QWidget;

namespace zapis {

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual QString OpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                                 const QString& filter) = 0;
    // `selectedFilter` receives the filter the user chose, when not null.
    virtual QString SaveFileName(QWidget* parent, const QString& caption, const QString& path,
                                 const QString& filter, QString* selectedFilter = nullptr) = 0;
    virtual QString ExistingDirectory(QWidget* parent, const QString& caption, const QString& directory) = 0;
};

class QtFileDialogs final : public FileDialogs {
public:
    QString OpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                         const QString& filter) override;
    QString SaveFileName(QWidget* parent, const QString& caption, const QString& path, const QString& filter,
                         QString* selectedFilter) override;
    QString ExistingDirectory(QWidget* parent, const QString& caption, const QString& directory) override;
};

FileDialogs& AppFileDialogs();
void SetAppFileDialogs(FileDialogs* dialogs); // nullptr restores the real one

} // namespace zapis
