#pragma once
// Keeping the main window within the screen: its first size and a size and
// place restored from the last run are fitted into the screen's available
// area (the screen less its panels and docks), the window's frame included.

#include <QMargins>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

namespace zapis {

// `geometry` (the window's own area, without its frame) shrunk so that with
// `frame` around it it fits into `available`, and moved into it where it
// stood out; never smaller than `minimum`.
QRect FitIntoArea(const QRect& geometry, const QMargins& frame, const QRect& available, const QSize& minimum);

// Runs `fit` once more when `window` first shows on the screen, unless its
// size has been set anew by then: until the window manager has framed a
// window its frame can only be guessed, and a guess too small leaves the
// frame's edge out of sight.
void FitAgainWhenShown(QWidget& window, std::function<void()> fit);

} // namespace zapis
