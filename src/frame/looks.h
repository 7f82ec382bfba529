#pragma once
// The five looks of the program: palettes of the Fusion style and the
// ribbon's colours. A look is named by its command id (32985 "Štandard",
// 32986 "Modrá", 32987 "Čierna", 32988 "Akvamarínová", 32989 "Strieborná");
// any other id means the Office 2007 look in its current colour style.

#include <QPalette>

#include "ribbon/ribbon_colors.h"

namespace zapis {

struct Look {
    int colourStyle = 0; // the look command whose colours are shown
    QPalette palette;
    RibbonColors ribbon;
};

inline constexpr char kApplicationLookKey[] = "ApplicationLook";

// `colourStyle` is the Office 2007 colour style in force (32986-32989); the
// result's colourStyle is the style in force after applying `lookId`.
Look MakeLook(int lookId, int colourStyle);

} // namespace zapis
