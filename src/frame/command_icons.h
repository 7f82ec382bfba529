#pragma once
// The picture of each command (resources/icons/*.svg), shared by the ribbon,
// the menus and the quick-access toolbar.

#include <QIcon>
#include <QString>

namespace zapis {

// The icon resource of command `id` (":/icons/...svg"), empty when it has none.
QString CommandIconPath(int id);
QIcon CommandIcon(int id);

} // namespace zapis
