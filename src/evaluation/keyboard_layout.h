#pragma once
// Keyboard layouts as the program knows them: the Windows layout names it
// recognises, the `KeyboardLayoutIndex` each gives, the name that activates an
// index again, and the capital letters of each layout.

#include <array>
#include <string>
#include <string_view>

namespace zapis {

enum KeyboardLayoutIndex : int {
    klSlovakQwertz = 0, // "0000041B" / "0000041b"
    klSlovakQwerty = 1, // "0001041B" / "0001041b"
    klUs = 2,           // "00000409"
    klGerman = 3,       // "00000407"
    klNone = 4,         // given by no name; counts as Czech
    klCzechQwertz = 5,  // "00000405" and every name not listed
    klCzechQwerty = 6,  // "00010405"
};

// The letter case of the Slovak layout names: 'B' or 'b'.
inline constexpr char kSlovakCaseUpper = 'B';
inline constexpr char kSlovakCaseLower = 'b';

// The index of a Windows layout name, by its first 8 characters compared
// case-sensitively. For the four Slovak names `slovakCase` becomes the case of
// the name's last letter; otherwise it is left alone.
int LayoutIndexFromName(std::string_view name, char& slovakCase);

// The Windows layout name that activates `index`; the Slovak names take the
// letter case given. 4, 5 and every unknown index give "00000405".
std::string LayoutNameFromIndex(int index, char slovakCase);

bool IsUpperCaseCzech(unsigned char c);
bool IsUpperCaseSlovak(unsigned char c);

// Whether `c` is a capital on the layout: the Slovak set for 0 and 1, A-Z for
// US, A-Z and Ä Ö Ü for German, the Czech set for 5 and 6, none otherwise.
bool IsCapitalOnLayout(unsigned char c, int layout);

// `IsCapitalOnLayout` for every byte at once, indexed by the byte: for the
// passes that ask about every character of a text.
const std::array<bool, 256>& CapitalsOnLayout(int layout);

} // namespace zapis
