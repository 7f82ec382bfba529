#pragma once
// The string table of the ribbon's commands: a description, a line break and
// a tooltip. Commands without an entry have neither.

#include <QString>

class QAction;

namespace zapis {

QString CommandDescription(int id); // the text before the line break
QString CommandTooltip(int id);     // the text after it (empty without one)

// Gives `action` its label, icon, tooltip and description ("description"
// property) for command `id`.
void DescribeCommand(QAction* action, int id, const QString& label);

} // namespace zapis
