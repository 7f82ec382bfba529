/*
 * Lays out the classification page as a grid of grade numbers above error-rate and speed edits,
 * one column per grade. LoadFields writes the public limit members into the edits. StoreFields
 * parses all eight edits through number_fields and writes the members back only when every field
 * passes. The sheet reads and sets the members directly around these calls.
 */
#include "dialogs/page_clf.h"

#include "dialogs/number_fields.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

#include <optional>

namespace {

const QString kErrorRate = QStringLiteral("Chybovosť:");
const QString kSpeed = QStringLiteral("Rýchlosť:");
constexpr int kMinSpeed = 100;
constexpr int kMaxSpeed = 999;

QLabel* MakeLabel(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QLineEdit* MakeEdit(const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaximumWidth(70);
    return edit;
}

} // namespace

CPageClf::CPageClf(zapis::Messages& messages, QWidget* parent) : QWidget(parent), m_messages(messages) {
    setObjectName(QStringLiteral("269"));
    const char* errorNames[] = {"1057", "1068", "1070", "1071"};
    const char* speedNames[] = {"1058", "1072", "1073", "1074"};
    const char* gradeNames[] = {"1066", "1075", "1076", "1077"};
    auto* grid = new QGridLayout;
    // Row 0 holds the grade numbers after an empty corner, and rows 1 and 2 hold the error and
    // speed edits, in column grade + 1.
    grid->addWidget(MakeLabel(QString(), "1064", this), 0, 0);
    grid->addWidget(MakeLabel(kErrorRate, "1059", this), 1, 0);
    grid->addWidget(MakeLabel(kSpeed, "1061", this), 2, 0);
    for (int grade = 0; grade < 4; ++grade) {
        grid->addWidget(MakeLabel(QString::number(grade + 1), gradeNames[grade], this), 0, grade + 1,
                        Qt::AlignHCenter);
        m_errorEdits[grade] = MakeEdit(errorNames[grade], this);
        m_speedEdits[grade] = MakeEdit(speedNames[grade], this);
        grid->addWidget(m_errorEdits[grade], 1, grade + 1);
        grid->addWidget(m_speedEdits[grade], 2, grade + 1);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
}

// Pointers to the four separately named members in grade order, so the loops can index them.
std::array<double*, 4> CPageClf::ErrorLimits() {
    return {&m_fErrorLimit1, &m_fErrorLimit2, &m_fErrorLimit3, &m_fErrorLimit4};
}

std::array<int*, 4> CPageClf::SpeedLimits() {
    return {&m_nSpeedLimit1, &m_nSpeedLimit2, &m_nSpeedLimit3, &m_nSpeedLimit4};
}

void CPageClf::LoadFields() {
    const auto errors = ErrorLimits();
    const auto speeds = SpeedLimits();
    for (std::size_t i = 0; i < 4; ++i) {
        // FormatDecimalNumber writes 0.15 as "0.15", the same notation ParseDecimalNumber reads
        // back.
        m_errorEdits[i]->setText(zapis::FormatDecimalNumber(*errors[i]));
        m_speedEdits[i]->setText(QLocale::c().toString(*speeds[i]));
    }
}

bool CPageClf::StoreFields() {
    // Values are gathered in locals first, so a refusal anywhere leaves every member as it was.
    std::array<double, 4> errors{};
    std::array<int, 4> speeds{};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::optional<double> value = zapis::ReadNumberField(m_messages, this, m_errorEdits[i]);
        if (!value) {
            return false;
        }
        errors[i] = *value;
    }
    // Speeds are limited to 100 to 999 here; error rates get no range check on this page and are
    // clamped when the options are taken over.
    for (std::size_t i = 0; i < 4; ++i) {
        const std::optional<int> value =
            zapis::ReadIntegerField(m_messages, this, m_speedEdits[i], kMinSpeed, kMaxSpeed);
        if (!value) {
            return false;
        }
        speeds[i] = *value;
    }
    const auto errorMembers = ErrorLimits();
    const auto speedMembers = SpeedLimits();
    for (std::size_t i = 0; i < 4; ++i) {
        *errorMembers[i] = errors[i];
        *speedMembers[i] = speeds[i];
    }
    return true;
}
