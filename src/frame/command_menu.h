#pragma once
// Menus of commands. A menu entry is an action of its own with the menu's
// text that follows its command's action (enabled, check mark, icon) and
// runs the command when chosen.

#include <QString>

#include <initializer_list>

class QMenu;
class QWidget;

namespace zapis {

class CommandRouter;

struct MenuEntry {
    int id;           // 0 for a separator
    const char* text; // UTF-8
};

QMenu* MakeCommandMenu(CommandRouter& commands, std::initializer_list<MenuEntry> entries, QWidget* parent);

} // namespace zapis
