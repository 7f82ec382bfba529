#pragma once
// Reading and writing the fixed character fields of the report block. A field
// holds its string up to the first 0 byte; a string as long as the field (a
// rule of the widest width, the date) fills it with no terminator, so a field is
// always read through `FieldText`, which never reads past the field.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace zapis {

template <std::size_t N> std::string_view FieldText(const std::array<char, N>& field) {
    const auto end = std::find(field.begin(), field.end(), '\0');
    return std::string_view(field.data(), static_cast<std::size_t>(end - field.begin()));
}

// Stores at most N bytes of `text` and a 0 byte when there is room for it; the
// rest of the field is cleared.
template <std::size_t N> void StoreField(std::array<char, N>& field, std::string_view text) {
    const std::size_t length = std::min(text.size(), N);
    std::copy_n(text.begin(), length, field.begin());
    std::fill(field.begin() + static_cast<std::ptrdiff_t>(length), field.end(), '\0');
}

} // namespace zapis
