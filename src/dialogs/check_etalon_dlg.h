#pragma once
// CCheckEtalonDlg, "Kontrola etalónu": asked before an evaluation when an
// etalon is already chosen. "Vyhodnotiť" accepts it, "Vybrať iný" accepts with
// `m_bChooseOther` set (choose another etalon first), "Storno" rejects.

#include <QDialog>

#include <cstdint>

class CCheckEtalonDlg : public QDialog {
    Q_OBJECT

  public:
    explicit CCheckEtalonDlg(QWidget* parent = nullptr);

    // 1 when "Vybrať iný" closed the dialog.
    std::uint8_t m_bChooseOther = 0;

  private:
    void OnChooseOther();
};
