/*
 * Opens an X display and types keysyms by faking key events through XTEST. Find scans the first
 * group of the keymap over shift levels 0 to 3 and keeps the lowest level that yields the keysym.
 * Type holds ISO_Level3_Shift for levels 2 and 3 and Shift_L for odd levels around the key's press
 * and release.
 */
#include "support/x_test_keyboard.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdio>

namespace zapis::testing {

namespace {

// Calls `visit(code, level, keysym)` for each keysym of the first group.
template <typename Visit> void ForEachKeysym(Display* display, Visit visit) {
    int minCode = 0;
    int maxCode = 0;
    XDisplayKeycodes(display, &minCode, &maxCode);
    // Keycodes run over the server's reported range, inclusive at both ends, and only levels 0 to
    // 3 of group 0 are read.
    for (int code = minCode; code <= maxCode; ++code) {
        for (int level = 0; level < 4; ++level) {
            const KeySym keysym = XkbKeycodeToKeysym(display, static_cast<KeyCode>(code), 0, level);
            if (keysym != NoSymbol) {
                visit(static_cast<KeyCode>(code), level, keysym);
            }
        }
    }
}

// The keysym's name as XStringToKeysym takes it. Xlib makes up the name of a
// Unicode keysym on every call and never frees it, so that one is written here.
std::string NameOf(KeySym keysym) {
    // Unicode keysyms are the code point plus 0x1000000, so 0x1000100 is written "U0100"; %04lX
    // pads shorter code points to four digits.
    if (keysym >= 0x1000100 && keysym <= 0x110FFFF) {
        char name[16];
        std::snprintf(name, sizeof name, "U%04lX", keysym - 0x1000000);
        return name;
    }
    const char* name = XKeysymToString(keysym);
    return name ? name : "";
}

bool TypesOrIsDead(KeySym keysym) {
    const bool dead = keysym >= XK_dead_grave && keysym <= XK_dead_greek;
    const bool unicode = keysym >= 0x1000100 && keysym <= 0x110FFFF;
    // Keysyms from 0xFE00 up hold modifiers, function and keypad keys; among them only the
    // dead-key block and the Unicode range count as typing.
    return keysym < 0xFE00 || dead || unicode;
}

} // namespace

XTestKeyboard::XTestKeyboard(const std::string& displayName) : display_(XOpenDisplay(displayName.c_str())) {}

XTestKeyboard::~XTestKeyboard() {
    if (display_) {
        XCloseDisplay(display_);
    }
}

bool XTestKeyboard::IsReady() const {
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    int opcode = 0;
    int xkbMajor = XkbMajorVersion;
    int xkbMinor = XkbMinorVersion;
    return display_ && XTestQueryExtension(display_, &event, &error, &major, &minor) &&
           XkbQueryExtension(display_, &opcode, &event, &error, &xkbMajor, &xkbMinor);
}

std::vector<std::string> XTestKeyboard::TypingKeysyms() const {
    std::vector<std::string> names;
    ForEachKeysym(display_, [&](KeyCode, int, KeySym keysym) {
        // A keysym found on several keys or levels is listed once for each.
        if (TypesOrIsDead(keysym) && !NameOf(keysym).empty()) {
            names.push_back(NameOf(keysym));
        }
    });
    return names;
}

std::optional<XTestKeyboard::KeyPlace> XTestKeyboard::Find(const std::string& keysymName) const {
    const KeySym wanted = XStringToKeysym(keysymName.c_str());
    std::optional<KeyPlace> place;
    if (wanted == NoSymbol) {
        return place;
    }
    ForEachKeysym(display_, [&](KeyCode code, int level, KeySym keysym) {
        // Only a strictly lower level replaces the pick, and keycodes are scanned upward, so ties
        // keep the lowest keycode; for example code 50 at level 1 and code 60 at level 0 give code
        // 60, level 0.
        if (keysym == wanted && (!place || level < place->level)) {
            place = KeyPlace{code, level};
        }
    });
    return place;
}

void XTestKeyboard::Type(const KeyPlace& place) {
    std::vector<KeyCode> modifiers;
    if (place.level >= 2) {
        modifiers.push_back(XKeysymToKeycode(display_, XK_ISO_Level3_Shift));
    }
    if (place.level % 2 == 1) {
        modifiers.push_back(XKeysymToKeycode(display_, XK_Shift_L));
    }
    for (const KeyCode modifier : modifiers) {
        XTestFakeKeyEvent(display_, modifier, True, CurrentTime);
    }
    XTestFakeKeyEvent(display_, place.code, True, CurrentTime);
    XTestFakeKeyEvent(display_, place.code, False, CurrentTime);
    // Modifiers are released in reverse order: at level 3 Level3 goes down first, then Shift, and
    // Shift comes up first.
    for (auto modifier = modifiers.rbegin(); modifier != modifiers.rend(); ++modifier) {
        XTestFakeKeyEvent(display_, *modifier, False, CurrentTime);
    }
    // XSync flushes the events and waits for the server to handle them before Type returns.
    XSync(display_, False);
}

} // namespace zapis::testing
