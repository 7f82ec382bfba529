/*
 * Tests the mapping from XKB layout and variant names to Windows layout ids, the parsing of
 * comma-separated and zero-separated layout lists, the choice of the active group's id, and the id
 * read from an environment variable. The pure functions are checked row by row through
 * parameterized suites. The fallback service and the platform factory are checked with the
 * environment variable set for one test at a time by ScopedEnvironment. The last test follows the
 * id from the environment through ProgramServices into a layout index.
 */
#include "app/program_services.h"
#include "evaluation/keyboard_layout.h"
#include "platform/keyboard_layout_service.h"
#include "platform/keyboard_layout_service_fake.h"
#include "platform/keyboard_layout_service_fallback.h"
#include "platform/keyboard_layout_service_x11.h"
#include "platform/keyboard_layouts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace zapis {
namespace {

// One row: a layout and variant pair, and the id expected for them, where empty means no id. The
// name becomes the test's suffix.
struct XkbIdCase {
    std::string name;
    std::string layout;
    std::string variant;
    std::string id;
};

class WindowsLayoutIdFromXkbTest : public ::testing::TestWithParam<XkbIdCase> {};

TEST_P(WindowsLayoutIdFromXkbTest, MapsTheLayoutAndVariant) {
    EXPECT_EQ(WindowsLayoutIdFromXkb(GetParam().layout, GetParam().variant), GetParam().id);
}

// A variant changes the id only where the mapping knows it: "sk" with "qwerty" gives "0001041B"
// against "0000041B" without it. An unknown variant ("bksl"), a variant that layout lacks ("us"
// with "qwerty"), an unknown layout and empty input all give an empty id, not the plain layout's
// id.
INSTANTIATE_TEST_SUITE_P(Rows, WindowsLayoutIdFromXkbTest,
                         ::testing::Values(XkbIdCase{"Slovak", "sk", "", "0000041B"},
                                           XkbIdCase{"SlovakQwerty", "sk", "qwerty", "0001041B"},
                                           XkbIdCase{"Us", "us", "", "00000409"},
                                           XkbIdCase{"German", "de", "", "00000407"},
                                           XkbIdCase{"Czech", "cz", "", "00000405"},
                                           XkbIdCase{"CzechQwerty", "cz", "qwerty", "00010405"},
                                           XkbIdCase{"OtherVariant", "sk", "bksl", ""},
                                           XkbIdCase{"UsHasNoQwertyVariant", "us", "qwerty", ""},
                                           XkbIdCase{"OtherLayout", "fr", "", ""},
                                           XkbIdCase{"Nothing", "", "", ""}),
                         [](const auto& info) { return info.param.name; });

struct ParseCase {
    std::string name;
    std::string layouts;
    std::string variants;
    std::vector<std::pair<std::string, std::string>> expected;
};

class ParseXkbLayoutsTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseXkbLayoutsTest, GivesOneLayoutPerGroup) {
    std::vector<std::pair<std::string, std::string>> parsed;
    // Each parsed layout is flattened to a pair so a whole row compares with one EXPECT_EQ.
    for (const XkbLayout& layout : ParseXkbLayouts(GetParam().layouts, GetParam().variants)) {
        parsed.emplace_back(layout.layout, layout.variant);
    }
    EXPECT_EQ(parsed, GetParam().expected);
}

// Variants pair with layouts by position and missing ones become empty. Only the first four
// layouts are kept: in "AtMostFourGroups" "fr" is dropped, while the fourth variant "qwerty" still
// lands on "sk".
INSTANTIATE_TEST_SUITE_P(
    Rows, ParseXkbLayoutsTest,
    ::testing::Values(ParseCase{"One", "us", "", {{"us", ""}}},
                      ParseCase{"TwoWithVariant", "sk,us", "qwerty,", {{"sk", "qwerty"}, {"us", ""}}},
                      ParseCase{
                          "FewerVariants", "cz,de,sk", "qwerty", {{"cz", "qwerty"}, {"de", ""}, {"sk", ""}}},
                      ParseCase{"AtMostFourGroups",
                                "us,de,cz,sk,fr",
                                ",,,qwerty,",
                                {{"us", ""}, {"de", ""}, {"cz", ""}, {"sk", "qwerty"}}},
                      ParseCase{"None", "", "", {}}),
    [](const auto& info) { return info.param.name; });

struct RulesNamesCase {
    std::string name;
    // The fields run rules, model, layouts, variants and options, each ended by a zero byte.
    std::string rulesNames; // as the X server keeps them, zero bytes included
    std::vector<std::pair<std::string, std::string>> expected;
};

class XkbLayoutsFromRulesNamesTest : public ::testing::TestWithParam<RulesNamesCase> {};

TEST_P(XkbLayoutsFromRulesNamesTest, TakesTheLayoutAndVariantFields) {
    std::vector<std::pair<std::string, std::string>> parsed;
    for (const XkbLayout& layout : XkbLayoutsFromRulesNames(GetParam().rulesNames)) {
        parsed.emplace_back(layout.layout, layout.variant);
    }
    EXPECT_EQ(parsed, GetParam().expected);
}

using namespace std::string_literals;

// The "s" suffix makes std::string literals, so the embedded zero bytes stay in the string instead
// of ending it. Layouts are read only once a variants field begins. "VariantFieldUnended" still
// yields "de", but "NoVariantField", where the layouts field has no zero byte after it, yields
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Rows, XkbLayoutsFromRulesNamesTest,
    ::testing::Values(RulesNamesCase{"AsSetxkbmapLeavesThem",
                                     "evdev\0pc105\0sk,us\0qwerty,\0grp:alt_shift_toggle\0"s,
                                     {{"sk", "qwerty"}, {"us", ""}}},
                      RulesNamesCase{"WithoutOptions", "evdev\0pc105\0cz\0\0"s, {{"cz", ""}}},
                      RulesNamesCase{"VariantFieldUnended", "evdev\0pc105\0de\0"s, {{"de", ""}}},
                      RulesNamesCase{"NoVariantField", "evdev\0pc105\0de"s, {}},
                      RulesNamesCase{"NoLayouts", "evdev\0pc105\0\0\0"s, {}},
                      RulesNamesCase{"Empty", ""s, {}}),
    [](const auto& info) { return info.param.name; });

