#pragma once
// The two buttons of a dialog that asks: OK, the default, accepts; the other
// rejects and never takes Enter from another control.

#include <QString>

class QDialog;
class QPushButton;

namespace zapis {

struct OkCancelButtons {
    QPushButton* ok;
    QPushButton* cancel;
};

// Made as children of `dialog`, named "okButton" and "cancelButton", not laid out.
OkCancelButtons MakeOkCancelButtons(QDialog* dialog, const QString& okText, const QString& cancelText);

} // namespace zapis
