#pragma once
// CLineDlg, "Formát vyhodnoteného riadku": how long the result lines are (by
// the window width and font, or by a number of characters) and the widths of
// the left and right margins. The values are checked when OK is pressed; a
// value out of its range keeps the dialog open.

#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace zapis {
class Messages;
}

class CLineDlg final : public QDialog {
    Q_OBJECT

  public:
    // A refused value is told through `messages` (not owned).
    explicit CLineDlg(zapis::Messages& messages, QWidget* parent = nullptr);

    // The data exchanged with the dialog, in this order.
    int m_nLineLengthMode = 0; // 0 by window and font, 1 by character count
    int m_nMaxLineChars = 0;   // 40 to 300
    int m_nLeftMargin = 0;     // 0 to 20
    int m_nRightMargin = 0;    // 0 to 20

    // The fields from the data (before the dialog opens).
    void LoadFields();
    // The data from the fields; false (the user told) when one is refused.
    bool StoreFields();

    void accept() override;

  private:
    zapis::Messages& m_messages;
    QRadioButton* m_pByFont = nullptr;  // 1000
    QRadioButton* m_pByCount = nullptr; // 1002
    QLineEdit* m_pMaxChars = nullptr;   // 1011
    QLineEdit* m_pLeft = nullptr;       // 1007
    QLineEdit* m_pRight = nullptr;      // 1013
};
