#include "evaluation/stroke_counting.h"

#include "evaluation/key_stats.h"
#include "evaluation/keyboard_layout.h"
#include "evaluation/line_access.h"
#include "evaluation/stroke_tables.h"

#include <algorithm>
#include <array>
#include <optional>

namespace zapis {
namespace {

constexpr std::array<unsigned char, 9> kSlovakCapsLockThree{0x8D, 0xCC, 0xC8, 0x8E, 0x8A,
                                                            0xD8, 0xBC, 0xCF, 0xD2}; // Ť Ě Č Ž Š Ř Ľ Ď Ň
constexpr std::array<unsigned char, 6> kSlovakCapsLockTwo{0xC9, 0xDA, 0xCD, 0xD3, 0xC1, 0xDD}; // É Ú Í Ó Á Ý
constexpr std::array<unsigned char, 3> kCzechCapsLockThree{0xCF, 0x8D, 0xD2};                  // Ď Ť Ň
constexpr std::array<unsigned char, 1> kCzechCapsLockTwo{0xD3};                                // Ó

template <std::size_t N> bool Contains(const std::array<unsigned char, N>& set, unsigned char c) {
    return std::find(set.begin(), set.end(), c) != set.end();
}

// A capital from the third of a run on is taken as typed with caps lock on:
// only the dead key (and Shift where the letter needs it) remains.
int CapsLockCost(unsigned char ch, int layout) {
    switch (layout) {
    case klSlovakQwertz:
    case klSlovakQwerty:
        return Contains(kSlovakCapsLockThree, ch) ? 3 : Contains(kSlovakCapsLockTwo, ch) ? 2 : 1;
    case klCzechQwertz:
    case klCzechQwerty:
        return Contains(kCzechCapsLockThree, ch) ? 3 : Contains(kCzechCapsLockTwo, ch) ? 2 : 1;
    default:
        return 1;
    }
}

bool IsDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}

// The character typed at one position, or nothing when it was not typed.
std::optional<unsigned char> TypedChar(unsigned char text, unsigned char mark, CKeyStats& keyStats) {
    if (mark == kMarkCorrect) {
        return text;
    }
    if (text == mcExtra) {
        return mark;
    }
    if (mark == mcMissing) {
        return std::nullopt;
    }
    keyStats.AddError(text);
    return mark;
}

} // namespace

void CountLineStrokes(const std::string& curTextLine, const std::string& curMarkLine, int& capitalRun,
                      int& lineStrokes, CKeyStats& keyStats, int layout) {
    const StrokeTable& table = StrokeTableForLayout(layout);
    const std::array<bool, 256>& capitals = CapitalsOnLayout(layout);
    bool inDigitRun = false;
    lineStrokes = 0;
    for (std::size_t pos = 0; pos < curTextLine.size(); ++pos) {
        const auto typed = TypedChar(LineByte(curTextLine, pos), LineByte(curMarkLine, pos), keyStats);
        if (!typed) {
            continue;
        }
        const unsigned char ch = *typed;
        int cost = 0;
        if (capitals[ch] || (ch == ' ' && capitalRun > 1)) {
            ++capitalRun;
            inDigitRun = false;
            cost = capitalRun < 3 ? table[ch] : CapsLockCost(ch, layout);
        } else {
            capitalRun = 0;
            if (IsDigit(ch)) {
                cost = inDigitRun ? 1 : 2;
                inDigitRun = true;
            } else {
                inDigitRun = false;
                cost = table[ch];
            }
        }
        lineStrokes += cost;
    }
}

} // namespace zapis
