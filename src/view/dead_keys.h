#pragma once
// Dead keys and the accents they type: the Windows-1250 byte of the accent
// (what the keystroke statistics record for the accent key) and the Unicode
// combining mark that composes it with a letter.

#include <optional>

namespace zapis {

struct DeadKeyAccent {
    unsigned char byte = 0;
    char16_t mark = 0;
};

// The accent of a Qt::Key_Dead_* key; nothing for any other key.
std::optional<DeadKeyAccent> AccentOfDeadKey(int qtKey);
// The accent of a combining mark.
std::optional<DeadKeyAccent> AccentOfMark(char16_t mark);
// The accent a composed letter carries (á: the acute accent); nothing for a
// letter without one.
std::optional<DeadKeyAccent> AccentOfComposedChar(char32_t c);

} // namespace zapis
