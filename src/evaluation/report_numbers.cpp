#include "evaluation/report_numbers.h"

#include <array>
#include <charconv>

namespace zapis {

void AppendInt(std::string& out, int value) {
    std::array<char, 16> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

void AppendZeroPadded(std::string& out, int value, int digits) {
    std::array<char, 16> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    const auto length = static_cast<int>(result.ptr - buffer.data());
    if (length < digits) {
        out.append(static_cast<std::size_t>(digits - length), '0');
    }
    out.append(buffer.data(), result.ptr);
}

void AppendFixed(std::string& out, double value, int precision, int width) {
    // Room for the largest double printed in full (309 digits) and its decimals;
    // not-a-number and infinity come out as printf writes them ("nan", "inf").
    std::array<char, 400> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, precision);
    if (error != std::errc{}) {
        return; // only a precision far beyond any report's
    }
    const auto length = static_cast<int>(end - buffer.data());
    if (length < width) {
        out.append(static_cast<std::size_t>(width - length), ' ');
    }
    out.append(buffer.data(), end);
}

} // namespace zapis
