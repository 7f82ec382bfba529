#pragma once
// The program's own logo, the picture of the application button and the
// About box, as the icon of the main window and of every dialog.

#include <QIcon>

namespace zapis {

// The logo rendered at the sizes that window managers, task bars and window
// switchers ask for, so that none of them scales a small one up.
QIcon ProgramWindowIcon();

} // namespace zapis
