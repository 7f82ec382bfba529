// The find, replace and go-to sheet is not part of this version: Ctrl+F, Ctrl+H,
// Ctrl+G and F3 do nothing yet, and the ribbon's find commands stay disabled.

#include "view/zapis_editor_view.h"

void CZapisEditorView::ShowFindSheet(int) {}

void CZapisEditorView::FindNext() {}

