/*
 * Builds the "Kontrola etalónu" question: a notice over a row of three buttons. "Vyhodnotiť" and
 * "Vybrať iný" both accept, and only m_bChooseOther tells them apart; "Storno" rejects.
 */
#include "dialogs/check_etalon_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kCaption = QStringLiteral("Kontrola etalónu");
const QString kNotice = QStringLiteral("Etalón už bol vybraný!");
const QString kEvaluate = QStringLiteral("Vyhodnotiť");
const QString kChooseOther = QStringLiteral("Vybrať iný");
const QString kCancel = QStringLiteral("Storno");

// Creates each button with the dialog as parent, gives it an object name to be found by, and
// appends it to the row in call order.
QPushButton* AddButton(QHBoxLayout* row, const QString& text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    row->addWidget(button);
    return button;
}
} // namespace

CCheckEtalonDlg::CCheckEtalonDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(kCaption);

    auto* notice = new QLabel(kNotice, this);
    notice->setObjectName(QStringLiteral("notice"));

    auto* row = new QHBoxLayout;
    QPushButton* evaluate = AddButton(row, kEvaluate, "evaluateButton", this);
    QPushButton* chooseOther = AddButton(row, kChooseOther, "chooseOtherButton", this);
    QPushButton* cancel = AddButton(row, kCancel, "cancelButton", this);
    // Only "Vyhodnotiť" is auto-default, so Enter presses it even while focus rests on one of the
    // other two buttons.
    evaluate->setDefault(true);
    evaluate->setAutoDefault(true);
    chooseOther->setAutoDefault(false);
    cancel->setAutoDefault(false);
    connect(evaluate, &QPushButton::clicked, this, &QDialog::accept);
    connect(chooseOther, &QPushButton::clicked, this, &CCheckEtalonDlg::OnChooseOther);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(notice);
    layout->addLayout(row);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CCheckEtalonDlg::OnChooseOther() {
    // The flag is set before accept(), so it already reads 1 when exec() returns Accepted.
    m_bChooseOther = 1;
    accept();
}
