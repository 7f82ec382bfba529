#pragma once
// The colours the ribbon paints itself with; each look has its own set.

#include <QColor>

namespace zapis {

struct RibbonColors {
    QColor barTop;    // top of the tab row
    QColor barBottom; // bottom of the tab row
    QColor pageTop;   // category page gradient
    QColor pageBottom;
    QColor panelTop; // panel body gradient
    QColor panelBottom;
    QColor panelBorder;
    QColor captionBack; // panel caption band
    QColor captionText;
    QColor tabText;
    QColor activeTabText;
    QColor hoverTop; // buttons under the mouse
    QColor hoverBottom;
    QColor hoverBorder;
    QColor appButtonTop; // the application button
    QColor appButtonBottom;
    QColor text;         // controls on the panels and in the menus
    QColor hoverText;    // on the hover, pressed and checked highlight
    QColor disabledText; // controls whose command is unavailable
    QColor tabHover;     // a hovered tab that is not the active one
};

} // namespace zapis
