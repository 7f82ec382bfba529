/*
 * Shows the error unit as three exclusive radio buttons whose ids 0, 1 and 2 are the values of
 * m_nErrorUnit: LoadFields checks the button of the current unit, and StoreFields reads the
 * checked id back.
 */
#include "dialogs/page_eval.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

namespace {

const QString kCountedAsOne = QStringLiteral("Započítané ako jedna chyba:");
const QString kCharacter = QStringLiteral("Chybný znak");
const QString kGroupOfSix = QStringLiteral("Chybná šestica");
const QString kWord = QStringLiteral("Chybné slovo");

} // namespace

CPageEval::CPageEval(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("172"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(kCountedAsOne, this);
    label->setObjectName(QStringLiteral("1069"));
    layout->addWidget(label);
    m_pUnits = new QButtonGroup(this);
    // Ids follow the order of the array: character 0, group of six 1, word 2.
    int unit = 0;
    const std::pair<QString, const char*> units[] = {
        {kCharacter, "1063"}, {kGroupOfSix, "1065"}, {kWord, "1067"}};
    for (const auto& [text, name] : units) {
        auto* button = new QRadioButton(text, this);
        button->setObjectName(QString::fromLatin1(name));
        m_pUnits->addButton(button, unit++);
        layout->addWidget(button);
    }
    layout->addStretch();
}

void CPageEval::LoadFields() {
    if (QAbstractButton* button = m_pUnits->button(m_nErrorUnit)) {
        button->setChecked(true);
    }
}

bool CPageEval::StoreFields() {
    const int checked = m_pUnits->checkedId();
    // checkedId gives -1 when no button is checked; the unit is then kept unchanged, and the page
    // never refuses.
    if (checked >= 0) {
        m_nErrorUnit = checked;
    }
    return true;
}
