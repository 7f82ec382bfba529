// What the program reads back about the user's keyboard layouts, of arbitrary
// bytes: the rules names of the X server (the layouts and variants the user
// has configured, as setxkbmap leaves them) with the active group, the layout
// id configured in ZAPIS_KEYBOARD_LAYOUT, and whatever id a layout service
// reports. Each ends in a known layout index (every unknown name is Czech
// QWERTZ), the name the program activates again is recognised as the same
// index, and in the typing view a change of layout is captured, adopted or
// refused as the rules say, the typed character going in each time.
#include "document/editor_text.h"
#include "evaluation/keyboard_layout.h"
#include "fuzz_support.h"
#include "platform/keyboard_layout_service.h"
#include "platform/keyboard_layout_service_fake.h"
#include "platform/keyboard_layout_service_fallback.h"
#include "platform/keyboard_layout_service_x11.h"
#include "platform/keyboard_layouts.h"
#include "support/fake_seams.h"
#include "view/typing_test_support.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using zapis::fuzz::Check;

namespace {

constexpr std::size_t kMaxGroups = 4;          // XKB's groups
constexpr std::size_t kRulesNamesLimit = 4096; // what the service reads of the property

constexpr std::array<std::string_view, 8> kKnownNames{"0000041B", "0000041b", "0001041B", "0001041b",
                                                      "00000409", "00000407", "00000405", "00010405"};

bool IsKnownName(std::string_view name) {
    return std::find(kKnownNames.begin(), kKnownNames.end(), name) != kKnownNames.end();
}

// The indices a layout name can give: 4 is given by none.
bool IsRecognisedIndex(int index) {
    return index >= zapis::klSlovakQwertz && index <= zapis::klCzechQwerty && index != zapis::klNone;
}

bool IsLayoutId(std::string_view id) {
    return id.size() == 8 && std::all_of(id.begin(), id.end(),
                                         [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

int IndexOf(std::string_view name) {
    char slovakCase = zapis::kSlovakCaseUpper;
    return zapis::LayoutIndexFromName(name, slovakCase);
}

// The layouts the X server's rules names give: at most one per group, each
// made of bytes of the property between its separators.
void CheckConfiguredLayouts(const std::vector<zapis::XkbLayout>& layouts, std::string_view rulesNames) {
    Check(layouts.size() <= kMaxGroups);
    std::size_t bytes = 0;
    for (const zapis::XkbLayout& layout : layouts) {
        for (const std::string& part : {layout.layout, layout.variant}) {
            Check(part.find(',') == std::string::npos && part.find('\0') == std::string::npos);
            Check(rulesNames.find(part) != std::string_view::npos);
            bytes += part.size();
        }
        // Every id the server's layouts map to is a name the program knows.
        const std::string id = zapis::WindowsLayoutIdFromXkb(layout.layout, layout.variant);
        Check(id.empty() || IsKnownName(id));
    }
    Check(bytes <= rulesNames.size());
}

// An id as a layout service reports it: recognised as a known index, unknown
// names as Czech QWERTZ, and activated again by the very name seen.
void CheckRecognised(const std::string& id) {
    zapis::testing::FakeKeyboardLayoutService service(id);
    zapis::KeyboardLayouts layouts(service);
    const int index = layouts.GetKeyboardLayoutIndex();
    Check(IsRecognisedIndex(index));
    const char slovakCase = layouts.SlovakLetterCase();
    Check(slovakCase == zapis::kSlovakCaseUpper || slovakCase == zapis::kSlovakCaseLower);
    const std::string_view head = std::string_view(id).substr(0, 8);
    if (!IsKnownName(head)) {
        Check(index == zapis::klCzechQwertz);
    }

    layouts.LoadKeyboardLayoutByIndex(index);
    Check(service.activated.size() == 1);
    const std::string& activated = service.activated.back();
    Check(IsKnownName(activated));
    Check(IndexOf(activated) == index);
    if (IsKnownName(head)) {
        Check(activated == head);
    }

    layouts.SelectStrokeTable(index);
    Check(layouts.CurrentStrokeTableLayout() == index);
}

// A change from one reported id to another: the same index or an adopted one
// answers 1 and leaves the new index captured; a refused one answers -1,
// keeps the captured index and makes its layout active again.
void CheckChange(const std::string& before, const std::string& after, bool allowAdopt) {
    zapis::testing::FakeKeyboardLayoutService service(before);
    zapis::KeyboardLayouts layouts(service);
    int captured = layouts.GetKeyboardLayoutIndex();
    const int capturedBefore = captured;
    service.activeId = after;
    const int answer = layouts.CheckKeyboardLayout(captured, allowAdopt);
    Check(IsRecognisedIndex(captured));
    if (answer == 1) {
        Check(captured == IndexOf(after));
        Check(service.activated.empty());
        if (captured != capturedBefore) {
            Check(layouts.CurrentStrokeTableLayout() == captured);
        }
        return;
    }
    Check(answer == -1);
    Check(!allowAdopt && captured == capturedBefore && capturedBefore != IndexOf(after));
    Check(service.activated.size() == 1 && IsKnownName(service.activated.back()));
    Check(layouts.GetKeyboardLayoutIndex() == capturedBefore);
}

// The configured id: the variable's when it is a layout id, else the default;
// the fallback service activates that id alone, in either letter case.
std::string CheckConfiguredId(const std::string& variable, bool set, const std::string& asked) {
    if (set) {
        setenv(zapis::kKeyboardLayoutEnvironmentVariable, variable.c_str(), 1);
    } else {
        unsetenv(zapis::kKeyboardLayoutEnvironmentVariable);
    }
    const std::string configured = zapis::ConfiguredKeyboardLayoutId();
    Check(IsLayoutId(configured));
    const std::string_view seen = set ? std::string_view(variable.c_str()) : std::string_view();
    Check(configured == (IsLayoutId(seen) ? seen : std::string_view(zapis::kDefaultKeyboardLayoutId)));

    zapis::FallbackKeyboardLayoutService fallback(configured);
    Check(fallback.ActiveLayoutId() == configured);
    Check(fallback.ActivateLayout(asked) == zapis::SameLayoutId(asked, configured));
    if (IsKnownName(configured)) {
        char slovakCase = zapis::kSlovakCaseUpper;
        const int index = zapis::LayoutIndexFromName(configured, slovakCase);
        Check(fallback.ActivateLayout(zapis::LayoutNameFromIndex(index, slovakCase)));
    }
    return configured;
}

// The typing view with every dialog faked; what the fakes record is dropped
// after each input.
struct LayoutView : zapis::testing::ViewWithSeams {
    zapis::testing::FakeFileDialogs fileDialogs; // answers nothing: cancelled

    LayoutView() { services.Use(fileDialogs); }

    void StartAgain(const std::string& activeId) {
        messages.shown.clear();
        dialogs.asked.clear();
        dialogs.titles.clear();
        layouts.activated.clear();
        layouts.activeId = activeId;
        doc.OpenDocumentFile(QString());
    }
};

// One letter typed on the layout `activeId`, maybe into an emptied editor.
void TypeOn(LayoutView& under, const std::string& activeId, bool emptyFirst) {
    CZapisEditorView& view = under.view;
    if (emptyFirst) {
        view.selectAll();
        view.textCursor().removeSelectedText();
    }
    const int capturedBefore = under.session.TypedText().keyboardLayout;
    const bool started = under.session.TypedText().typingStarted;
    const bool empty = zapis::EditorLength(*view.document()) == 0;
    const int lengthBefore = zapis::EditorLength(*view.document());
    const std::size_t messagesBefore = under.messages.shown.size();
    const std::size_t activationsBefore = under.layouts.activated.size();
    under.layouts.activeId = activeId;
    const int active = IndexOf(activeId);

    zapis::testing::TypeText(&view, QStringLiteral("x"));

    const int captured = under.session.TypedText().keyboardLayout;
    Check(IsRecognisedIndex(captured));
    Check(zapis::EditorLength(*view.document()) == lengthBefore + 1);
    const bool refused = started && active != capturedBefore && !empty;
    Check(under.messages.shown.size() == messagesBefore + (refused ? 1 : 0));
    if (refused) {
        Check(captured == capturedBefore);
        Check(under.layouts.activated.size() == activationsBefore + 1);
        Check(IndexOf(under.layouts.activeId) == capturedBefore);
    } else {
        Check(captured == active);
        Check(under.layouts.activated.size() == activationsBefore);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zapis::fuzz::Application();
    FuzzedDataProvider input(data, size);
    const int group = input.ConsumeIntegralInRange<int>(-1, static_cast<int>(kMaxGroups) + 1);
    const bool variableSet = input.ConsumeBool();
    const bool allowAdopt = input.ConsumeBool();
    const std::string variable = input.ConsumeRandomLengthString(16);
    const std::string reported = input.ConsumeRandomLengthString(16);
    const std::string rulesNames = input.ConsumeRandomLengthString(kRulesNamesLimit);

    const std::vector<zapis::XkbLayout> layouts = zapis::XkbLayoutsFromRulesNames(rulesNames);
    CheckConfiguredLayouts(layouts, rulesNames);
    const std::string configured = CheckConfiguredId(variable, variableSet, reported);
    const std::string active = zapis::ActiveLayoutIdOf(layouts, group, configured);
    if (group >= 0 && static_cast<std::size_t>(group) < layouts.size()) {
        const zapis::XkbLayout& layout = layouts[static_cast<std::size_t>(group)];
        Check(active == zapis::WindowsLayoutIdFromXkb(layout.layout, layout.variant));
    } else {
        Check(active == configured);
    }

    const std::array<std::string, 3> ids{active, configured, reported};
    for (const std::string& id : ids) {
        CheckRecognised(id);
    }
    CheckChange(ids[0], ids[2], allowAdopt);
    CheckChange(ids[2], ids[1], allowAdopt);

    // The typing view captures the layout of a new text and guards it.
    static auto* under = new LayoutView;
    under->StartAgain(ids[input.ConsumeIntegralInRange<std::size_t>(0, ids.size() - 1)]);
    Check(under->session.TypedText().keyboardLayout == IndexOf(under->layouts.activeId));
    for (int steps = 0; steps < 6 && input.remaining_bytes() > 0; ++steps) {
        const std::string& id = ids[input.ConsumeIntegralInRange<std::size_t>(0, ids.size() - 1)];
        TypeOn(*under, id, input.ConsumeIntegralInRange(0, 7) == 0);
    }
    return 0;
}
