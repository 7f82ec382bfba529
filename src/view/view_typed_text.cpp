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

bool BeforeFirstEvaluation(int typingState) {
    return typingState == tsEmpty || typingState == tsTyping;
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
    input.lineLengthMode = m_nLineLengthMode;
    input.maxLineChars = m_nMaxLineChars;
    input.leftMargin = m_nLeftMargin;
    input.rightMargin = m_nRightMargin;
    const zapis::LineMetrics result = zapis::ComputeLineMetrics(input);

    m_lineWrapper.charWidth = result.charWidth;
    m_lineWrapper.charHeight = metrics.height();
    m_lineWrapper.editorLineChars = result.editorLineChars;
    m_lineWrapper.lineWidth = result.lineWidth;
    m_pSession->SetLineMetrics({result.editorLineChars, result.charWidth, metrics.height()});
}

int CZapisEditorView::PrepareTypedText() {
    if (!m_pDocument) {
        return -1;
    }
    CZapisEditorDoc& doc = *m_pDocument;
    std::string text = TextBytes();
    if (text.empty()) {
        zapis::ShowError(this, kMsgTypedTextEmpty);
        return -1;
    }
    // An earlier attempt that stopped before evaluating (the etalon choice was
    // cancelled) has already taken the header out of the editor.
    const bool headerRemoved = m_pSession->TypedText().headerKind == hkTimed;
    if (m_pSession->TypedText().openedFromFile && BeforeFirstEvaluation(m_pSession->GetTypingState())) {
        if (!CheckOpenedTextHeader()) {
            zapis::ShowError(this, kMsgBadHeader);
            return -1;
        }
    }
    if (BeforeFirstEvaluation(m_pSession->GetTypingState())) {
        if (m_pSession->TypedText().headerKind == hkTimed && !headerRemoved) {
            zapis::CutTypedTextHeader(text, m_lineWrapper.savedHeaderLine1, m_lineWrapper.savedHeaderLine2);
            SetTextBytes(text);
        }
        m_lineWrapper.rawTypedText = std::move(text);
    }
    // On a re-evaluation the editor shows a display: the text kept at the first one is used.
    m_evaluator.typedText = m_lineWrapper.rawTypedText;
    zapis::TrimTextEnd(m_evaluator.typedText);
    zapis::NormalizeText(m_evaluator.typedText);
    return 1;
}

bool CZapisEditorView::CheckOpenedTextHeader() {
    CZapisEditorDoc& doc = *m_pDocument;
    zapis::OpenedTextTiming timing{m_pSession->TypedText().timeMeasured, m_pSession->TypedText().evaluatedLater, m_keyStats.elapsedMs};
    // A header already taken out of the editor is read again from its kept lines.
    const std::string text = m_pSession->TypedText().headerKind == hkTimed
                                 ? m_lineWrapper.savedHeaderLine1 + "\r\n" + m_lineWrapper.savedHeaderLine2
                                 : TextBytes();
    const zapis::TypedTextHeader header =
        zapis::CheckOpenedTextHeader(text, m_pSession->GetTypingState() == tsTyping, timing);
    m_pSession->SetHeaderKind(header.kind);
    m_pSession->SetTimeMeasured(timing.timeMeasured);
    m_pSession->SetEvaluatedLater(timing.evaluatedLater != 0);
    m_keyStats.elapsedMs = timing.elapsedMs;
    // The header names the author of this text; the open profile stays as it is.
    m_strTextAuthor = header.kind == hkTimed ? zapis::FromWindows1250(header.authorName) : QString();
    return header.kind != hkBad;
}

QString CZapisEditorView::TextAuthor() const {
    return m_pDocument && m_pSession->TypedText().headerKind == hkTimed && !m_strTextAuthor.isEmpty()
               ? m_strTextAuthor
               : m_strStudentName;
}
