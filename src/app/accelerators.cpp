/*
 * Keeps one fixed table pairing key combinations with command ids and puts it onto the command
 * router's actions. Several commands own two entries: copy, cut, paste and undo. AcceleratorKeys
 * gathers every key of one command in table order. InstallAccelerators hands each command that
 * whole list once, through a single setShortcuts call.
 */
#include "app/accelerators.h"

#include "platform/command_router.h"
#include "resources/command_ids.h"

#include <QAction>

#include <array>
#include <set>

namespace zapis {

namespace {

constexpr Qt::KeyboardModifier kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifier kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifier kAlt = Qt::AltModifier;

// The array's size must equal the number of entries. Within a command, table order decides which
// key comes first in its list.
const std::array<Accelerator, 15> kTable{{
    {kCtrl | Qt::Key_C, cmd::EditCopy},
    {kCtrl | Qt::Key_Insert, cmd::EditCopy},
    {kShift | Qt::Key_Delete, cmd::EditCut},
    {kCtrl | Qt::Key_X, cmd::EditCut},
    {kCtrl | Qt::Key_V, cmd::EditPaste},
    {kShift | Qt::Key_Insert, cmd::EditPaste},
    {kAlt | Qt::Key_Backspace, cmd::EditUndo},
    {kCtrl | Qt::Key_Z, cmd::EditUndo},
    {kCtrl | Qt::Key_N, cmd::FileNew},
    {kCtrl | Qt::Key_O, cmd::FileOpen},
    {kCtrl | Qt::Key_P, cmd::FilePrint},
    {kCtrl | Qt::Key_S, cmd::FileSaveDocument},
    {QKeyCombination(Qt::Key_F1), cmd::Help},
    {QKeyCombination(Qt::Key_F6), cmd::NextPane},
    {kShift | Qt::Key_F6, cmd::PrevPane},
}};

} // namespace

std::span<const Accelerator> AcceleratorTable() {
    return kTable;
}

QList<QKeySequence> AcceleratorKeys(int command) {
    QList<QKeySequence> keys;
    for (const Accelerator& accelerator : kTable) {
        if (accelerator.command == command) {
            keys.append(QKeySequence(accelerator.keys));
        }
    }
    return keys;
}

void InstallAccelerators(CommandRouter& commands) {
    std::set<int> installed;
    for (const Accelerator& accelerator : kTable) {
        // insert reports false for a command already handled. EditCopy, for example, is set on its
        // first entry with both Ctrl+C and Ctrl+Insert, and its second entry is skipped.
        if (installed.insert(accelerator.command).second) {
            commands.Action(accelerator.command)->setShortcuts(AcceleratorKeys(accelerator.command));
        }
    }
}

} // namespace zapis
