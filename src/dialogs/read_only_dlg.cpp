/*
 * Builds the read-only notice as a label over one default OK button. ShowReadOnly runs it modally
 * through the ModalDialogs seam, and the dialog lives only for that call.
 */
#include "dialogs/read_only_dlg.h"

#include "platform/modal_dialogs.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CReadOnly::CReadOnly(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("ZapisEditor"));
    auto* layout = new QVBoxLayout(this);
    auto* notice = new QLabel(QStringLiteral("Dokument nie je možné meniť!"), this);
    notice->setObjectName(QStringLiteral("notice"));
    layout->addWidget(notice);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    // Enter, through the default button, and a click both accept; Esc rejects, which ends the
    // notice the same way.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

namespace zapis {

void ShowReadOnly(ModalDialogs& dialogs, QWidget* owner) {
    CReadOnly notice(owner);
    ExecModal(dialogs, notice);
}

} // namespace zapis
