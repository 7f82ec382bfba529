#pragma once
// The editor font record as Qt draws it, and the rules of the ribbon's font
// controls: the size items, the height of a point size and the size item that
// shows a point size.

#include "platform/log_font.h"

#include <QFont>
#include <QString>

#include <array>
#include <optional>
#include <string_view>

namespace zapis {

// The items of the ribbon's size combo box, in order.
inline constexpr std::array<int, 9> kFontSizeItems{8, 9, 10, 11, 12, 14, 16, 18, 20};

// The font the editor, the etalon pane and the line measurement draw with.
// The face stays as chosen; the font system substitutes (Courier New is drawn
// as Liberation Mono).
QFont EditorQFont(const LogFont& font);

// The record height of `points` at `dpi` pixels per inch: -points * dpi / 72,
// rounded half away from zero.
int FontHeightForPointSize(int points, int dpi);

// The point size of a size item's text; only the exact texts of the nine
// items have one.
std::optional<int> PointSizeOfItem(const QString& text);

// The index of the size item that shows `fontSize`.
int SizeItemOfFontSize(int fontSize);

// A text read as a decimal number the way atol reads it: optional blanks, an
// optional sign, then the leading digits; no digits give 0.
int ParseLeadingInteger(std::string_view text);

} // namespace zapis
