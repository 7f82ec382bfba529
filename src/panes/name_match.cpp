#include "panes/name_match.h"

#include <cstddef>

namespace zapis {

namespace {

// A byte outside valid UTF-8 becomes a code point no character has (a lone
// surrogate), so that it is never folded or confused with a letter.
constexpr char32_t kStrayByte = 0xDC00;

// Decodes one UTF-8 character at `position` and moves past it.
char32_t NextCodePoint(std::string_view text, std::size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position]);
    int length = 0;
    char32_t code = 0;
    if (lead < 0x80) {
        ++position;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
    }
    if (length == 0 || position + length > text.size()) {
        ++position;
        return kStrayByte + lead;
    }
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[position + i]);
        if ((next & 0xC0) != 0x80) {
            ++position;
            return kStrayByte + lead;
        }
        code = (code << 6) | (next & 0x3F);
    }
    position += length;
    return code;
}

// Lower case for ASCII, Latin-1 and Latin Extended-A.
char32_t FoldCase(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
        return c + 0x20;
    }
    if (c == 0x178) {
        return 0xFF;
    }
    const bool evenUpper = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if ((evenUpper && c % 2 == 0) || (oddUpper && c % 2 == 1)) {
        return c + 1;
    }
    return c;
}

// Classic '*' / '?' matching with one remembered star, linear in practice.
bool Matches(std::u32string_view name, std::u32string_view mask) {
    std::size_t n = 0;
    std::size_t m = 0;
    std::size_t starMask = std::u32string_view::npos;
    std::size_t starName = 0;
    while (n < name.size()) {
        // A star of the mask is a wildcard even where the name holds a star.
        if (m < mask.size() && mask[m] == U'*') {
            starMask = m++;
            starName = n;
        } else if (m < mask.size() && (mask[m] == U'?' || mask[m] == name[n])) {
            ++n;
            ++m;
        } else if (starMask != std::u32string_view::npos) {
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == U'*') {
        ++m;
    }
    return m == mask.size();
}

} // namespace

std::u32string FoldedName(std::string_view utf8) {
    std::u32string folded;
    folded.reserve(utf8.size());
    for (std::size_t position = 0; position < utf8.size();) {
        folded.push_back(FoldCase(NextCodePoint(utf8, position)));
    }
    return folded;
}

bool MatchesMask(std::string_view name, std::string_view mask) {
    if (mask == "*" || mask == "*.*") {
        return true; // every name, with or without an extension
    }
    const std::u32string foldedName = FoldedName(name);
    const std::u32string foldedMask = FoldedName(mask);
    if (Matches(foldedName, foldedMask)) {
        return true;
    }
    // "name.*" also stands for a name without any extension.
    const std::u32string_view view(foldedMask);
    return view.ends_with(U".*") && foldedName.find(U'.') == std::u32string::npos &&
           Matches(foldedName, view.substr(0, view.size() - 2));
}

bool NameLess(std::string_view left, std::string_view right) {
    const std::u32string foldedLeft = FoldedName(left);
    const std::u32string foldedRight = FoldedName(right);
    if (foldedLeft != foldedRight) {
        return foldedLeft < foldedRight;
    }
    return left < right;
}

} // namespace zapis
