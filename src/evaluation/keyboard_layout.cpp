/*
 * Maps Windows keyboard layout names to `KeyboardLayoutIndex` values and back, and answers which
 * bytes count as capital letters on each layout. `LayoutIndexFromName` compares the first eight
 * characters of a name against a fixed table and falls back to Czech QWERTZ. `LayoutNameFromIndex`
 * goes the other way, with the Slovak letter case choosing between the two spellings.
 * `IsCapitalOnLayout` joins ASCII A-Z with a per-layout byte set, and `CapitalsOnLayout` turns it
 * into one 256-entry table per index, built once on first use.
 */
#include "evaluation/keyboard_layout.h"

#include <algorithm>
#include <array>

namespace zapis {
namespace {

constexpr std::size_t kNameLength = 8;

struct NamedLayout {
    std::string_view name;
    int index;
};

// Each Slovak name is listed once per letter case, so both spellings give the same index; all
// eight names differ, so table order decides nothing.
constexpr std::array<NamedLayout, 8> kNamedLayouts{{
    {"00000405", klCzechQwertz},
    {"00010405", klCzechQwerty},
    {"00000409", klUs},
    {"00000407", klGerman},
    {"0001041B", klSlovakQwerty},
    {"0001041b", klSlovakQwerty},
    {"0000041B", klSlovakQwertz},
    {"0000041b", klSlovakQwertz},
}};

constexpr std::array<unsigned char, 15> kSlovakCapitals{0x8D, 0xCC, 0xC8, 0x8E, 0x8A, 0xD8, 0xBC, 0xCF,
                                                        0xD2, 0xC9, 0xDA, 0xCD, 0xD3, 0xC1, 0xDD};
constexpr std::array<unsigned char, 15> kCzechCapitals{0xCC, 0x8A, 0xC8, 0xD8, 0x8E, 0xDD, 0xC1, 0xCD,
                                                       0xC9, 0xD9, 0xDA, 0xD3, 0xCF, 0x8D, 0xD2};
constexpr std::array<unsigned char, 3> kGermanUmlautCapitals{0xC4, 0xD6, 0xDC};

bool IsAsciiCapital(unsigned char c) {
    return c >= 'A' && c <= 'Z';
}

template <std::size_t N> bool Contains(const std::array<unsigned char, N>& set, unsigned char c) {
    return std::find(set.begin(), set.end(), c) != set.end();
}

bool IsSlovak(int index) {
    return index == klSlovakQwertz || index == klSlovakQwerty;
}

} // namespace

int LayoutIndexFromName(std::string_view name, char& slovakCase) {
    // A name shorter than 8 characters is compared whole and matches no entry, so "0405" gives
    // Czech QWERTZ; a longer name matches on its first 8 characters alone.
    const std::string_view head = name.substr(0, std::min(name.size(), kNameLength));
    for (const NamedLayout& known : kNamedLayouts) {
        if (head == known.name) {
            if (IsSlovak(known.index)) {
                // On a match `head` is the table name, so its last byte is 'B' or 'b'; only 'b'
                // selects lower case.
                slovakCase = head.back() == kSlovakCaseLower ? kSlovakCaseLower : kSlovakCaseUpper;
            }
            return known.index;
        }
    }
    // An unknown name leaves `slovakCase` as the caller set it.
    return klCzechQwertz;
}

std::string LayoutNameFromIndex(int index, char slovakCase) {
    const bool lower = slovakCase == kSlovakCaseLower;
    switch (index) {
    case klSlovakQwertz:
        return lower ? "0000041b" : "0000041B";
    case klSlovakQwerty:
        return lower ? "0001041b" : "0001041B";
    case klUs:
        return "00000409";
    case klGerman:
        return "00000407";
    case klCzechQwerty:
        return "00010405";
    default:
        return "00000405";
    }
}

bool IsUpperCaseCzech(unsigned char c) {
    return IsAsciiCapital(c) || Contains(kCzechCapitals, c);
}

bool IsUpperCaseSlovak(unsigned char c) {
    return IsAsciiCapital(c) || Contains(kSlovakCapitals, c);
}

bool IsCapitalOnLayout(unsigned char c, int layout) {
    switch (layout) {
    case klSlovakQwertz:
    case klSlovakQwerty:
        return IsUpperCaseSlovak(c);
    case klUs:
        return IsAsciiCapital(c);
    case klGerman:
        return IsAsciiCapital(c) || Contains(kGermanUmlautCapitals, c);
    case klCzechQwertz:
    case klCzechQwerty:
        return IsUpperCaseCzech(c);
    default:
        return false;
    }
}

const std::array<bool, 256>& CapitalsOnLayout(int layout) {
    // Indices 0..6 give 7 real tables; one extra all-false table at index 7 serves any other
    // value. Index 4 falls to the default of `IsCapitalOnLayout`, so its table holds no capitals.
    constexpr int kLayouts = klCzechQwerty + 1;
    using Capitals = std::array<bool, 256>;
    // A function-local static is initialised once, on the first call, and every later call returns
    // references into the same tables.
    static const std::array<Capitals, kLayouts + 1> tables = [] {
        std::array<Capitals, kLayouts + 1> all{}; // the last: an unknown layout, no capitals
        for (int index = 0; index < kLayouts; ++index) {
            for (int byte = 0; byte < 256; ++byte) {
                all[index][byte] = IsCapitalOnLayout(static_cast<unsigned char>(byte), index);
            }
        }
        return all;
    }();
    // A negative index or one of 7 or more reads the extra all-false table.
    return tables[layout >= 0 && layout < kLayouts ? layout : kLayouts];
}

} // namespace zapis
