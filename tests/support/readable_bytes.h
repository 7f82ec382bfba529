#pragma once
// Test texts written readably in UTF-8 and turned into the Windows-1250 bytes the
// evaluation works on: "␣" stands for a blank, every other character is its
// Windows-1250 byte (so ¶ ¬ ÷ … » are the marker bytes themselves).

#include "evaluation/cp1250.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace zapis::testing {

inline std::string Bytes(std::string_view utf8) {
    std::string bytes;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        char32_t codePoint = lead;
        int length = 1;
        if (lead >= 0xF0) {
            codePoint = lead & 0x07;
            length = 4;
        } else if (lead >= 0xE0) {
            codePoint = lead & 0x0F;
            length = 3;
        } else if (lead >= 0xC0) {
            codePoint = lead & 0x1F;
            length = 2;
        }
        for (int k = 1; k < length; ++k) {
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        i += length;
        if (codePoint == U'␣') {
            bytes.push_back(' ');
            continue;
        }
        const auto byte = UnicodeToCp1250(codePoint);
        if (!byte) {
            throw std::invalid_argument("character outside Windows-1250 in a test text");
        }
        bytes.push_back(static_cast<char>(*byte));
    }
    return bytes;
}

// The other way, for readable failure messages.
inline std::string Readable(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) {
        const char16_t codePoint = byte == ' ' ? u'␣' : Cp1250ToUnicode(static_cast<unsigned char>(byte));
        if (codePoint < 0x80) {
            text.push_back(static_cast<char>(codePoint));
        } else if (codePoint < 0x800) {
            text.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
            text.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
        } else {
            text.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
            text.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
            text.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
        }
    }
    return text;
}

} // namespace zapis::testing
