// Preparing an evaluation: the line metrics of the view font and the typed
// text taken from the editor, with the header of a saved typed text read and
// removed.

#include "document/zapis_editor_doc.h"
#include "session/exercise_session.h"
#include "view/zapis_editor_view.h"
#include "evaluation/line_metrics.h"
#include "evaluation/text_normalization.h"
#include "evaluation/typed_text_header.h"
#include "view/typing_view_host.h"
#include "platform/messages.h"
#include "platform/text_codec.h"

#include <QFontMetrics>
#include <QTextDocument>

#include <cmath>

namespace {

const QString kMsgTypedTextEmpty = QStringLiteral("Text na vyhodnotenie je prázdny");
const QString kMsgBadHeader = QStringLiteral("Text na vyhodnotenie má nesprávnu hlavičku");

bool BeforeFirstEvaluation(TypingState typingState) {
    return typingState == TypingState::tsEmpty || typingState == TypingState::tsTyping;
}

} // namespace

void CZapisEditorView::UpdateLineMetrics() {
    if (!m_pHost) {
        return;
    }
    // The view's font is made from the frame's editor font whenever that changes.
    const QFontMetrics metrics(font());
    zapis::LineMetricsInput input;
    input.charWidth = metrics.horizontalAdvance(QLatin1Char('x'));
    input.formatRectWidth =
        viewport()->width() - 2 * static_cast<int>(std::ceil(document()->documentMargin()));
    input.lineLengthMode = m_settings.lineLengthMode;
    input.maxLineChars = m_settings.maxLineChars;
    input.leftMargin = m_settings.leftMargin;
    input.rightMargin = m_settings.rightMargin;
    const zapis::LineMetrics result = zapis::ComputeLineMetrics(input);

    m_pSession->SetLineMetrics({result.editorLineChars, result.charWidth, metrics.height(), result.lineWidth});
}

int CZapisEditorView::PrepareTypedText() {
    if (!m_pDocument) {
        return -1;
    }
    std::string text = TextBytes();
    if (text.empty()) {
        zapis::ShowError(m_services.messages(), this, kMsgTypedTextEmpty);
        return -1;
    }
    // An earlier attempt that stopped before evaluating (the etalon choice was
    // cancelled) has already taken the header out of the editor.
    const bool headerRemoved = m_pSession->TypedText().headerKind == hkTimed;
    if (m_pSession->TypedText().openedFromFile && BeforeFirstEvaluation(m_pSession->GetTypingState())) {
        if (!CheckOpenedTextHeader()) {
            zapis::ShowError(m_services.messages(), this, kMsgBadHeader);
            return -1;
        }
    }
    if (BeforeFirstEvaluation(m_pSession->GetTypingState())) {
        if (m_pSession->TypedText().headerKind == hkTimed && !headerRemoved) {
            m_pSession->CutSavedHeader(text);
            SetTextBytes(text);
        }
        m_pSession->KeepTypedText(std::move(text));
    }
    // On a re-evaluation the editor shows a display: the text kept at the first one is used.
    m_pSession->PrepareTypedText();
    return 1;
}

bool CZapisEditorView::CheckOpenedTextHeader() {
    const zapis::TypedTextState& typed = m_pSession->TypedText();
    zapis::OpenedTextTiming timing{typed.timeMeasured, typed.evaluatedLater, m_pSession->ElapsedMs()};
    // A header already taken out of the editor is read again from its kept lines.
    const std::string text = m_pSession->TypedText().headerKind == hkTimed
                                 ? m_pSession->SavedHeaderLines()
                                 : TextBytes();
    const zapis::TypedTextHeader header =
        zapis::CheckOpenedTextHeader(text, m_pSession->GetTypingState() == TypingState::tsTyping, timing);
    m_pSession->SetHeaderKind(header.kind);
    m_pSession->SetTimeMeasured(timing.timeMeasured);
    m_pSession->SetEvaluatedLater(timing.evaluatedLater != 0);
    m_pSession->SetElapsedMs(timing.elapsedMs);
    // The header names the author of this text; the open profile stays as it is.
    m_strTextAuthor = header.kind == hkTimed ? zapis::FromWindows1250(header.authorName) : QString();
    return header.kind != hkBad;
}

QString CZapisEditorView::TextAuthor() const {
    return m_pDocument && m_pSession->TypedText().headerKind == hkTimed && !m_strTextAuthor.isEmpty()
               ? m_strTextAuthor
               : m_settings.studentName;
}
