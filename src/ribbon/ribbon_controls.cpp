#include "ribbon/ribbon_controls.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

#include "platform/editor_font.h"

namespace zapis {

void FollowAction(QWidget* widget, QAction* action) {
    widget->setEnabled(action->isEnabled());
    widget->setToolTip(action->toolTip());
    QObject::connect(action, &QAction::changed, widget, [widget, action] {
        widget->setEnabled(action->isEnabled());
        widget->setToolTip(action->toolTip());
    });
}

void BindComboBox(QComboBox* combo, QAction* action) {
    FollowAction(combo, action);
    QObject::connect(combo, &QComboBox::activated, action, [action] { action->trigger(); });
}

RibbonCheckBox::RibbonCheckBox(QAction* action, const QString& label, QWidget* parent)
    : QCheckBox(label, parent), action_(action) {
    FollowAction(this, action);
    SyncFromAction();
    connect(action, &QAction::changed, this, &RibbonCheckBox::SyncFromAction);
}

void RibbonCheckBox::nextCheckState() {
    action_->trigger();
    SyncFromAction();
}

void RibbonCheckBox::SyncFromAction() {
    const QSignalBlocker blocker(this);
    setChecked(action_->isChecked());
}

RibbonSpinEdit::RibbonSpinEdit(QAction* action, QWidget* parent) : QSpinBox(parent), action_(action) {
    FollowAction(this, action);
    setFocusPolicy(Qt::ClickFocus);
    connect(lineEdit(), &QLineEdit::returnPressed, action, [action] { action->trigger(); });
}

void RibbonSpinEdit::stepBy(int steps) {
    // A shown number outside the range steps first to the nearest end of it;
    // inside, it steps from the number shown.
    const int shown = valueFromText(lineEdit()->displayText());
    const int next = shown < minimum()   ? minimum()
                     : shown > maximum() ? maximum()
                                         : std::clamp(shown + steps, minimum(), maximum());
    lineEdit()->setText(QString::number(next));
    action_->trigger();
}

QValidator::State RibbonSpinEdit::validate(QString&, int&) const {
    return QValidator::Acceptable;
}

void RibbonSpinEdit::fixup(QString&) const {}

int RibbonSpinEdit::valueFromText(const QString& text) const {
    return ParseLeadingInteger(text.toStdString());
}

// The spin box rewrites its text from value() now and then (Enter, focus
// changes, showing); text that already stands for the value stays as typed.
QString RibbonSpinEdit::textFromValue(int value) const {
    const QString shown = lineEdit()->displayText();
    if (std::clamp(valueFromText(shown), minimum(), maximum()) == value) {
        return shown;
    }
    return QSpinBox::textFromValue(value);
}

void RibbonSpinEdit::keyPressEvent(QKeyEvent* event) {
    QSpinBox::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        Q_EMIT Done();
        break;
    default:
        break;
    }
}

// Only the spin buttons reach here; the edit's own clicks go to its line edit.
void RibbonSpinEdit::mouseReleaseEvent(QMouseEvent* event) {
    QSpinBox::mouseReleaseEvent(event);
    Q_EMIT Done();
}

RibbonProgressBar::RibbonProgressBar(QWidget* parent) : QProgressBar(parent) {
    setRange(0, 100);
    setValue(0);
    setTextVisible(false);
}

void RibbonProgressBar::SetPos(int position) {
    setValue(std::clamp(position, minimum(), maximum()));
    repaint();
}

} // namespace zapis
