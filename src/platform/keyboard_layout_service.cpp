/*
 * Compares Windows layout ids ignoring letter case, and prefers the X11 service over the fallback.
 */
#include "platform/keyboard_layout_service.h"

#include "platform/keyboard_layout_service_fallback.h"
#include "platform/keyboard_layout_service_x11.h"

#include <algorithm>
#include <cctype>

namespace zapis {
bool SameLayoutId(std::string_view a, std::string_view b) {
    // Lengths must match first; then "0000041b" equals "0000041B" letter by letter after toupper.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

std::unique_ptr<KeyboardLayoutService> MakeKeyboardLayoutService() {
    // An empty result, meaning no X11 connection, falls through to the fallback.
    if (auto x11 = X11KeyboardLayoutService::FromQt()) {
        return x11;
    }
    return std::make_unique<FallbackKeyboardLayoutService>();
}

} // namespace zapis
