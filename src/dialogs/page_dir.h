#pragma once
// CPageDir, "Adresáre": the four working directories, each with a "..." button
// that chooses a folder. A chosen folder replaces only its own field.

#include <QWidget>

class QLineEdit;

namespace zapis {
class FileDialogs;
}

class CPageDir final : public QWidget {
    Q_OBJECT

  public:
    // The folder chooser runs through `fileDialogs` (not owned).
    explicit CPageDir(zapis::FileDialogs& fileDialogs, QWidget* parent = nullptr);

    // The data exchanged with the page.
    QString m_strProfileDir;
    QString m_strArchiveDir;
    QString m_strTextDir;
    QString m_strEditDir;

    void LoadFields();
    // The fields take any text; the directories are tested after OK.
    bool StoreFields();

  private:
    void OnBrowseProfile();
    void OnBrowseArchive();
    void OnBrowseEtalon();
    void OnBrowseEdit();
    // Opens the folder chooser on `directory` (the page's string, not what is
    // typed in the field) and puts a chosen folder into it and its field.
    void Browse(const QString& title, QString& directory, QLineEdit* edit);

    zapis::FileDialogs& m_fileDialogs;
    QLineEdit* m_pProfileDir = nullptr; // 1010
    QLineEdit* m_pArchiveDir = nullptr; // 1006
    QLineEdit* m_pTextDir = nullptr;    // 1008
    QLineEdit* m_pEditDir = nullptr;    // 1005
};
