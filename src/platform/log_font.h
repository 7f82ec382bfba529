#pragma once
// The editor font record: one font for the whole program, kept by the main
// frame. The first 28 bytes (the numeric fields, little-endian, in this order)
// and the face name are what a student profile stores.

#include <cstdint>
#include <string>

namespace zapis {

struct LogFont {
    std::int32_t height = 0;
    std::int32_t width = 0;
    std::int32_t escapement = 0;
    std::int32_t orientation = 0;
    std::int32_t weight = 0;
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t charSet = 0;
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    std::string faceName; // Windows-1250, at most 31 bytes

    bool operator==(const LogFont&) const = default;
};

inline constexpr std::uint8_t kCentralEuropeanCharSet = 238;
inline constexpr std::int32_t kFontWeightBold = 700;

// The editor font the program starts with, and the editor is made with:
// Courier New, height 20, bold.
LogFont DefaultEditorFont();

} // namespace zapis
