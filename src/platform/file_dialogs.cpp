#include "platform/file_dialogs.h"

#include <QFileDialog>

namespace zapis {

QString QtFileDialogs::OpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                                    const QString& filter) {
    return QFileDialog::getOpenFileName(parent, caption, directory, filter, nullptr,
                                        QFileDialog::DontUseNativeDialog);
}

QString QtFileDialogs::SaveFileName(QWidget* parent, const QString& caption, const QString& path,
                                    const QString& filter, QString* selectedFilter) {
    return QFileDialog::getSaveFileName(parent, caption, path, filter, selectedFilter,
                                        QFileDialog::DontUseNativeDialog);
}

QString QtFileDialogs::ExistingDirectory(QWidget* parent, const QString& caption, const QString& directory) {
    return QFileDialog::getExistingDirectory(parent, caption, directory,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
}

namespace {
QtFileDialogs qtFileDialogs;
FileDialogs* installedDialogs = nullptr;
} // namespace

FileDialogs& AppFileDialogs() {
    return installedDialogs ? *installedDialogs : qtFileDialogs;
}

void SetAppFileDialogs(FileDialogs* dialogs) {
    installedDialogs = dialogs;
}

} // namespace zapis
