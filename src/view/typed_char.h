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
    // The accent of a pending dead key that the key does not combine with:
    // typed before the key does what it does.
    QString accentBefore;
    // A letter an input method committed, which may carry the pending dead
    // key's accent already.
    bool committed = false;
};

// What the keystroke statistics record for an Enter.
inline constexpr int kEnterCode = 13;

// The character a key types; nothing for a key that types none (a command, a
// caret move, Ctrl or Alt with a letter).
std::optional<TypedChar> CharOfKey(const QKeyEvent& event);
// A letter the input method committed, typed as its key would type it.
TypedChar CharOfCommittedLetter(char32_t letter);
// `typed` after the dead key whose combining mark is `mark` (0: none pending),
// as a Windows dead key works: a letter the code page has with that accent
// comes composed, the space types the accent alone, and any other key types
// the accent and then does what it does; a second dead key types both
// accents and leaves none pending.
TypedChar ComposeWithDeadKey(TypedChar typed, char16_t mark);

} // namespace zapis
