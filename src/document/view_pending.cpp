// Operations of the view that other parts of the program provide: the
// evaluation drivers after the typing time is taken, the find sheet, the line
// metrics, the evaluated and typed-text displays, the etalon display and the
// ribbon's font controls. Until those parts are in place they do nothing;
// each replaces its body here with the real one.

#include "document/zapis_editor_view.h"

void CZapisEditorView::EvaluateTypedText() {}

void CZapisEditorView::ShowFindSheet(int) {}

void CZapisEditorView::FindNext() {}

void CZapisEditorView::UpdateLineMetrics() {}

void CZapisEditorView::RunEvaluation() {}

void CZapisEditorView::ShowEtalonInView() {}

void CZapisEditorView::ShowTypedTextWithHeader(int) {}

void CZapisEditorView::ShowTypedText(int) {}

void CZapisEditorView::SyncRibbonFontControls() {}
