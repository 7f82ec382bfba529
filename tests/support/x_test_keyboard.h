#pragma once
// Real key presses on an X server (the XTEST extension): a key of the
// server's keymap is found by its keysym and pressed with the modifiers its
// shift level needs, as a student's keyboard would send it. The X headers stay
// in x_test_keyboard.cpp: their macros (KeyPress, None, ...) clash with Qt's
// names.

#include <optional>
#include <string>
#include <vector>

struct _XDisplay;

namespace zapis::testing {

class XTestKeyboard {
  public:
    // A key of the keymap's first group and the shift level (0 plain, 1 Shift,
    // 2 AltGr, 3 Shift+AltGr) that gives a keysym there.
    struct KeyPlace {
        unsigned char code = 0;
        int level = 0;
    };

    explicit XTestKeyboard(const std::string& displayName);
    ~XTestKeyboard();
    XTestKeyboard(const XTestKeyboard&) = delete;
    XTestKeyboard& operator=(const XTestKeyboard&) = delete;

    // False when the server cannot be reached or lacks XTEST or XKB.
    bool IsReady() const;

    // The names of the keysyms of the first group that type a character or
    // are dead keys (no modifiers, function keys or keypad keys), every level
    // of every key.
    std::vector<std::string> TypingKeysyms() const;

    // Where the keymap has the keysym of that name: the key that gives it at
    // the lowest level, as a student types it.
    std::optional<KeyPlace> Find(const std::string& keysymName) const;

    // Presses and releases the key with the modifiers of its level.
    void Type(const KeyPlace& place);

  private:
    _XDisplay* display_;
};

} // namespace zapis::testing
