/*
 * Turns the font record into a QFont and does the size arithmetic of the ribbon's font controls.
 */
#include "platform/editor_font.h"

#include "platform/text_codec.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>

namespace zapis {

QFont EditorQFont(const LogFont& logFont) {
    QFont font(FromWindows1250(logFont.faceName));
    // A zero height falls back to 20 pixels; a negative record height counts by its magnitude.
    font.setPixelSize(logFont.height != 0 ? std::abs(logFont.height) : 20);
    if (logFont.weight > 0) {
        font.setWeight(static_cast<QFont::Weight>(std::clamp(logFont.weight, 100, 900)));
    }
    font.setItalic(logFont.italic != 0);
    font.setUnderline(logFont.underline != 0);
    font.setStrikeOut(logFont.strikeOut != 0);
    // Only the low two pitch bits are tested; equal to 1, they ask for a monospace fallback.
    if ((logFont.pitchAndFamily & 0x03) == 1) {
        font.setStyleHint(QFont::Monospace);
    }
    // Drawn letter by letter, as the old edit control drew it: no ligatures
    // and no shaping pass over a whole paragraph at each key.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

int FontHeightForPointSize(int points, int dpi) {
    const long long product = -static_cast<long long>(points) * dpi;
    // Adding ±36 before the division by 72, which truncates toward zero, rounds half away: 11
    // points at 96 dpi gives (-1056 - 36) / 72 = -15.
    const long long half = product < 0 ? -36 : 36;
    return static_cast<int>((product + half) / 72);
}

std::optional<int> PointSizeOfItem(const QString& text) {
    for (const int size : kFontSizeItems) {
        if (text == QString::number(size)) {
            return size;
        }
    }
    return std::nullopt;
}

int SizeItemOfFontSize(int fontSize) {
    // Items 5 to 8 stand for two sizes each (13-14, 15-16, 17-18, 19-20).
    int item = std::max(fontSize - 8, 0);
    // Each pass removes one step above a shared item: 16 gives 8, then 7 after 5, 6 after 6, and
    // stays 6, the "16" item.
    for (const int above : {5, 6, 7, 8}) {
        if (item > above) {
            --item;
        }
    }
    return std::min(item, 8);
}

int ParseLeadingInteger(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    long long value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        // Clamping at each digit keeps the value from overflowing; a long digit run ends at
        // INT_MAX, or -INT_MAX after a minus sign.
        value = std::min<long long>(value * 10 + (text[at] - '0'), std::numeric_limits<int>::max());
    }
    return static_cast<int>(negative ? -value : value);
}

} // namespace zapis
