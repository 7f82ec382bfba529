#pragma once
// CNoEvalDlg, "Vyhodnocovanie vypnuté": the notice shown instead of an
// evaluation while evaluation is switched off. "OK" shows the typed text with
// its header, so that it can be saved and evaluated later; "Storno" leaves the
// editor as it is.

#include <QDialog>

class CNoEvalDlg : public QDialog {
    Q_OBJECT

  public:
    explicit CNoEvalDlg(QWidget* parent = nullptr);
    ~CNoEvalDlg() override;
};
