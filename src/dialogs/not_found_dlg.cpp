/*
 * Builds a notice with one button that can only accept. It places the notice relative to its
 * owner's top-level window, and ShowNotFound runs it modally through the program's ModalDialogs
 * seam.
 */
#include "dialogs/not_found_dlg.h"

#include "platform/modal_dialogs.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kCaption = QStringLiteral("ZapisEditor");
const QString kNotice = QStringLiteral("Hľadaný text sa nenašiel!");
const QString kOk = QStringLiteral("OK");
} // namespace

CNotFound::CNotFound(QWidget* owner) : QDialog(owner) {
    setWindowTitle(kCaption);
    auto* notice = new QLabel(kNotice, this);
    notice->setObjectName(QStringLiteral("notice"));
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(kOk, QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(notice, 0, Qt::AlignCenter);
    layout->addWidget(buttons, 0, Qt::AlignCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (owner) {
        // The frame rectangle of the owner's top-level window is used, so the position is the same
        // even when the owner is a child control.
        move(PlaceFor(owner->window()->frameGeometry()));
    }
}

QPoint CNotFound::PlaceFor(const QRect& owner) {
    const int right = owner.x() + owner.width();
    const int bottom = owner.y() + owner.height();
    // Integer division is used: for x 100, y 50, width 800 and height 600, the top-left corner
    // goes to (140, 450).
    return {owner.x() + (right - owner.x()) / 20, bottom - (bottom - owner.y()) / 3};
}

namespace zapis {

void ShowNotFound(ModalDialogs& dialogs, QWidget* owner) {
    CNotFound box(owner);
    ExecModal(dialogs, box);
}

} // namespace zapis
