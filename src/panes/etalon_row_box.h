#pragma once
// The box of one row of the etalon pane: high enough for every character the
// etalon can hold (Windows-1250) drawn whole in the pane's font, the carons
// and acutes of capitals above and the descenders below, at the device
// pixels of the screen the pane is on. A font's ascent and descent do not
// always reach that far: the caron of "Ď" may stand above the ascent.

class QFont;

namespace zapis {

struct EtalonRowBox {
    int height = 1;   // the row's height, and so the highlight band's
    int baseline = 0; // from the row's top
};

// The row box for `font` drawn at `devicePixelRatio` device pixels per pixel.
EtalonRowBox EtalonRowBoxOf(const QFont& font, double devicePixelRatio);

} // namespace zapis
