#pragma once
// CReadOnly: "Dokument nie je možné meniť!", the notice that the shown text
// cannot be changed (the clipboard commands and the replacements on a
// read-only text).

#include <QDialog>

class CReadOnly : public QDialog {
    Q_OBJECT

  public:
    explicit CReadOnly(QWidget* parent = nullptr);
};

namespace zapis {

class ModalDialogs;

// Shows CReadOnly modally over `owner`, through `dialogs`.
void ShowReadOnly(ModalDialogs& dialogs, QWidget* owner);

} // namespace zapis
