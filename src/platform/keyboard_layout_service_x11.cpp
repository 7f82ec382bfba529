/*
 * Maps the XKB layouts the X server names to Windows layout ids, and reports or switches the
 * active one. ConfiguredLayouts reads the layout and variant lists from a root window property,
 * ActiveGroup reads the locked group, and ActiveLayoutIdOf joins the two through kXkbWindowsIds.
 * ActivateLayout locks the first group that carries the wanted id. On Qt's connection, FromQt
 * attaches an XkbChangeWatch so that ActiveLayoutId can keep its answer in keptId_ until the next
 * XKB event. Built without X11, the server reads find no layouts and no group.
 */
#include "platform/keyboard_layout_service_x11.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#if ZAPIS_HAVE_X11
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <xcb/xcb.h>
#endif

namespace zapis {
namespace {

struct XkbWindowsId {
    std::string_view layout;
    std::string_view variant;
    std::string_view id;
};

constexpr std::array<XkbWindowsId, 6> kXkbWindowsIds{{
    {"sk", "", "0000041B"},
    {"sk", "qwerty", "0001041B"},
    {"us", "", "00000409"},
    {"de", "", "00000407"},
    {"cz", "", "00000405"},
    {"cz", "qwerty", "00010405"},
}};

// XKB has at most four groups; layouts listed beyond them are never active.
constexpr std::size_t kMaxGroups = 4;

// Keeps empty items: "a,,b" gives "a", "", "b", an empty list gives one empty item, and a trailing
// separator gives a trailing empty item.
std::vector<std::string_view> SplitList(std::string_view list, char separator) {
    std::vector<std::string_view> items;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = list.find(separator, start);
        items.push_back(
            list.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            return items;
        }
        start = end + 1;
    }
}

} // namespace

std::string WindowsLayoutIdFromXkb(std::string_view layout, std::string_view variant) {
    // Matching is exact on both fields, so "sk" with any variant but "" or "qwerty" yields an
    // empty id.
    for (const XkbWindowsId& known : kXkbWindowsIds) {
        if (known.layout == layout && known.variant == variant) {
            return std::string(known.id);
        }
    }
    return {};
}

std::vector<XkbLayout> ParseXkbLayouts(std::string_view layouts, std::string_view variants) {
    std::vector<XkbLayout> result;
    // Split, an empty list would give one empty layout and so a bogus group.
    if (layouts.empty()) {
        return result;
    }
    const auto layoutItems = SplitList(layouts, ',');
    const auto variantItems = SplitList(variants, ',');
    // Entry i is group i, and a missing variant is empty: "sk,us" with "qwerty" gives sk(qwerty)
    // and us with no variant, and a fifth layout is dropped.
    for (std::size_t i = 0; i < layoutItems.size() && i < kMaxGroups; ++i) {
        const std::string_view variant = i < variantItems.size() ? variantItems[i] : std::string_view{};
        result.push_back({std::string(layoutItems[i]), std::string(variant)});
    }
    return result;
}

std::vector<XkbLayout> XkbLayoutsFromRulesNames(std::string_view rulesNames) {
    // "evdev\0pc105\0sk,us\0qwerty,\0\0" splits into rules, model, layouts, variants, options and
    // a trailing empty item; with fewer than four fields there is no variant list, and nothing is
    // returned.
    const auto fields = SplitList(rulesNames, '\0');
    if (fields.size() <= 3) {
        return {};
    }
    return ParseXkbLayouts(fields[2], fields[3]);
}

std::string ActiveLayoutIdOf(const std::vector<XkbLayout>& layouts, int group,
                             std::string_view unreadableId) {
    // A negative group comes from a failed state read; it and a group past the list both report
    // the unreadable id.
    if (group < 0 || static_cast<std::size_t>(group) >= layouts.size()) {
        return std::string(unreadableId);
    }
    const XkbLayout& active = layouts[static_cast<std::size_t>(group)];
    return WindowsLayoutIdFromXkb(active.layout, active.variant);
}

#if ZAPIS_HAVE_X11

// Forgets the kept layout on every XKB event Qt's connection receives; Qt
// selects the group, keymap and new-keyboard events for its keyboard.
class X11KeyboardLayoutService::XkbChangeWatch final : public QAbstractNativeEventFilter {
  public:
    XkbChangeWatch(X11KeyboardLayoutService& service, int xkbEventBase)
        : service_(service), xkbEventBase_(xkbEventBase) {
        qGuiApp->installNativeEventFilter(this);
    }
    ~XkbChangeWatch() override {
        // qGuiApp is null once the application object is gone, and then there is no filter list to
        // leave.
        if (qGuiApp) {
            qGuiApp->removeNativeEventFilter(this);
        }
    }
    XkbChangeWatch(const XkbChangeWatch&) = delete;
    XkbChangeWatch& operator=(const XkbChangeWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType == "xcb_generic_event_t") {
            const auto* event = static_cast<const xcb_generic_event_t*>(message);
            // The high bit marks an event sent by another client; masked off, every XKB event
            // carries the extension's one base code, so any XKB notification drops the kept id.
            if ((event->response_type & 0x7F) == xkbEventBase_) {
                service_.ForgetActiveLayout();
            }
        }
        // False lets Qt go on handling the event as usual.
        return false;
    }

  private:
    X11KeyboardLayoutService& service_;
    int xkbEventBase_;
};

