#pragma once
// Numbers in report texts, always in the C locale whatever the process locale is
// (a Slovak locale would print a decimal comma).

#include <string>

namespace zapis {

// Like printf's "%d".
void AppendInt(std::string& out, int value);

// Like printf's "%0<digits>d" for a value of at least 0.
void AppendZeroPadded(std::string& out, int value, int digits);

// Like printf's "%<width>.<precision>f": the exact binary value rounded to
// `precision` decimals, a value exactly halfway going to the even digit
// (61.25 with one decimal is "61.2", 61.75 is "61.8"); padded on the left with
// blanks to `width` characters.
void AppendFixed(std::string& out, double value, int precision, int width = 0);

} // namespace zapis
