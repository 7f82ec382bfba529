/*
 * Makes ribbon widgets mirror a QAction. Enabled state and tooltip are copied at once and again on
 * every QAction::changed, and user input on a widget becomes action->trigger(), so the command's
 * own handler does the work.
 */
#include "frame/ribbon/ribbon_controls.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace zapis {

void FollowAction(QWidget* widget, QAction* action) {
    widget->setEnabled(action->isEnabled());
    widget->setToolTip(action->toolTip());
    // The widget is the connection's context, so the connection ends when the widget is destroyed.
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

// A click does not toggle the box itself: the action is triggered, and then the box reads the
// action's checked state back.
void RibbonCheckBox::nextCheckState() {
    action_->trigger();
    SyncFromAction();
}

void RibbonCheckBox::SyncFromAction() {
    // The blocker keeps setChecked from emitting the box's signals, so a sync never looks like a
    // user's click.
    const QSignalBlocker blocker(this);
    setChecked(action_->isChecked());
}

RibbonSpinEdit::RibbonSpinEdit(QAction* action, QWidget* parent) : QSpinBox(parent), action_(action) {
    FollowAction(this, action);
    connect(lineEdit(), &QLineEdit::returnPressed, action, [action] { action->trigger(); });
}

void RibbonSpinEdit::stepBy(int steps) {
    QSpinBox::stepBy(steps);
    action_->trigger();
}

RibbonProgressBar::RibbonProgressBar(QWidget* parent) : QProgressBar(parent) {
    setRange(0, 100);
    setValue(0);
    setTextVisible(false);
}

void RibbonProgressBar::SetPos(int position) {
    // For example, SetPos(130) shows 100. repaint() draws the bar at once rather than at the next
    // paint event.
    setValue(std::clamp(position, minimum(), maximum()));
    repaint();
}

} // namespace zapis
