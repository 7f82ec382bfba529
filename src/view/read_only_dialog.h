#pragma once
// CReadOnly: the notice that the shown text cannot be changed.

#include <QDialog>

class CReadOnly : public QDialog {
    Q_OBJECT

  public:
    explicit CReadOnly(QWidget* parent = nullptr);
};
