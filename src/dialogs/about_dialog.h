#pragma once
// "O aplikaci ZapisEditor": the application icon, the program's name and
// version, and "OK".

#include <QDialog>

namespace zapis {

class CZapisAboutDlg final : public QDialog {
    Q_OBJECT

  public:
    explicit CZapisAboutDlg(QWidget* parent = nullptr);
};

} // namespace zapis
