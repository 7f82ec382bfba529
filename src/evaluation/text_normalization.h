#pragma once
// Every text that takes part in an evaluation is first trimmed and then
// normalised, in place: line ends and leading tabs become single bytes, control
// bytes disappear, typographic quotes, the en dash, the no-break space and the
// degree sign become their plain forms.

#include <string>

namespace zapis {

// Removes trailing bytes 0x00..0x20 and line ends (0xB6). A text made of such
// bytes only is left as it is.
void TrimTextEnd(std::string& text);

// Rewrites the text into the normalised form in one pass.
void NormalizeText(std::string& text);

} // namespace zapis
