#pragma once
// Icons drawn from the program's SVG pictures. A picture is read when it is
// first drawn, not when the icon is made, and each size and mode of it is
// rendered once; the icon of one picture is shared for the application's
// lifetime. Drawn exactly as Qt's own SVG icons are.

#include <QIcon>
#include <QString>

namespace zapis {

// The icon of the SVG picture at `path` (a resource such as ":/icons/help.svg").
QIcon SvgIcon(const QString& path);

} // namespace zapis
