#include "dialogs/font_chooser.h"

#include "platform/editor_font.h"
#include "platform/text_codec.h"

#include <QFontDialog>

#include <algorithm>
#include <cmath>

namespace zapis {
namespace {

constexpr int kSmallestPoints = 8;
constexpr int kLargestPoints = 20;

FontChooser* g_chooser = nullptr;

} // namespace

std::optional<ChosenFont> QtFontChooser::Choose(QWidget* parent, const LogFont& initial, int dpi) {
    QFont start = EditorQFont(initial);
    start.setPointSizeF(std::clamp(std::abs(initial.height) * 72.0 / std::max(dpi, 1),
                                   double(kSmallestPoints), double(kLargestPoints)));
    QFontDialog dialog(start, parent);
    dialog.setOptions(QFontDialog::MonospacedFonts | QFontDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QFont chosen = dialog.selectedFont();
    // The dialog offers every size; the program takes 8 to 20 points.
    const double points = std::clamp(chosen.pointSizeF(), double(kSmallestPoints), double(kLargestPoints));
    ChosenFont result;
    result.font = initial;
    result.font.faceName = ToWindows1250(chosen.family()).substr(0, 31); // the record holds 31 bytes
    result.font.height = FontHeightForPointSize(static_cast<int>(std::lround(points)), dpi);
    result.font.weight = chosen.weight();
    result.font.italic = chosen.italic() ? 1 : 0;
    result.font.underline = chosen.underline() ? 1 : 0;
    result.font.strikeOut = chosen.strikeOut() ? 1 : 0;
    result.pointSizeTenths = static_cast<int>(std::lround(points * 10));
    return result;
}

FontChooser& AppFontChooser() {
    static QtFontChooser real;
    return g_chooser ? *g_chooser : real;
}

void SetAppFontChooser(FontChooser* chooser) {
    g_chooser = chooser;
}

} // namespace zapis
