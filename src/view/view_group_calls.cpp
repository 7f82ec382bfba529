// Calls that code still on the view makes into the content, line-format and
// font groups, forwarded to what the groups set.

#include "view/zapis_editor_view.h"

namespace {

template <class Call, class... Args> void Forward(const Call& call, Args... args) {
    if (call) {
        call(args...);
    }
}

} // namespace

void CZapisEditorView::ComposeEvaluatedText() {
    Forward(m_groupCalls.composeEvaluatedText);
}

void CZapisEditorView::ShowTypedTextWithHeader(int withHeader) {
    Forward(m_groupCalls.showTypedTextWithHeader, withHeader);
}

void CZapisEditorView::ShowArchiveText() {
    Forward(m_groupCalls.showArchiveText);
}

void CZapisEditorView::EmptyEditor() {
    Forward(m_groupCalls.emptyEditor);
}

void CZapisEditorView::ShowEtalonInView() {
    Forward(m_groupCalls.showEtalonInView);
}

void CZapisEditorView::RefreshText() {
    Forward(m_groupCalls.refreshText);
}

void CZapisEditorView::ApplyFont() {
    Forward(m_groupCalls.applyFont);
}

void CZapisEditorView::UpdateLineLengthEdit() {
    Forward(m_groupCalls.updateLineLengthEdit);
}

void CZapisEditorView::SyncRibbonFontControls() {
    Forward(m_groupCalls.syncRibbonFontControls);
}
