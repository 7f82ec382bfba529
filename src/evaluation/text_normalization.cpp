#include "evaluation/text_normalization.h"

#include "evaluation/mark_char.h"

#include <array>

namespace zapis {
namespace {

bool IsTrimmedAtEnd(unsigned char byte) {
    return byte <= 0x20 || byte == mcLineEnd;
}

// What each byte becomes in a normalised text; control bytes are dropped (the
// tab that opens a line is handled on its own).
constexpr unsigned char kDropped = 0;

constexpr std::array<unsigned char, 256> MakeNormalizedTable() {
    std::array<unsigned char, 256> table{};
    for (int byte = 0; byte < 256; ++byte) {
        table[byte] = byte < 0x20 ? kDropped : static_cast<unsigned char>(byte);
    }
    table[0x0D] = mcLineEnd;
    table[0x84] = table[0x93] = table[0x94] = '"';
    table[0x96] = '-';
    table[0xA0] = table[0xB0] = ' ';
    return table;
}

constexpr std::array<unsigned char, 256> kNormalized = MakeNormalizedTable();

} // namespace

void TrimTextEnd(std::string& text) {
    for (size_t end = text.size(); end > 0; --end) {
        if (!IsTrimmedAtEnd(static_cast<unsigned char>(text[end - 1]))) {
            text.resize(end);
            return;
        }
    }
}

void NormalizeText(std::string& text) {
    char* const data = text.data();
    const size_t length = text.size();
    size_t written = 0;
    bool atLineStart = true;
    for (size_t read = 0; read < length; ++read) {
        const auto byte = static_cast<unsigned char>(data[read]);
        const unsigned char normalized = kNormalized[byte];
        if (normalized == kDropped) {
            // Dropped bytes leave the line-start flag alone; a tab that opens a
            // line is the one control byte that survives.
            if (byte == '\t' && atLineStart) {
                data[written++] = static_cast<char>(mcLeadingTab);
                atLineStart = false;
            }
            continue;
        }
        data[written++] = static_cast<char>(normalized);
        atLineStart = normalized == mcLineEnd;
    }
    text.resize(written);
}

} // namespace zapis
