#pragma once
// The system's keyboard layouts, named by their Windows layout ids ("0000041B",
// "00010405", ...): which layout is active, and making one active. On X11 the
// active XKB group is read and switched; where no layout can be read (offscreen,
// Wayland) a configured id stands in.

#include <memory>
#include <string>
#include <string_view>

namespace zapis {

class KeyboardLayoutService {
  public:
    virtual ~KeyboardLayoutService() = default;

    // The active layout as a Windows layout id of eight hexadecimal digits;
    // empty when the active layout has no such id or cannot be read.
    virtual std::string ActiveLayoutId() = 0;

    // Makes the layout with the Windows id active (hexadecimal letters in either
    // case). False when no layout the user has configured carries that id.
    virtual bool ActivateLayout(std::string_view id) = 0;
};

// Whether two Windows layout ids are the same, hexadecimal letters in either case.
bool SameLayoutId(std::string_view a, std::string_view b);

// The service for the running platform: XKB on Qt's X11 connection when there
// is one, otherwise the fallback with the configured id. Made after the
// application object exists, so that Qt's X11 connection is found.
std::unique_ptr<KeyboardLayoutService> MakeKeyboardLayoutService();

} // namespace zapis
