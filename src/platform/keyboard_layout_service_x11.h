#pragma once
// The keyboard layout service on X11: the layouts and variants the user has
// configured (the root window's _XKB_RULES_NAMES), the active XKB group, and
// locking the group that carries a wanted layout. Uses Xlib's XKB extension on
// the display it is given (Qt's own connection in the program). When the server
// names no layouts, the configured id of the fallback stands in. On Qt's
// connection the active layout is read once and kept until the server reports
// an XKB change, so that a typed key costs no round trip to the server.

#include "platform/keyboard_layout_service.h"
#include "platform/keyboard_layout_service_fallback.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct _XDisplay;

namespace zapis {

// One configured XKB layout, such as "sk" with variant "qwerty".
struct XkbLayout {
    std::string layout;
    std::string variant;
};

// The Windows id of an XKB layout: sk, sk(qwerty), us, de, cz, cz(qwerty) give
// "0000041B", "0001041B", "00000409", "00000407", "00000405", "00010405";
// every other layout gives an empty id.
std::string WindowsLayoutIdFromXkb(std::string_view layout, std::string_view variant);

// The comma-separated layout and variant lists of the rules names, one entry per group.
std::vector<XkbLayout> ParseXkbLayouts(std::string_view layouts, std::string_view variants);

// The layouts of the root window's _XKB_RULES_NAMES as read: rules, model,
// layout, variant and options, each ended by a zero byte.
std::vector<XkbLayout> XkbLayoutsFromRulesNames(std::string_view rulesNames);

// The Windows id of the layout of the active group (empty for a layout without
// one), or `unreadableId` when the group is not one of `layouts`.
std::string ActiveLayoutIdOf(const std::vector<XkbLayout>& layouts, int group, std::string_view unreadableId);

class X11KeyboardLayoutService final : public KeyboardLayoutService {
  public:
    // `display` is not owned and must outlive the service. `unreadableId` is
    // reported while the server names no layouts.
    explicit X11KeyboardLayoutService(_XDisplay* display,
                                      std::string unreadableId = ConfiguredKeyboardLayoutId());
    ~X11KeyboardLayoutService() override;

    // The service on Qt's X11 connection, or nullptr when Qt runs on another
    // platform or the server lacks the XKB extension.
    static std::unique_ptr<X11KeyboardLayoutService> FromQt();
    // Whether the program was built with X11 support.
    static bool Supported();

    std::string ActiveLayoutId() override;
    bool ActivateLayout(std::string_view id) override;

    // The configured layouts, one per group, and the active group.
    std::vector<XkbLayout> ConfiguredLayouts() const;
    int ActiveGroup() const;

    // From now on the active layout id is kept once read, until
    // ForgetActiveLayout(); whoever calls this must call that on every XKB
    // change the server reports (group, keymap, new keyboard).
    void KeepActiveLayout() { keepActiveLayout_ = true; }
    void ForgetActiveLayout() { keptId_.reset(); }

  private:
    class XkbChangeWatch;

    _XDisplay* display_;
    std::string unreadableId_;
    bool keepActiveLayout_ = false;
    std::optional<std::string> keptId_;
    std::unique_ptr<XkbChangeWatch> watch_;
};

} // namespace zapis
