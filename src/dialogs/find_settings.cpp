#include "dialogs/find_settings.h"

#include <algorithm>
#include <charconv>

namespace zapis {

std::optional<int> ParseLineNumber(std::string_view field) {
    if (field.empty() ||
        !std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int number = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number);
    if (error != std::errc() || end != field.data() + field.size()) {
        return std::nullopt; // too large for an int
    }
    return number;
}

} // namespace zapis
