#pragma once
// Changes one of the view's per-student settings, leaving the others.

#include "view/zapis_editor_view.h"

namespace zapis::testing {

template <class T, class V> void SetViewSetting(CZapisEditorView& view, T ViewSettings::*field, V value) {
    ViewSettings settings = view.Settings();
    settings.*field = static_cast<T>(value);
    view.SetSettings(settings);
}

} // namespace zapis::testing
