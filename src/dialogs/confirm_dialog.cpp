/*
 * Lays out a confirmation top to bottom: one label per text control, in the order given, then a
 * row with the OK and Cancel buttons pushed to the right by a stretch.
 */
#include "dialogs/confirm_dialog.h"

#include "dialogs/ok_cancel_buttons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CConfirmDialog::CConfirmDialog(const QString& caption, std::initializer_list<TextControl> texts,
                               const QString& okText, const QString& cancelText, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    for (const TextControl& control : texts) {
        auto* label = new QLabel(control.text, this);
        // The id only names the label: {1017, ...} gives the object name "text1017".
        label->setObjectName(QStringLiteral("text%1").arg(control.id));
        layout->addWidget(label);
    }

    // Which button accepts and which is the default is settled by MakeOkCancelButtons, not here.
    const auto [ok, cancel] = zapis::MakeOkCancelButtons(this, okText, cancelText);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
