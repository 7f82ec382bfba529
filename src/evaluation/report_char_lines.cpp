#include "evaluation/report_char_lines.h"

#include <array>
#include <string_view>

namespace zapis {

namespace {

using Slots = std::array<unsigned char, 3>;

constexpr unsigned char kEmpty = 0;
constexpr unsigned char kBlank = ' ';
constexpr std::string_view kBlankWord = "medzera";

// Slots fill from the first, so a blank followed by a character is moved back
// one place at a time.
void MoveBlankToEnd(Slots& slots) {
    if (slots[0] == kBlank && slots[1] != kEmpty) {
        slots[0] = slots[1];
        slots[1] = kBlank;
    }
    if (slots[1] == kBlank && slots[2] != kEmpty) {
        slots[1] = slots[2];
        slots[2] = kBlank;
    }
}

int FilledCount(const Slots& slots) {
    int count = 0;
    while (count < 3 && slots[static_cast<std::size_t>(count)] != kEmpty) {
        ++count;
    }
    return count;
}

// `label`, two blanks, the characters separated by blanks, the last one as
// "medzera" when it is a blank; with no character `emptyLine`.
std::string FormatCharList(Slots& slots, std::string_view label, std::string_view emptyLine) {
    MoveBlankToEnd(slots);
    const int count = FilledCount(slots);
    if (count == 0) {
        return std::string(emptyLine);
    }
    std::string line(label);
    line += "  ";
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            line += ' ';
        }
        const unsigned char c = slots[static_cast<std::size_t>(i)];
        if (i == count - 1 && c == kBlank) {
            line.append(kBlankWord);
        } else {
            line += static_cast<char>(c);
        }
    }
    return line;
}

} // namespace

std::string FormatWrongChars(CResultRecord& record) {
    // "Chybné znaky:"; with no character the two blanks after the label stay.
    constexpr std::string_view label = "Chybn\xE9 znaky:";
    return FormatCharList(record.wrongChars, label, "Chybn\xE9 znaky:  ");
}

std::string FormatSlowestChars(CResultRecord& record) {
    // "Najpomalšie znaky:"; with no character the label alone.
    constexpr std::string_view label = "Najpomal\x9Aie znaky:";
    return FormatCharList(record.slowestChars, label, label);
}

} // namespace zapis
