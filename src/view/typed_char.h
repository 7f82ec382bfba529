#pragma once
// One character as the edit control receives it: from a key event, and
// composed with a pending dead key.

#include <QString>

#include <optional>

class QKeyEvent;

namespace zapis {

struct TypedChar {
    enum Kind { character, enter, backspace, tab, escape, deadKey };
    Kind kind = character;
    QString text;           // what is inserted (text only)
    unsigned char byte = 0; // what the keystroke statistics record
    char16_t mark = 0;      // dead key: its combining mark
};

// What the keystroke statistics record for an Enter.
inline constexpr int kEnterCode = 13;

// The character a key types; nothing for a key that types none (a command, a
// caret move, Ctrl or Alt with a letter).
std::optional<TypedChar> CharOfKey(const QKeyEvent& event);
// A letter the input method committed, typed as its key would type it.
TypedChar CharOfCommittedLetter(char32_t letter);
// `typed` composed with the dead key whose combining mark is `mark` (0: none
// pending).
TypedChar ComposeWithDeadKey(TypedChar typed, char16_t mark);

} // namespace zapis
