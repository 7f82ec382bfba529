// What the editor shows in each ribbon category: the etalon (Etalón), the
// typed text kept while another category is shown (Editor), the evaluated or
// an archived text (Výsledok). The main frame's category switch calls these.

#include "view/typing_view_host.h"
#include "document/document_files.h"
#include "document/zapis_editor_doc.h"
#include "session/exercise_session.h"
#include "view/zapis_editor_view.h"

void CZapisEditorView::EmptyEditor() {
    ClearText();
    selectAll();
    ensureCursorVisible();
}

void CZapisEditorView::ShowEtalonInView() {
    if (!m_pHost || !m_pHost->IsEtalonCategoryActive()) {
        return;
    }
    if (!m_pSession->EtalonText().empty()) {
        SetTextBytes(m_pSession->EtalonDisplay());
    } else {
        EmptyEditor();
    }
}

void CZapisEditorView::StashTypedText() {
    const TypingState state = m_pSession->GetTypingState();
    if (state == TypingState::tsEmpty || state == TypingState::tsTyping) {
        m_strKeptTyped = TextBytes();
    }
    EmptyEditor();
    setReadOnly(true);
}

void CZapisEditorView::RestoreTypedText() {
    const TypingState state = m_pSession->GetTypingState();
    if (state >= TypingState::tsEvaluated) {
        UpdateLineMetrics();
        ShowTypedTextWithHeader(m_settings.showHeader);
        return;
    }
    if (!m_strKeptTyped.empty()) {
        SetTextBytes(m_strKeptTyped);
        if (m_strKeptTyped.size() > 1) {
            moveCursor(QTextCursor::End);
            ensureCursorVisible();
        }
    }
    setReadOnly(false);
}

void CZapisEditorView::LeaveResultCategory() {
    EmptyEditor();
}

void CZapisEditorView::ShowArchiveText() {
    if (!m_pHost || !m_pHost->IsResultCategoryActive()) {
        return;
    }
    const std::string archived = m_pSession->ArchiveText();
    if (!archived.empty()) {
        SetTextBytes(archived);
    } else {
        EmptyEditor();
    }
    setReadOnly(true);
}

bool CZapisEditorView::HasEvaluation() const {
    if (!m_pDocument) {
        return false;
    }
    // A typed text shown with its header while evaluation was off has not
    // been compared with anything: its lines would be another exercise's.
    const TypingState state = m_pSession->GetTypingState();
    return state == TypingState::tsEvaluated || (state > TypingState::tsTyping && m_pSession->TypedText().resultShown);
}

void CZapisEditorView::RemeasureForCategory() {
    RemeasureAtWidth(0);
}