#else

class X11KeyboardLayoutService::XkbChangeWatch {};

#endif

X11KeyboardLayoutService::X11KeyboardLayoutService(_XDisplay* display, std::string unreadableId)
    : display_(display), unreadableId_(std::move(unreadableId)) {}

// Defined here, where XkbChangeWatch is complete, because unique_ptr needs the full type to delete
// it.
X11KeyboardLayoutService::~X11KeyboardLayoutService() = default;

bool X11KeyboardLayoutService::Supported() {
#if ZAPIS_HAVE_X11
    return true;
#else
    return false;
#endif
}

std::string X11KeyboardLayoutService::ActiveLayoutId() {
    // Answered without a server request; the kept id may be empty when the active layout has no
    // Windows id.
    if (keptId_) {
        return *keptId_;
    }
    std::string id = ActiveLayoutIdOf(ConfiguredLayouts(), ActiveGroup(), unreadableId_);
    if (keepActiveLayout_) {
        keptId_ = id;
    }
    return id;
}

#if ZAPIS_HAVE_X11

std::unique_ptr<X11KeyboardLayoutService> X11KeyboardLayoutService::FromQt() {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) {
        return nullptr;
    }
    int opcode = 0;
    int event = 0;
    int error = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    // Also checks the client's XKB version; `event` receives the extension's first event code,
    // which the watch compares against.
    if (!XkbQueryExtension(display, &opcode, &event, &error, &major, &minor)) {
        return nullptr;
    }
    auto service = std::make_unique<X11KeyboardLayoutService>(display);
    // The watch refers to the service that owns it; as the last member it is destroyed first and
    // leaves Qt's filter list before the rest of the service goes.
    service->watch_ = std::make_unique<XkbChangeWatch>(*service, event);
    // Keeping is turned on only once the watch exists to clear the kept id.
    service->KeepActiveLayout();
    return service;
}

bool X11KeyboardLayoutService::ActivateLayout(std::string_view id) {
    // The group may change below, so no kept id may outlive this call.
    ForgetActiveLayout();
    const std::vector<XkbLayout> layouts = ConfiguredLayouts();
    if (layouts.empty()) {
        // With no named layouts the only id ever reported is the unreadable one, so only that
        // counts as active.
        return SameLayoutId(id, unreadableId_);
    }
    const int active = ActiveGroup();
    // When the active group already carries the id, nothing is locked, even if an earlier group
    // carries it too.
    if (active >= 0 && static_cast<std::size_t>(active) < layouts.size() &&
        SameLayoutId(WindowsLayoutIdFromXkb(layouts[active].layout, layouts[active].variant), id)) {
        return true;
    }
    for (std::size_t group = 0; group < layouts.size(); ++group) {
        if (SameLayoutId(WindowsLayoutIdFromXkb(layouts[group].layout, layouts[group].variant), id)) {
            const bool locked = XkbLockGroup(display_, XkbUseCoreKbd, static_cast<unsigned int>(group));
            // Waits until the server has processed the lock, so that the state read next reflects
            // it.
            XSync(display_, False);
            // True only if the lock request went out and the server now reports that group.
            return locked && ActiveGroup() == static_cast<int>(group);
        }
    }
    return false;
}

// The layouts of the rules names: rules, model, layout, variant and options,
// each ended by a zero byte.
std::vector<XkbLayout> X11KeyboardLayoutService::ConfiguredLayouts() const {
    // True looks the atom up without creating it; None means the property cannot exist.
    const Atom rulesNames = XInternAtom(display_, "_XKB_RULES_NAMES", True);
    if (rulesNames == None) {
        return {};
    }
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // Reads at most 1024 32-bit units (4096 bytes) from the start, without deleting the property.
    const int status = XGetWindowProperty(display_, DefaultRootWindow(display_), rulesNames, 0, 1024, False,
                                          XA_STRING, &type, &format, &items, &remaining, &data);
    if (status != Success || !data) {
        return {};
    }
    std::vector<XkbLayout> layouts;
    // A property of another type or format is not parsed, but its buffer is still freed.
    if (type == XA_STRING && format == 8) {
        // With format 8, `items` is the byte length, zero bytes included.
        layouts = XkbLayoutsFromRulesNames(std::string_view(reinterpret_cast<const char*>(data), items));
    }
    XFree(data);
    return layouts;
}

int X11KeyboardLayoutService::ActiveGroup() const {
    XkbStateRec state{};
    // -1 marks a failed read, which ActiveLayoutIdOf turns into the unreadable id.
    if (XkbGetState(display_, XkbUseCoreKbd, &state) != Success) {
        return -1;
    }
    return state.group;
}

#else // without X11 the service is never made

std::unique_ptr<X11KeyboardLayoutService> X11KeyboardLayoutService::FromQt() {
    return nullptr;
}

bool X11KeyboardLayoutService::ActivateLayout(std::string_view) {
    return false;
}

// No layouts and group -1 make ActiveLayoutId report the unreadable id.
std::vector<XkbLayout> X11KeyboardLayoutService::ConfiguredLayouts() const {
    return {};
}

int X11KeyboardLayoutService::ActiveGroup() const {
    return -1;
}

#endif

} // namespace zapis
