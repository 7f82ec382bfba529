#include "dialogs/font_chooser.h"

#include "platform/editor_font.h"
#include "platform/modal_dialogs.h"
#include "platform/text_codec.h"

#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>

#include <algorithm>
#include <cmath>

namespace zapis {
namespace {

constexpr int kSmallestPoints = 8;
constexpr int kLargestPoints = 20;

// The dialog picks its style by the style's name, compared with the names it
// lists; the name Qt makes up from a weight is translated and would not
// match ("Tučné" against "Bold"). Names the family's own style of that
// weight and slant, when it has one.
void NameStyle(QFont& font) {
    const QString family = font.families().value(0);
    for (const QString& style : QFontDatabase::styles(family)) {
        if (QFontDatabase::weight(family, style) == font.weight() &&
            QFontDatabase::italic(family, style) == font.italic()) {
            font.setStyleName(style);
            return;
        }
    }
}

} // namespace

std::optional<ChosenFont> QtFontChooser::Choose(QWidget* parent, const LogFont& initial, int dpi) {
    QFont start = EditorQFont(initial);
    start.setPointSizeF(std::clamp(std::abs(initial.height) * 72.0 / std::max(dpi, 1),
                                   double(kSmallestPoints), double(kLargestPoints)));
    // The dialog lists only families it knows: start from the face the font
    // system draws (Courier New is drawn as Liberation Mono).
    const QString drawnFamily = QFontInfo(start).family();
    start.setFamilies({drawnFamily});
    NameStyle(start);
    // The options filter the family list only when it is built, which setting
    // the current font does.
    QFontDialog dialog(parent);
    dialog.setOptions(QFontDialog::MonospacedFonts | QFontDialog::DontUseNativeDialog);
    dialog.setCurrentFont(start);
    if (ExecModal(dialogs_, dialog) != QDialog::Accepted) {
        return std::nullopt;
    }
    const QFont chosen = dialog.currentFont(); // what OK selected
    // An unchanged face keeps the name the record holds.
    const std::string face =
        chosen.family() == drawnFamily ? initial.faceName : ToWindows1250(chosen.family()).substr(0, 31);
    // The dialog offers every size; the program takes 8 to 20 points.
    const double points = std::clamp(chosen.pointSizeF(), double(kSmallestPoints), double(kLargestPoints));
    ChosenFont result;
    result.font = initial;
    result.font.faceName = face; // the record holds 31 bytes
    result.font.height = FontHeightForPointSize(static_cast<int>(std::lround(points)), dpi);
    result.font.weight = chosen.weight();
    result.font.italic = chosen.italic() ? 1 : 0;
    result.font.underline = chosen.underline() ? 1 : 0;
    result.font.strikeOut = chosen.strikeOut() ? 1 : 0;
    result.pointSizeTenths = static_cast<int>(std::lround(points * 10));
    return result;
}

} // namespace zapis
