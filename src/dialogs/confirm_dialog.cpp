#include "dialogs/confirm_dialog.h"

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
        label->setObjectName(QStringLiteral("text%1").arg(control.id));
        layout->addWidget(label);
    }

    auto* ok = new QPushButton(okText, this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(cancelText, this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
