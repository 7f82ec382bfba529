/*
 * Builds a popup menu whose entries mirror commands held by the CommandRouter. Each entry copies
 * its command's state when it is created and again whenever the command changes, and choosing the
 * entry triggers the command.
 */
#include "frame/command_menu.h"

#include <QAction>
#include <QMenu>

#include "platform/command_router.h"

namespace zapis {

namespace {

void Follow(QAction* entry, const QAction* command) {
    entry->setEnabled(command->isEnabled());
    entry->setCheckable(command->isCheckable());
    entry->setChecked(command->isChecked());
    entry->setIcon(command->icon());
}

} // namespace

QMenu* MakeCommandMenu(CommandRouter& commands, std::initializer_list<MenuEntry> entries, QWidget* parent) {
    auto* menu = new QMenu(parent);
    for (const MenuEntry& item : entries) {
        if (item.id == 0) {
            menu->addSeparator();
            continue;
        }
        QAction* command = commands.Action(item.id);
        QAction* entry = menu->addAction(QString::fromUtf8(item.text));
        entry->setData(item.id);
        Follow(entry, command);
        QObject::connect(command, &QAction::changed, entry, [entry, command] { Follow(entry, command); });
        // After the trigger the entry copies the command again, so a check mark that the click
        // toggled on the entry itself matches the command's state.
        QObject::connect(entry, &QAction::triggered, command, [entry, command] {
            command->trigger();
            Follow(entry, command);
        });
    }
    commands.WatchMenu(menu);
    return menu;
}

} // namespace zapis
