// Operations of the view that other parts of the program provide: the find
// sheet.
// Until those parts are in place they do nothing;
// each replaces its body here with the real one.

#include "document/zapis_editor_view.h"

void CZapisEditorView::ShowFindSheet(int) {}

void CZapisEditorView::FindNext() {}

