/*
 * Drives KeyboardLayouts through a FakeKeyboardLayoutService that reports one active layout id and
 * records every id it is asked to activate. The tables check that ids map to layout indexes, with
 * unknown or empty ids read as klCzechQwertz. They also check that loading an index activates one
 * fixed id per layout, where the Slovak ids reuse the letter case last seen from the service.
 * SelectStrokeTable and CheckKeyboardLayout keep the current stroke table tied to one layout, and
 * CheckKeyboardLayout keeps, adopts or refuses a changed active layout. The service is asked again
 * at each call.
 */
#include "evaluation/stroke_tables.h"
#include "platform/keyboard_layout_service_fake.h"
#include "platform/keyboard_layouts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zapis {
namespace {

using testing::FakeKeyboardLayoutService;

// One row: the id the fake reports as active, the index GetKeyboardLayoutIndex must return and the
// letter case SlovakLetterCase must report after that read; name becomes the test's suffix.
struct RecognitionCase {
    std::string name;
    std::string activeId;
    int index;
    // A fresh object reports 'B'; only the rows whose id ends in a lower-case 'b' expect 'b'.
    char slovakCase;
};

class GetKeyboardLayoutIndexTest : public ::testing::TestWithParam<RecognitionCase> {};

TEST_P(GetKeyboardLayoutIndexTest, RecognisesTheActiveLayout) {
    FakeKeyboardLayoutService service(GetParam().activeId);
    KeyboardLayouts layouts(service);
    // GetKeyboardLayoutIndex comes first because it is the read that records the letter case
    // checked next.
    EXPECT_EQ(layouts.GetKeyboardLayoutIndex(), GetParam().index);
    EXPECT_EQ(layouts.SlovakLetterCase(), GetParam().slovakCase);
}

// The last two rows show the fallback: an id with no layout of its own, and an empty id as from a
// service that could not read one, both give klCzechQwertz.
INSTANTIATE_TEST_SUITE_P(
    Rows, GetKeyboardLayoutIndexTest,
    ::testing::Values(RecognitionCase{"SlovakQwertz", "0000041B", klSlovakQwertz, 'B'},
                      RecognitionCase{"SlovakQwertzLower", "0000041b", klSlovakQwertz, 'b'},
                      RecognitionCase{"SlovakQwerty", "0001041B", klSlovakQwerty, 'B'},
                      RecognitionCase{"SlovakQwertyLower", "0001041b", klSlovakQwerty, 'b'},
                      RecognitionCase{"Us", "00000409", klUs, 'B'},
                      RecognitionCase{"German", "00000407", klGerman, 'B'},
                      RecognitionCase{"CzechQwertz", "00000405", klCzechQwertz, 'B'},
                      RecognitionCase{"CzechQwerty", "00010405", klCzechQwerty, 'B'},
                      RecognitionCase{"UnknownIsCzechQwertz", "0000040E", klCzechQwertz, 'B'},
                      RecognitionCase{"UnreadableIsCzechQwertz", "", klCzechQwertz, 'B'}),
    [](const auto& info) { return info.param.name; });

// seenId is read once through GetKeyboardLayoutIndex before loading, so that its letter case can
// be carried into the id that gets activated.
struct LoadCase {
    std::string name;
    std::string seenId; // the layout name seen before
    int index;
    std::string activated;
};

class LoadKeyboardLayoutByIndexTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadKeyboardLayoutByIndexTest, ActivatesTheLayoutsName) {
    FakeKeyboardLayoutService service(GetParam().seenId);
    KeyboardLayouts layouts(service);
    // Called only for its side effect of recording the Slovak letter case that
    // LoadKeyboardLayoutByIndex then uses.
    layouts.GetKeyboardLayoutIndex();
    layouts.LoadKeyboardLayoutByIndex(GetParam().index);
    EXPECT_EQ(service.activated, std::vector<std::string>{GetParam().activated});
}

// Worked rows: seen 0000041b leaves lower case, so loading klSlovakQwerty activates 0001041b; a
// seen non-Slovak id gives the upper-case 0000041B. klNone and the unknown index 12 both activate
// the klCzechQwertz id.
INSTANTIATE_TEST_SUITE_P(
    Rows, LoadKeyboardLayoutByIndexTest,
    ::testing::Values(LoadCase{"SlovakLowerAgain", "0000041b", klSlovakQwertz, "0000041b"},
                      LoadCase{"SlovakUpperAgain", "0001041B", klSlovakQwerty, "0001041B"},
                      LoadCase{"SlovakCaseCarriesToOtherSlovak", "0000041b", klSlovakQwerty, "0001041b"},
                      LoadCase{"SlovakDefaultsToUpper", "00000409", klSlovakQwertz, "0000041B"},
                      LoadCase{"Us", "0000041b", klUs, "00000409"},
                      LoadCase{"German", "0000041b", klGerman, "00000407"},
                      LoadCase{"NoneIsCzech", "0000041b", klNone, "00000405"},
                      LoadCase{"CzechQwertz", "0000041b", klCzechQwertz, "00000405"},
                      LoadCase{"CzechQwerty", "0000041b", klCzechQwerty, "00010405"},
                      LoadCase{"UnknownIsCzech", "0000041b", 12, "00000405"}),
    [](const auto& info) { return info.param.name; });

