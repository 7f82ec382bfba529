#pragma once
// The four stroke tables: the keystrokes each Windows-1250 character needs on
// one keyboard family (Czech, Slovak, US, German). They are what exam results
// were always counted with, so their quirks stay (the equals sign costs 1 in the
// Czech and Slovak tables, the apostrophe 2 in the Czech one only).

#include <array>

namespace zapis {

using StrokeTable = std::array<int, 256>;

// Each fills its table: every entry 1, then the family's own values.
void InitStrokeTableCzech(StrokeTable& table);
void InitStrokeTableSlovak(StrokeTable& table);
void InitStrokeTableUs(StrokeTable& table);
void InitStrokeTableGerman(StrokeTable& table);

// Fills `table` with the family of a `KeyboardLayoutIndex`: 0 and 1 Slovak,
// 2 US, 3 German, every other value Czech.
void InitStrokeTableForLayout(StrokeTable& table, int layout);

// The table of a layout's family, filled once for the program's lifetime.
const StrokeTable& StrokeTableForLayout(int layout);

} // namespace zapis
