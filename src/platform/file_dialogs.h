#pragma once
// File and folder choosers behind one seam, so that tests can script the path.
// An empty result means the user cancelled.
//
// The real choosers are Qt's own (non-native) file dialog with the program's
// naming rules:
// - a name typed without extension gets the default extension inside the
//   dialog, so the existence check of an open dialog and the overwrite
//   question of a save dialog see the final name;
// - an open dialog matches that name to an existing file ignoring letter case
//   ("b" with default extension "TXT" finds "b.txt") and returns its real name;
// - a save dialog's default extension is the one of the chosen file type
//   ("Text (*.txt)" gives "txt", "PDF (*.pdf)" gives "pdf");
// - a suggested name holding a wildcard ('*' or '?') leaves the name field
//   empty, and a typed name holding one is never returned: the dialog stays
//   open.

#include <QString>

class QWidget;

namespace zapis {

class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    // `defaultSuffix` is the extension, without its dot, that a name typed
    // without one receives.
    virtual QString OpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                                 const QString& filter, const QString& defaultSuffix) = 0;
    // `path` is the suggested folder and name. `selectedFilter` receives the
    // filter the user chose, when not null.
    virtual QString SaveFileName(QWidget* parent, const QString& caption, const QString& path,
                                 const QString& filter, QString* selectedFilter = nullptr) = 0;
    virtual QString ExistingDirectory(QWidget* parent, const QString& caption, const QString& directory) = 0;
};

class QtFileDialogs final : public FileDialogs {
  public:
    QString OpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                         const QString& filter, const QString& defaultSuffix) override;
    QString SaveFileName(QWidget* parent, const QString& caption, const QString& path, const QString& filter,
                         QString* selectedFilter) override;
    QString ExistingDirectory(QWidget* parent, const QString& caption, const QString& directory) override;
};

// The extension, without its dot, of the first pattern "*.ext" of a filter
// such as "Text (*.txt)"; empty when it names none.
QString FilterSuffix(const QString& filter);

} // namespace zapis
