#pragma once
// Small dialogs are as wide as their contents, which under a window manager
// can be narrower than the title bar needs ("Nový d…ument"). These give such a
// window the least width that shows its title whole.

#include <QString>

class QWidget;

namespace zapis {

// The least window width whose title bar shows `title` whole: the title in a
// bold title-bar font, with room for the window icon and three buttons.
int TitleFittingWidth(const QString& title);

// Makes `window` at least as wide as its title needs; works on windows whose
// layout fixes their size too (the width goes into the layout).
void FitWidthToTitle(QWidget& window);

} // namespace zapis