// Group 0 picks "sk" with "qwerty". Group 1 is a layout with no id and gives "" rather than the
// fallback. Groups 2 and -1 fall outside the list, and an empty list gives no layout, so all three
// return the fallback exactly as passed, lowercase included.
TEST(ActiveLayoutIdOf, TakesTheActiveGroupsLayoutOrTheUnreadableId) {
    const std::vector<XkbLayout> layouts{{"sk", "qwerty"}, {"fr", ""}};
    EXPECT_EQ(ActiveLayoutIdOf(layouts, 0, "00000409"), "0001041B");
    EXPECT_EQ(ActiveLayoutIdOf(layouts, 1, "00000409"), ""); // a layout without an id
    EXPECT_EQ(ActiveLayoutIdOf(layouts, 2, "00000409"), "00000409");
    EXPECT_EQ(ActiveLayoutIdOf(layouts, -1, "00000409"), "00000409");
    EXPECT_EQ(ActiveLayoutIdOf({}, 0, "0000041b"), "0000041b");
}

// Sets an environment variable for the scope and restores it afterwards.
class ScopedEnvironment {
  public:
    // The old value is copied into a string before setenv runs, because setenv may invalidate the
    // pointer getenv returned. A null value unsets the variable.
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    // Puts back the copied value, or unsets the variable when it was not set before.
    ~ScopedEnvironment() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

  private:
    // Only the pointer is kept, so the name must outlive this object.
    const char* name_;
    std::optional<std::string> old_;
};

struct ConfiguredCase {
    std::string name;
    const char* environment; // nullptr: not set
    std::string id;
};

class ConfiguredKeyboardLayoutIdTest : public ::testing::TestWithParam<ConfiguredCase> {};

// ConfiguredKeyboardLayoutId and a default-built fallback service must agree on every row.
TEST_P(ConfiguredKeyboardLayoutIdTest, TakesAValidIdOrTheDefault) {
    ScopedEnvironment environment(kKeyboardLayoutEnvironmentVariable, GetParam().environment);
    EXPECT_EQ(ConfiguredKeyboardLayoutId(), GetParam().id);
    EXPECT_EQ(FallbackKeyboardLayoutService().ActiveLayoutId(), GetParam().id);
}

// A valid value is returned as given, without changing letter case. A value too short, with a
// non-hexadecimal digit, or empty gives "0000041B", the same result as when the variable is not
// set.
INSTANTIATE_TEST_SUITE_P(Rows, ConfiguredKeyboardLayoutIdTest,
                         ::testing::Values(ConfiguredCase{"NotSet", nullptr, "0000041B"},
                                           ConfiguredCase{"Us", "00000409", "00000409"},
                                           ConfiguredCase{"LowerCaseSlovak", "0000041b", "0000041b"},
                                           ConfiguredCase{"TooShort", "0409", "0000041B"},
                                           ConfiguredCase{"NotHexadecimal", "0000041X", "0000041B"},
                                           ConfiguredCase{"Empty", "", "0000041B"}),
                         [](const auto& info) { return info.param.name; });

// Letter case is ignored, but the lengths must match, so a ninth character or an empty id never
// compares equal.
TEST(KeyboardLayoutService, LayoutIdsCompareWithoutLetterCase) {
    EXPECT_TRUE(SameLayoutId("0000041b", "0000041B"));
    EXPECT_TRUE(SameLayoutId("00010405", "00010405"));
    EXPECT_FALSE(SameLayoutId("0000041B", "0001041B"));
    EXPECT_FALSE(SameLayoutId("0000041B", "0000041B0"));
    EXPECT_FALSE(SameLayoutId("", "0000041B"));
}

// The fallback reports the id it was built with, unchanged. It accepts only that id, in any letter
// case, and a refused request leaves the reported id as it was.
TEST(FallbackKeyboardLayoutService, ActivatesOnlyItsOwnLayout) {
    FallbackKeyboardLayoutService service("0000041B");
    EXPECT_TRUE(service.ActivateLayout("0000041b"));
    EXPECT_FALSE(service.ActivateLayout("00000409"));
    EXPECT_EQ(service.ActiveLayoutId(), "0000041B");
}

// This process is expected to get the fallback from the factory, and the fallback reads its id
// from the environment variable.
TEST(KeyboardLayoutService, WithoutAnX11ConnectionThePlatformServiceIsTheFallback) {
    ScopedEnvironment environment(kKeyboardLayoutEnvironmentVariable, "00000407");
    const auto service = MakeKeyboardLayoutService();
    EXPECT_NE(dynamic_cast<FallbackKeyboardLayoutService*>(service.get()), nullptr);
    EXPECT_EQ(service->ActiveLayoutId(), "00000407");
}

// The id "00010405" from the environment has to reach the context's layout list as klCzechQwerty.
TEST(KeyboardLayoutService, TheProgramsContextReadsThePlatformService) {
    ScopedEnvironment environment(kKeyboardLayoutEnvironmentVariable, "00010405");
    ProgramServices program;
    EXPECT_EQ(program.Context().keyboardLayouts().GetKeyboardLayoutIndex(), klCzechQwerty);
}

} // namespace
} // namespace zapis
