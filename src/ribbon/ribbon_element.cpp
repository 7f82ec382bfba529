/*
 * Maps each ribbon element kind to text spelled exactly like its enumerator, with one case per
 * kind.
 */
#include "ribbon/ribbon_element.h"

namespace zapis {

// A kind added to RibbonElementKind gets a name only once it has its own case here.
QString RibbonElementKindName(RibbonElementKind kind) {
    switch (kind) {
    case RibbonElementKind::Button:
        return QStringLiteral("Button");
    case RibbonElementKind::LargeButton:
        return QStringLiteral("LargeButton");
    case RibbonElementKind::SplitButton:
        return QStringLiteral("SplitButton");
    case RibbonElementKind::CheckBox:
        return QStringLiteral("CheckBox");
    case RibbonElementKind::ComboBox:
        return QStringLiteral("ComboBox");
    case RibbonElementKind::FontComboBox:
        return QStringLiteral("FontComboBox");
    case RibbonElementKind::EditBox:
        return QStringLiteral("EditBox");
    case RibbonElementKind::ProgressBar:
        return QStringLiteral("ProgressBar");
    case RibbonElementKind::Label:
        return QStringLiteral("Label");
    case RibbonElementKind::Separator:
        return QStringLiteral("Separator");
    case RibbonElementKind::LaunchButton:
        return QStringLiteral("LaunchButton");
    case RibbonElementKind::MenuButton:
        return QStringLiteral("MenuButton");
    case RibbonElementKind::RecentFileList:
        return QStringLiteral("RecentFileList");
    }
    // Reached only by a value outside the listed kinds, such as an integer cast to the enum; it
    // then gives an empty string.
    return QString();
}

} // namespace zapis
