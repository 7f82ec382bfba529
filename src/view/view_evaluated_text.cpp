// The three displays after an evaluation: the evaluated text ("_vtx") and the
// typed text with ("_htx") or without ("_ntx") its header. Each is composed
// as Windows-1250 bytes first; the editor shows those bytes, read-only.

#include "document/zapis_editor_doc.h"
#include "session/exercise_session.h"
#include "view/zapis_editor_view.h"
#include "evaluation/evaluated_text.h"
#include "evaluation/typed_text_header.h"
#include "view/typing_view_host.h"
#include "platform/text_codec.h"

#include <QTextDocument>

namespace {

QString Suffix(std::string_view suffix) {
    return QString::fromLatin1(suffix.data(), static_cast<qsizetype>(suffix.size()));
}

} // namespace

QString CZapisEditorView::DisplayTitle(std::string_view suffix) const {
    return TextAuthor() + u'_' + m_pSession->ShownTitle() + Suffix(suffix);
}

void CZapisEditorView::ComposeEvaluatedText() {
    if (!m_pDocument) {
        return;
    }
    const std::string author = zapis::ToWindows1250(TextAuthor());
    zapis::EvaluatedTextSettings settings;
    settings.authorName = author;
    settings.leftMargin = m_settings.leftMargin;
    settings.evalType = m_settings.evalType;
    settings.showUntyped = m_settings.showUntyped;
    settings.signature = m_settings.signature;
    settings.openedFromFile = m_pSession->TypedText().openedFromFile;
    settings.pasteOrigin = m_nPasteOrigin;
    ShowEvaluatedBytes(m_pSession->ComposeEvaluatedText(settings));
    ensureCursorVisible();
    m_pSession->SetTypingState(TypingState::tsEvaluated);
    SetDocumentTitle(DisplayTitle(zapis::kEvaluatedTitleSuffix), *m_pDocument);
    setReadOnly(true);
}

// The evaluated text is composed again on the way to the result (the category
// switch, the resize that follows it, the preview asked for). When it comes out
// as the editor already shows it, untouched since, the editor keeps its text
// and layout and only goes back to the start, as a text put in anew would.
void CZapisEditorView::ShowEvaluatedBytes(const std::string& bytes) {
    if (document()->revision() == m_nShownEvaluatedRevision && bytes == m_strShownEvaluated) {
        moveCursor(QTextCursor::Start);
        m_bEditedSinceShown = false;
        return;
    }
    SetTextBytes(bytes);
    m_strShownEvaluated = bytes;
    m_nShownEvaluatedRevision = document()->revision();
}

void CZapisEditorView::ShowTypedTextWithHeader(int withHeader) {
    if (!m_pDocument) {
        return;
    }
    CZapisEditorDoc& doc = *m_pDocument;
    std::string shown;
    if (withHeader) {
        const std::string author = zapis::ToWindows1250(TextAuthor());
        zapis::TypedTextHeaderSource source;
        source.headerKind = m_pSession->TypedText().headerKind;
        // An opened text typed into, or saved without a time, has no time of its own.
        source.timeKnown = !(m_pSession->TypedText().openedFromFile && m_pSession->TypedText().timeMeasured != 1);
        source.authorName = author;
        shown = m_pSession->TypedTextHeader(source);
    }
    if (m_pSession->GetTypingState() == TypingState::tsEmpty || m_pSession->GetTypingState() == TypingState::tsTyping) {
        return; // nothing is shown while the student is typing
    }
    shown += m_pSession->RawTypedText();
    SetTextBytes(shown);
    ensureCursorVisible();
    setReadOnly(true);
    std::string_view suffix = zapis::kTypedWithHeaderTitleSuffix;
    if (withHeader) {
        m_pSession->SetTypingState(TypingState::tsTypedWithHeader);
    } else {
        m_pSession->SetTypingStarted(false);
        m_pSession->SetTypingState(TypingState::tsTypedNotEvaluated);
        moveCursor(QTextCursor::End);
        ensureCursorVisible();
        suffix = zapis::kTypedNotEvaluatedTitleSuffix;
    }
    SetDocumentTitle(DisplayTitle(suffix), doc);
}

void CZapisEditorView::ShowTypedText(int withHeader) {
    UpdateLineMetrics();
    ShowTypedTextWithHeader(withHeader);
}
