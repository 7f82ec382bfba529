/*
 * Stands in for the frame a typing view talks to: every call either sets a public field or bumps a
 * counter, and each query reads one of those fields back, so a test can arrange what the view sees
 * and check what it asked. Setters and getters share a field, as ApplyLook with AppLook or
 * SetEditorFont with EditorFont, so a value set through the interface is the value next read.
 */
#pragma once
// A host that stands for the main frame and records what the typing view asks
// of it.

#include "exercise/typing_view_host.h"
#include "platform/log_font.h"

#include <QString>

#include <map>
#include <string>
#include <vector>

class QWidget;

namespace zapis::testing {

class FakeTypingViewHost final : public TypingViewHost {
  public:
    // Starts and stops are counted apart from timerRunning, so a test sees a repeated start as
    // well as the timer's last state.
    void StartWritingTimer() override {
        ++timerStarts;
        timerRunning = true;
    }
    void StopWritingTimer() override {
        ++timerStops;
        timerRunning = false;
    }
    // The three category queries compare one shared field against 0, 1 and 2, so any other value
    // makes all three false.
    bool IsEtalonCategoryActive() const override { return category == 0; }
    bool IsEditorCategoryActive() const override { return category == 1; }
    bool IsResultCategoryActive() const override { return category == 2; }
    bool IsEtalonPaneVisible() const override { return etalonPaneVisible; }
    void FillEtalonPane() override { ++etalonPaneFills; }
    void SelectEtalonLine(int line) override { selectedLines.push_back(line); }
    void RefillArchivePane() override { ++archiveRefills; }
    void RefillTextsPane() override { ++textsRefills; }
    int AppLook() const override { return appLook; }
    void ApplyLook(int lookId) override { appLook = lookId; }
    LogFont EditorFont() const override { return font; }
    void SetEditorFont(const LogFont& newFont) override { font = newFont; }
    int FontSize() const override { return fontSize; }
    void SetFontSize(int size) override { fontSize = size; }
    PaneSwitches ShownPanes() const override { return panes; }
    void SetShownPanes(const PaneSwitches& newPanes) override { panes = newPanes; }
    void SetStudentCaption(const QString& studentName) override { studentCaption = studentName; }
    // Answers null for any id the test has not put in ribbonControls.
    QWidget* RibbonControl(int id) const override {
        const auto found = ribbonControls.find(id);
        return found == ribbonControls.end() ? nullptr : found->second;
    }
    void ActivateEditorCategory() override { category = 1; }
    void ActivateResultCategory() override { category = 2; }
    // Always answers 0 and records nothing.
    int ConfirmNewEtalon() override { return 0; }
    void ShowHelpFinder() override { ++helpRequests; }

    int category = 1; // the Editor category
    bool etalonPaneVisible = false;
    int timerStarts = 0;
    int timerStops = 0;
    bool timerRunning = false;
    int etalonPaneFills = 0;
    int archiveRefills = 0;
    int textsRefills = 0;
    int helpRequests = 0;
    int appLook = 32986;
    std::vector<int> selectedLines;
    LogFont font{20, 0, 0, 0, 700, 0, 0, 0, 238, 4, 0, 2, 0x31, "Courier New"};
    int fontSize = 14;
    PaneSwitches panes;
    QString studentCaption;
    std::map<int, QWidget*> ribbonControls; // not owned
};

} // namespace zapis::testing
