#include "evaluation/text_normalization.h"

#include "evaluation/mark_char.h"

namespace zapis {
namespace {

bool IsTrimmedAtEnd(unsigned char byte) {
    return byte <= 0x20 || byte == mcLineEnd;
}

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
    size_t written = 0;
    bool atLineStart = true;
    const auto write = [&](unsigned char byte) { text[written++] = static_cast<char>(byte); };

    for (size_t read = 0; read < text.size(); ++read) {
        const auto byte = static_cast<unsigned char>(text[read]);
        switch (byte) {
        case 0x0D:
        case mcLineEnd:
            write(mcLineEnd);
            atLineStart = true;
            continue;
        case 0x09:
            if (atLineStart) {
                write(mcLeadingTab);
                atLineStart = false;
            }
            continue;
        case 0x84:
        case 0x93:
        case 0x94:
            write('"');
            break;
        case 0x96:
            write('-');
            break;
        case 0xA0:
        case 0xB0:
            write(' ');
            break;
        default:
            if (byte < 0x20) {
                continue; // dropped bytes leave the line-start flag alone
            }
            write(byte);
            break;
        }
        atLineStart = false;
    }
    text.resize(written);
}

} // namespace zapis
