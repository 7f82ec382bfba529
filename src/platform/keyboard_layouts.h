#pragma once
// The program's use of the keyboard layouts: recognising the active layout as a
// `KeyboardLayoutIndex` (remembering the letter case of the Slovak names, so that
// the same name is activated again), activating a layout by index, selecting the
// stroke table, and refusing a change of layout while a text is being typed.

#include "evaluation/keyboard_layout.h"
#include "evaluation/stroke_tables.h"

namespace zapis {

class KeyboardLayoutService;

class KeyboardLayouts {
  public:
    // `service` is not owned.
    explicit KeyboardLayouts(KeyboardLayoutService& service);

    // The index of the active layout; remembers the Slovak letter case.
    int GetKeyboardLayoutIndex();
    // Activates the layout of `index`; a failure is ignored.
    void LoadKeyboardLayoutByIndex(int index);
    // Refills the table of the layout's family and makes it the current one.
    void SelectStrokeTable(int index);
    // 1: the active layout is `documentLayout`, or it differs and adopting is
    // allowed (then `documentLayout` and the current stroke table take it);
    // -1: it differs, adopting is not allowed and `documentLayout` is active again.
    int CheckKeyboardLayout(int& documentLayout, bool allowAdopt);

    const StrokeTable& CurrentStrokeTable() const { return currentTable_; }
    int CurrentStrokeTableLayout() const { return currentTableLayout_; }
    char SlovakLetterCase() const { return slovakCase_; }

  private:
    KeyboardLayoutService& Service() const { return *service_; }

    KeyboardLayoutService* service_;
    StrokeTable currentTable_{};
    int currentTableLayout_ = klNone;
    char slovakCase_ = kSlovakCaseUpper;
};

} // namespace zapis
