/*
 * Keeps one map entry per command id, holding its QAction, its handler and its update handler. A
 * trigger or Execute runs the handler, then refreshes every entry, so enabled and checked states
 * follow the program. Refreshes also run before watched menus show and, merged into one zero-delay
 * timer shot, after key presses and mouse releases once WatchInput installs its application-wide
 * filter.
 */
#include "platform/command_router.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <QAction>
#include <QMenu>

namespace zapis {

CommandRouter::CommandRouter(QObject* parent) : QObject(parent) {}

// Makes the entry on first use; Bind and BindUpdate call this first so Refresh always finds an
// action to set.
QAction* CommandRouter::Action(int id) {
    auto found = actions_.find(id);
    if (found != actions_.end()) {
        return found->second.action;
    }
    auto* action = new QAction(this);
    action->setData(id);
    action->setEnabled(false);
    connect(action, &QAction::triggered, this, [this, id] { Execute(id); });
    actions_[id].action = action;
    return action;
}

QList<int> CommandRouter::Ids() const {
    QList<int> ids;
    for (const auto& [id, entry] : actions_) {
        ids << id;
    }
    return ids;
}

void CommandRouter::Bind(int id, Handler handler, UpdateHandler update) {
    Action(id);
    Entry& entry = actions_[id];
    entry.handler = std::move(handler);
    if (update) {
        entry.update = std::move(update);
    }
    Refresh(entry);
}

void CommandRouter::BindUpdate(int id, UpdateHandler update) {
    Action(id);
    Entry& entry = actions_[id];
    entry.update = std::move(update);
    Refresh(entry);
}

bool CommandRouter::IsBound(int id) const {
    const auto found = actions_.find(id);
    return found != actions_.end() && found->second.handler != nullptr;
}

void CommandRouter::Execute(int id) {
    auto found = actions_.find(id);
    if (found == actions_.end() || !found->second.handler) {
        return;
    }
    // Refreshing first lets the update handler refuse a call from code or a shortcut while the
    // action still shows enabled.
    Refresh(found->second);
    if (!found->second.action->isEnabled()) {
        return;
    }
    // Copy: the handler may rebind its own command.
    const Handler handler = found->second.handler;
    // Restored rather than cleared, so a handler that executes another command leaves the flag set
    // until the outermost call returns.
    const bool nested = executing_;
    executing_ = true;
    handler();
    executing_ = nested;
    RefreshAll();
    Q_EMIT Executed(id);
}

void CommandRouter::RefreshAll() {
    for (auto& [id, entry] : actions_) {
        Refresh(entry);
    }
}

void CommandRouter::Refresh(Entry& entry) {
    CommandState state;
    // Without a handler the state is forced off before and after the update handler, so an update
    // handler can never enable an unbound command.
    if (!entry.handler) {
        state.enabled = false;
    }
    if (entry.update) {
        entry.update(state);
        if (!entry.handler) {
            state.enabled = false;
        }
    }
    entry.action->setEnabled(state.enabled);
    // Without a check mark the action keeps whatever checkable and checked state it had.
    if (state.checked) {
        entry.action->setCheckable(true);
        entry.action->setChecked(*state.checked);
    }
}

void CommandRouter::RequestRefresh() {
    if (refreshRequested_) {
        return;
    }
    refreshRequested_ = true;
    // Requests made before the timer fires find the flag set and return, so they all share this
    // one refresh.
    QTimer::singleShot(0, this, [this] {
        refreshRequested_ = false;
        RefreshAll();
    });
}

void CommandRouter::WatchInput() {
    qApp->installEventFilter(this);
}

bool CommandRouter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonRelease:
        RequestRefresh();
        break;
    default:
        break;
    }
    // Returns the base answer, so watched events are never consumed.
    return QObject::eventFilter(watched, event);
}

void CommandRouter::WatchMenu(QMenu* menu) {
    connect(menu, &QMenu::aboutToShow, this, &CommandRouter::RefreshAll);
}

} // namespace zapis
