#pragma once
// The one crossing between Windows-1250 bytes (files, evaluation) and the
// Unicode text of the widgets.

#include <QString>
#include <string>
#include <string_view>

namespace zapis {

QString FromWindows1250(std::string_view bytes);

// Characters the code page cannot hold become `replacement`.
std::string ToWindows1250(const QString& text, char replacement = '?');

} // namespace zapis
