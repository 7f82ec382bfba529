#pragma once
// The program's keyboard accelerators: each key and the command it runs.

#include <QKeySequence>
#include <QList>

#include <span>

namespace zapis {

class CommandRouter;

struct Accelerator {
    QKeyCombination keys;
    int command;
};

// In the order of the accelerator table.
std::span<const Accelerator> AcceleratorTable();

// Every key of `command`, in table order.
QList<QKeySequence> AcceleratorKeys(int command);

// Gives each command's action its keys.
void InstallAccelerators(CommandRouter& commands);

} // namespace zapis