// The lower case seen from 0000041b survives a later German read, so loading Slovak afterwards
// still activates 0000041b.
TEST(KeyboardLayouts, SlovakCaseOutlivesOtherLayouts) {
    FakeKeyboardLayoutService service("0000041b");
    KeyboardLayouts layouts(service);
    layouts.GetKeyboardLayoutIndex();
    service.activeId = "00000407";
    EXPECT_EQ(layouts.GetKeyboardLayoutIndex(), klGerman);
    layouts.LoadKeyboardLayoutByIndex(klSlovakQwertz);
    EXPECT_EQ(service.activated.back(), "0000041b");
}

// The fake refuses activation; LoadKeyboardLayoutByIndex must return normally and the active id
// stays as it was.
TEST(KeyboardLayouts, FailedActivationIsIgnored) {
    FakeKeyboardLayoutService service("00000409");
    service.activationSucceeds = false;
    KeyboardLayouts layouts(service);
    layouts.LoadKeyboardLayoutByIndex(klSlovakQwertz);
    EXPECT_EQ(service.activeId, "00000409");
}

// The list ends with a plain 8. Each pass checks that the held table equals StrokeTableForLayout
// for that same value and that the layout is recorded as given.
TEST(KeyboardLayouts, SelectStrokeTableRefillsTheLayoutsFamily) {
    FakeKeyboardLayoutService service;
    KeyboardLayouts layouts(service);
    for (const int layout : std::initializer_list<int>{klSlovakQwertz, klSlovakQwerty, klUs, klGerman, klNone,
                                                       klCzechQwertz, klCzechQwerty, 8}) {
        layouts.SelectStrokeTable(layout);
        EXPECT_EQ(layouts.CurrentStrokeTable(), StrokeTableForLayout(layout)) << layout;
        EXPECT_EQ(layouts.CurrentStrokeTableLayout(), layout);
    }
}

// documentLayout is both input and output of CheckKeyboardLayout. result is 1 when the document
// keeps or adopts the active layout and -1 when it refuses. activated lists the ids the fake was
// asked to activate.
struct CheckCase {
    std::string name;
    int documentLayout;
    std::string activeId;
    bool allowAdopt;
    int result;
    int documentLayoutAfter;
    std::vector<std::string> activated;
};

class CheckKeyboardLayoutTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckKeyboardLayoutTest, KeepsAdoptsOrRefusesTheLayout) {
    const CheckCase& c = GetParam();
    FakeKeyboardLayoutService service(c.activeId);
    KeyboardLayouts layouts(service);
    // Selecting the document's table first lets the later checks show whether an adopted layout
    // also brought its own stroke table.
    layouts.SelectStrokeTable(c.documentLayout);
    int documentLayout = c.documentLayout;
    EXPECT_EQ(layouts.CheckKeyboardLayout(documentLayout, c.allowAdopt), c.result);
    EXPECT_EQ(documentLayout, c.documentLayoutAfter);
    EXPECT_EQ(service.activated, c.activated);
    // The stroke table always belongs to the layout the document holds.
    EXPECT_EQ(layouts.CurrentStrokeTableLayout(), documentLayout);
    EXPECT_EQ(layouts.CurrentStrokeTable(), StrokeTableForLayout(documentLayout));
}

// Worked rows: document klSlovakQwertz with 00000409 active and adoption allowed becomes klUs and
// activates nothing. Without adoption it returns -1 and reactivates 0000041B. klNone never counts
// as active, so it is refused even while the klCzechQwertz id is active.
INSTANTIATE_TEST_SUITE_P(
    Rows, CheckKeyboardLayoutTest,
    ::testing::Values(
        CheckCase{"Unchanged", klSlovakQwertz, "0000041B", false, 1, klSlovakQwertz, {}},
        CheckCase{"UnchangedAdoptAllowed", klUs, "00000409", true, 1, klUs, {}},
        CheckCase{"AdoptedWithItsStrokeTable", klSlovakQwertz, "00000409", true, 1, klUs, {}},
        CheckCase{"AdoptedUnknownAsCzech", klGerman, "0000040C", true, 1, klCzechQwertz, {}},
        CheckCase{
            "RefusedAndReactivated", klSlovakQwertz, "00000409", false, -1, klSlovakQwertz, {"0000041B"}},
        CheckCase{"RefusedQwertyVariant", klCzechQwerty, "00000405", false, -1, klCzechQwerty, {"00010405"}},
        CheckCase{"NoneIsNeverActive", klNone, "00000405", false, -1, klNone, {"00000405"}}),
    [](const auto& info) { return info.param.name; });

// The refusal reactivates 0000041b with the lower case seen earlier, and the fake then reports
// that id, so a second check finds the layouts equal and returns 1.
TEST(KeyboardLayouts, RefusedChangeReactivatesWithTheCaseSeenLast) {
    FakeKeyboardLayoutService service("0000041b");
    KeyboardLayouts layouts(service);
    int documentLayout = layouts.GetKeyboardLayoutIndex();
    service.activeId = "00000405";
    EXPECT_EQ(layouts.CheckKeyboardLayout(documentLayout, false), -1);
    EXPECT_EQ(service.activated, std::vector<std::string>{"0000041b"});
    EXPECT_EQ(service.activeId, "0000041b");
    EXPECT_EQ(layouts.CheckKeyboardLayout(documentLayout, false), 1);
}

// Changing the fake's id between calls must change the answer, so no index is kept from the first
// call.
TEST(KeyboardLayouts, AskTheServiceTheyWereGivenAtEachCall) {
    FakeKeyboardLayoutService service("00000407");
    KeyboardLayouts layouts(service);
    EXPECT_EQ(layouts.GetKeyboardLayoutIndex(), klGerman);
    service.activeId = "00010405";
    EXPECT_EQ(layouts.GetKeyboardLayoutIndex(), klCzechQwerty);
}

} // namespace
} // namespace zapis
