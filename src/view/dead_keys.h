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
// Whether `c` is the accent a dead key types on its own (´, ˇ, ¨ ...).
bool IsDeadKeyAccent(char32_t c);
// A letter composed of a letter and the accent of a dead key (á: a and the
// acute accent, ḱ: k and the acute accent).
struct AccentedLetter {
    char32_t letter = 0;
    DeadKeyAccent accent;
};

// The letter and the accent of a composed letter; nothing for a letter without
// an accent or with one that no dead key types.
std::optional<AccentedLetter> SplitAccentedLetter(char32_t c);

} // namespace zapis
