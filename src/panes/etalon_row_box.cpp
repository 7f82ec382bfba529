#include "panes/etalon_row_box.h"

#include "platform/text_codec.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <string>

namespace zapis {

namespace {

// A free pixel above the highest accent and below the lowest descender, so
// that neither touches the highlight band's edge, whichever way the screen
// rounds the row's place.
constexpr int kRowMargin = 1;

// Every printable character of Windows-1250.
const QString& Windows1250Repertoire() {
    static const QString repertoire = [] {
        std::string bytes;
        for (int byte = 0x21; byte <= 0xFF; ++byte) {
            bytes.push_back(static_cast<char>(byte));
        }
        QString printable;
        for (const QChar character : FromWindows1250(bytes)) {
            if (character.isPrint() && !character.isSpace()) {
                printable.append(character);
            }
        }
        return printable;
    }();
    return repertoire;
}

struct InkExtent {
    double above = 0; // from the baseline up
    double below = 0; // from the baseline down
};

// How far the characters reach above and below the baseline in `font`, in
// the font's own pixels: at least its ascent and descent.
InkExtent ExtentOf(const QFont& font) {
    const QFontMetricsF metrics(font);
    const QRectF ink = metrics.tightBoundingRect(Windows1250Repertoire());
    return {std::max(metrics.ascent(), -ink.top()), std::max(metrics.descent(), ink.bottom())};
}

// `font` at `scale` times its size: the glyphs the screen draws for it.
QFont Scaled(const QFont& font, double scale) {
    QFont scaled = font;
    if (font.pixelSize() > 0) {
        scaled.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * scale))));
    } else {
        scaled.setPointSizeF(font.pointSizeF() * scale);
    }
    return scaled;
}

} // namespace

EtalonRowBox EtalonRowBoxOf(const QFont& font, double devicePixelRatio) {
    InkExtent extent = ExtentOf(font);
    if (devicePixelRatio > 1.0) {
        // A glyph hinted at the screen's size may reach further than at the font's.
        const InkExtent device = ExtentOf(Scaled(font, devicePixelRatio));
        extent.above = std::max(extent.above, device.above / devicePixelRatio);
        extent.below = std::max(extent.below, device.below / devicePixelRatio);
    }
    const int above = static_cast<int>(std::ceil(extent.above));
    const int below = static_cast<int>(std::ceil(extent.below));
    return {kRowMargin + above + below + kRowMargin, kRowMargin + above};
}

} // namespace zapis
