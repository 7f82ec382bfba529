#pragma once
// Keystrokes of one display line of an evaluated text, with the digit-run rule
// (the first digit of a run costs 2, the rest 1, on every layout) and the
// caps-lock rule (from the third capital of a run on, a capital is taken as typed
// with caps lock on). The stroke table and the capital set both come from the
// one layout index given, so they always belong to the same layout.

#include <string>

class CKeyStats;

namespace zapis {

// Counts the keystrokes of the display line `curTextLine` / `curMarkLine` into
// `lineStrokes`. `capitalRun` carries the capital run from one display line to
// the next (the caller sets it to 0 before the first line). Every substituted
// position adds one error to its reference character in `keyStats`. `layout` is
// the `KeyboardLayoutIndex` captured for the text.
void CountLineStrokes(const std::string& curTextLine, const std::string& curMarkLine, int& capitalRun,
                      int& lineStrokes, CKeyStats& keyStats, int layout);

} // namespace zapis
