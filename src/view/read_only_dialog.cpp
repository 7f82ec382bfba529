/*
 * Builds the notice as a plain dialog: a label over a button box with one OK button. The button is
 * the default, so Enter presses it, and the box's accepted signal closes the dialog through
 * accept.
 */
#include "view/read_only_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CReadOnly::CReadOnly(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("ZapisEditor"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Dokument nie je možné meniť!"), this));
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}
