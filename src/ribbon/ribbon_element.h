#pragma once
// What a ribbon panel records about each element it holds, in order; the
// widgets are the panel's children.

#include <QString>
#include <QStringList>

class QWidget;

namespace zapis {

enum class RibbonElementKind {
    Button,      // small button
    LargeButton, // button drawn with its large image
    SplitButton, // button with a drop-down menu and a default command
    CheckBox,
    ComboBox,
    FontComboBox,
    EditBox, // edit box with spin buttons
    ProgressBar,
    Label,
    Separator,
    LaunchButton, // the small button in the panel caption
    MenuButton,   // application menu entry with a sub-menu
    RecentFileList,
};

struct RibbonElementInfo {
    RibbonElementKind kind = RibbonElementKind::Button;
    int id = 0; // command id, 0 for none
    QString label;
    int order = 0; // position in the panel, 1-based; one group shares one
    QWidget* widget = nullptr;
};

QString RibbonElementKindName(RibbonElementKind kind);

} // namespace zapis
