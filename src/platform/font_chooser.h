#pragma once
// The font dialog behind one seam, so that tests can script the choice. Only
// fixed-pitch fonts that exist, at 8 to 20 points, can be chosen.

#include "platform/log_font.h"

#include <optional>

class QWidget;

namespace zapis {

struct ChosenFont {
    LogFont font;
    int pointSizeTenths = 0; // the chosen size in tenths of a point
};

class FontChooser {
  public:
    virtual ~FontChooser() = default;
    // Starts from `initial`; nothing when the user cancelled. `dpi` turns the
    // chosen point size into the record's height.
    virtual std::optional<ChosenFont> Choose(QWidget* parent, const LogFont& initial, int dpi) = 0;
};

} // namespace zapis
