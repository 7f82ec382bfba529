/*
 * Reads the Caps, Num and Scroll Lock indicators by name through XKB on Qt's X11 display; without
 * X11 and xcb in the build, or when Qt has no X11 display, the states are unknown.
 */
#include "platform/lock_key_state.h"

#include <QGuiApplication>

#if defined(ZAPIS_HAVE_X11)
#include <QtGui/qguiapplication_platform.h>
// Xlib's macros clash with Qt names: keep it last and alone in this file.
#include <X11/XKBlib.h>
#endif

namespace zapis {

#if defined(ZAPIS_HAVE_X11) && QT_CONFIG(xcb)
std::optional<LockStates> ReadLockStates() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) {
        return std::nullopt;
    }
    // The call's result is not checked: a lock reads as on only when `on` comes back True.
    auto named = [display](const char* name) {
        Bool on = False;
        // False creates the atom when no client has made it yet.
        const Atom atom = XInternAtom(display, name, False);
        XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr);
        return on == True;
    };
    return LockStates{named("Caps Lock"), named("Num Lock"), named("Scroll Lock")};
}
#else
std::optional<LockStates> ReadLockStates() {
    return std::nullopt;
}
#endif

} // namespace zapis
