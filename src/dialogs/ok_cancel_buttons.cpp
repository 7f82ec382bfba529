/*
 * Creates the two push buttons of an OK/cancel dialog, wires their clicks to the dialog's accept
 * and reject, and returns both unplaced for the caller's layout.
 */
#include "dialogs/ok_cancel_buttons.h"

#include <QDialog>
#include <QPushButton>

namespace zapis {

OkCancelButtons MakeOkCancelButtons(QDialog* dialog, const QString& okText, const QString& cancelText) {
    auto* ok = new QPushButton(okText, dialog);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(cancelText, dialog);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setAutoDefault(false);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return {ok, cancel};
}

} // namespace zapis
