/*
 * Builds the notice as a label above an OK/Storno pair from MakeOkCancelButtons, which already
 * wires OK to accept and Storno to reject, so the caller only needs the result of running the
 * dialog.
 */
#include "dialogs/no_eval_dlg.h"

#include "dialogs/ok_cancel_buttons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kCaption = QStringLiteral("Vyhodnocovanie vypnuté");
const QString kNotice = QStringLiteral("Napísaný text môžete uložiť do súboru a vyhodnotiť neskôr.");
const QString kOk = QStringLiteral("OK");
const QString kCancel = QStringLiteral("Storno");
} // namespace

CNoEvalDlg::CNoEvalDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(kCaption);

    auto* notice = new QLabel(kNotice, this);
    notice->setObjectName(QStringLiteral("notice"));

    const auto [ok, cancel] = zapis::MakeOkCancelButtons(this, kOk, kCancel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(notice);
    layout->addLayout(buttons);
    // The dialog takes exactly its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Focus starts on OK, which is also the default button.
    ok->setFocus();
}

CNoEvalDlg::~CNoEvalDlg() = default;
