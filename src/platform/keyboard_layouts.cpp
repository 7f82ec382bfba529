#include "platform/keyboard_layouts.h"

#include "platform/keyboard_layout_service.h"

namespace zapis {

KeyboardLayouts::KeyboardLayouts(KeyboardLayoutService& service) : service_(&service) {
    SelectStrokeTable(klNone);
}

int KeyboardLayouts::GetKeyboardLayoutIndex() {
    return LayoutIndexFromName(Service().ActiveLayoutId(), slovakCase_);
}

void KeyboardLayouts::LoadKeyboardLayoutByIndex(int index) {
    Service().ActivateLayout(LayoutNameFromIndex(index, slovakCase_));
}

void KeyboardLayouts::SelectStrokeTable(int index) {
    InitStrokeTableForLayout(currentTable_, index);
    currentTableLayout_ = index;
}

int KeyboardLayouts::CheckKeyboardLayout(int& documentLayout, bool allowAdopt) {
    const int active = GetKeyboardLayoutIndex();
    if (active == documentLayout) {
        return 1;
    }
    if (allowAdopt) {
        // The stroke table follows the adopted layout, so that the capitals and
        // the strokes of the text are counted on one layout.
        documentLayout = active;
        SelectStrokeTable(active);
        return 1;
    }
    LoadKeyboardLayoutByIndex(documentLayout);
    return -1;
}

} // namespace zapis
