/*
 * Lays out the line-format dialog: two exclusive radio buttons for the length mode, one edit for
 * the character count and two for the margins, with OK and Storno in a column at the right. The
 * caller sets the m_n members and calls LoadFields before running the dialog. OK calls
 * StoreFields, which copies the fields back only when all three numbers pass, and otherwise leaves
 * the dialog open.
 */
#include "dialogs/line_dlg.h"

#include "dialogs/number_fields.h"
#include "dialogs/ok_cancel_buttons.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral("Formát vyhodnoteného riadku");
const QString kLineLength = QStringLiteral("Dĺžka riadku:");
const QString kByFont = QStringLiteral("Podľa šírky okna a fontu");
const QString kByCount = QStringLiteral("Podľa maximálneho počtu znakov v riadku");
const QString kMargins = QStringLiteral("Šírka okraja:");
const QString kLeft = QStringLiteral("Ľavého:");
const QString kRight = QStringLiteral("Pravého:");
const QString kOk = QStringLiteral("OK");
const QString kCancel = QStringLiteral("Storno");

// 291 x 109 dialog units of "MS Shell Dlg" 8.
constexpr int kWidth = 437;
constexpr int kHeight = 177;

// A narrow edit (at most 60 pixels wide) that carries the given object name.
QLineEdit* MakeEdit(const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaximumWidth(60);
    return edit;
}

QWidget* MakeLabel(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

CLineDlg::CLineDlg(zapis::Messages& messages, QWidget* parent) : QDialog(parent), m_messages(messages) {
    setWindowTitle(kCaption);
    resize(kWidth, kHeight);

    m_pByFont = new QRadioButton(kByFont, this);
    m_pByFont->setObjectName(QStringLiteral("1000"));
    m_pByCount = new QRadioButton(kByCount, this);
    m_pByCount->setObjectName(QStringLiteral("1002"));
    // The group is exclusive by default, so checking one button clears the other; its ids are
    // never read back, because StoreFields asks m_pByCount directly.
    auto* modes = new QButtonGroup(this);
    modes->addButton(m_pByFont, 0);
    modes->addButton(m_pByCount, 1);
    m_pMaxChars = MakeEdit("1011", this);
    m_pLeft = MakeEdit("1007", this);
    m_pRight = MakeEdit("1013", this);

    // The grid has three columns: the count edit sits in the third, beside the by-count button,
    // while the labels and the margins row span all three.
    auto* grid = new QGridLayout;
    grid->addWidget(MakeLabel(kLineLength, "1003", this), 0, 0, 1, 3);
    grid->addWidget(m_pByFont, 1, 0, 1, 3);
    grid->addWidget(m_pByCount, 2, 0, 1, 2);
    grid->addWidget(m_pMaxChars, 2, 2);
    grid->addWidget(MakeLabel(kMargins, "1004", this), 3, 0, 1, 3);
    auto* margins = new QHBoxLayout;
    margins->addWidget(MakeLabel(kLeft, "1009", this));
    margins->addWidget(m_pLeft);
    margins->addSpacing(20);
    margins->addWidget(MakeLabel(kRight, "1012", this));
    margins->addWidget(m_pRight);
    margins->addStretch();
    grid->addLayout(margins, 4, 0, 1, 3);

    // OK goes through the dialog's own accept(), which checks the fields.
    const auto [ok, cancel] = zapis::MakeOkCancelButtons(this, kOk, kCancel);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    // Stretch 1 gives the grid any extra width and keeps the button column narrow.
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);
}

void CLineDlg::LoadFields() {
    (m_nLineLengthMode == 1 ? m_pByCount : m_pByFont)->setChecked(true);
    // The C locale writes plain digits, with no group separator and no local digit forms.
    const QLocale c = QLocale::c();
    m_pMaxChars->setText(c.toString(m_nMaxLineChars));
    m_pLeft->setText(c.toString(m_nLeftMargin));
    m_pRight->setText(c.toString(m_nRightMargin));
}

bool CLineDlg::StoreFields() {
    // The fields are read in this order and reading stops at the first refusal, so each OK refuses
    // at most one value; for example, a count of 30 is refused before either margin is looked at.
    const std::optional<int> maxChars = zapis::ReadIntegerField(m_messages, this, m_pMaxChars, 40, 300);
    const std::optional<int> left =
        maxChars ? zapis::ReadIntegerField(m_messages, this, m_pLeft, 0, 20) : std::nullopt;
    const std::optional<int> right =
        left ? zapis::ReadIntegerField(m_messages, this, m_pRight, 0, 20) : std::nullopt;
    if (!right) {
        return false;
    }
    // The members change only after all three values pass, so a refused OK leaves every one of
    // them as it was.
    m_nLineLengthMode = m_pByCount->isChecked() ? 1 : 0;
    m_nMaxLineChars = *maxChars;
    m_nLeftMargin = *left;
    m_nRightMargin = *right;
    return true;
}

void CLineDlg::accept() {
    if (StoreFields()) {
        QDialog::accept();
    }
}
