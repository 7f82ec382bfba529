/*
 * Builds the two profile dialogs from a label, an edit and a right-aligned row of buttons, each
 * held at a fixed size. The name of a new profile is read back through Name after OK. In the check
 * dialog, the Nie slot sets m_bNoSave before accepting, which is the only way the caller can tell
 * it from Áno.
 */
#include "dialogs/student_dlgs.h"

#include "dialogs/ok_cancel_buttons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kStudentCaption = QStringLiteral("Nový študent");
const QString kNamePrompt = QStringLiteral("Zadaj meno profilu študenta:");
const QString kCheckCaption = QStringLiteral("Kontrola profilu");
const QString kNotSaved = QStringLiteral("Nový profil nie je uložený do súboru! ");
const QString kCreateFile = QStringLiteral("Vytvoriť súbor k profilu:");
constexpr int kNameEditMinWidth = 260;

// The leading stretch pushes the buttons, in the order given, to the right edge of the row.
QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton* button : buttons) {
        row->addWidget(button);
    }
    return row;
}

} // namespace

CStudentDlg::CStudentDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("144"));
    setWindowTitle(kStudentCaption);
    auto* prompt = new QLabel(kNamePrompt, this);
    prompt->setObjectName(QStringLiteral("1017"));
    m_pName = new QLineEdit(this);
    m_pName->setObjectName(QStringLiteral("1018"));
    m_pName->setMinimumWidth(kNameEditMinWidth);
    prompt->setBuddy(m_pName);
    const auto [ok, cancel] =
        zapis::MakeOkCancelButtons(this, QStringLiteral("OK"), QStringLiteral("Storno"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(m_pName);
    layout->addLayout(ButtonRow({ok, cancel}));
    // The dialog cannot be resized and is at least as wide as the 260-pixel name edit.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString CStudentDlg::Name() const {
    return m_pName->text();
}

void CStudentDlg::SetName(const QString& name) {
    m_pName->setText(name);
}

CCheckProfilDlg::CCheckProfilDlg(const QString& studentName, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("156"));
    setWindowTitle(kCheckCaption);
    // The name sits in a read-only edit, so it can be selected and copied but not changed.
    auto* name = new QLineEdit(studentName + QLatin1Char('?'), this);
    name->setObjectName(QStringLiteral("1078"));
    name->setReadOnly(true);
    name->setMinimumWidth(kNameEditMinWidth);

    const auto [yes, cancel] =
        zapis::MakeOkCancelButtons(this, QStringLiteral("Áno"), QStringLiteral("Storno"));
    auto* no = new QPushButton(QStringLiteral("Nie"), this);
    no->setObjectName(QStringLiteral("noButton"));
    // With autoDefault off, giving Nie the focus does not make it the button that Enter presses.
    no->setAutoDefault(false);
    connect(no, &QPushButton::clicked, this, &CCheckProfilDlg::OnNo);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(kNotSaved, this));
    layout->addWidget(new QLabel(kCreateFile, this));
    layout->addWidget(name);
    layout->addLayout(ButtonRow({yes, no, cancel}));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CCheckProfilDlg::OnNo() {
    // The flag is set before accept(), so after exec() returns Accepted the caller reads IsNoSave
    // to tell Nie from Áno.
    m_bNoSave = true;
    accept();
}
