// The format of the result lines (the line dialog, the ribbon's line length
// and its two modes) and the display switches, with their commands.

#include "dialogs/line_dlg.h"
#include "platform/editor_font.h"
#include "document/editor_text.h"
#include "view/typing_view_host.h"
#include "document/zapis_editor_doc.h"
#include "session/exercise_session.h"
#include "view/zapis_editor_view.h"
#include "platform/command_router.h"
#include "resources/command_ids.h"

#include <QLineEdit>
#include <QSpinBox>

namespace {

// Maps 0 to 1 and every other value to 0, so a mode outside 0 and 1 (say 5) also becomes 0 rather
// than staying out of range.
int Toggled(int flag) {
    return flag == 0 ? 1 : 0;
}

} // namespace

// The dialog works on copies of the four line settings; nothing is taken over unless the dialog is
// accepted, and then all four are taken together.
void CZapisEditorView::OnFormatLine() {
    CLineDlg dialog(m_services.messages(), m_pHost ? m_pHost->DialogParent() : this);
    dialog.m_nLineLengthMode = m_settings.lineLengthMode;
    dialog.m_nMaxLineChars = m_settings.maxLineChars;
    dialog.m_nLeftMargin = m_settings.leftMargin;
    dialog.m_nRightMargin = m_settings.rightMargin;
    dialog.LoadFields();
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    m_settings.lineLengthMode = dialog.m_nLineLengthMode;
    m_settings.maxLineChars = dialog.m_nMaxLineChars;
    m_settings.leftMargin = dialog.m_nLeftMargin;
    m_settings.rightMargin = dialog.m_nRightMargin;
    // The ribbon's edit is updated before the text is laid out again, so it shows the accepted
    // length.
    UpdateLineLengthEdit();
    RefreshText();
}

// The command arrives from the ribbon's spin box; its text is read rather than its value, so a
// number outside the spin range is kept as typed.
void CZapisEditorView::OnLineLength() {
    auto* edit =
        m_pHost ? qobject_cast<QSpinBox*>(m_pHost->RibbonControl(zapis::cmd::LineLengthChars)) : nullptr;
    if (!edit) {
        return;
    }
    // No range here: the result line length is limited where it is derived.
    m_settings.maxLineChars = zapis::ParseLeadingInteger(edit->text().toStdString());
    // Outside an evaluated state the new length is only stored and takes effect at the next
    // layout.
    if (m_pDocument && m_pSession->GetTypingState() == TypingState::tsEvaluated) {
        RunEvaluation();
    }
}

void CZapisEditorView::UpdateLineLengthEdit() {
    auto* edit =
        m_pHost ? qobject_cast<QSpinBox*>(m_pHost->RibbonControl(zapis::cmd::LineLengthChars)) : nullptr;
    if (!edit) {
        return;
    }
    // The text itself, also a number outside the spin range; setting it sends no command.
    if (auto* text = edit->findChild<QLineEdit*>()) {
        text->setText(QString::number(m_settings.maxLineChars));
    }
}

// Both mode check boxes run this handler, so a click on either one, even the one already checked,
// switches the mode between 0 and 1.
void CZapisEditorView::OnLineLengthMode() {
    // Both check boxes toggle, so that they always show opposite states.
    m_settings.lineLengthMode = Toggled(m_settings.lineLengthMode);
    if (m_pDocument && m_pSession->GetTypingState() == TypingState::tsEvaluated) {
        RunEvaluation();
    }
}

void CZapisEditorView::OnUntypedText() {
    m_settings.showUntyped = !m_settings.showUntyped;
    if (m_pDocument && m_pSession->GetTypingState() == TypingState::tsEvaluated) {
        RunEvaluation();
    }
}

void CZapisEditorView::OnDigitalSignature() {
    m_settings.signature = !m_settings.signature;
    if (m_pDocument && m_pSession->GetTypingState() == TypingState::tsEvaluated) {
        RunEvaluation();
    }
}

// Only the flag changes; nothing shown is laid out again.
void CZapisEditorView::OnEvaluationSwitch() {
    m_settings.evaluationOn = !m_settings.evaluationOn;
}

// The flag flips even when the editor category is inactive or no document is open; only the redraw
// depends on those.
void CZapisEditorView::OnTypedHeader() {
    m_settings.showHeader = !m_settings.showHeader;
    if (!m_pHost || !m_pHost->IsEditorCategoryActive() || !m_pDocument) {
        return;
    }
    const TypingState state = m_pSession->GetTypingState();
    // Turning the header on redraws an evaluated text or one typed without a header; turning it
    // off redraws an evaluated text or one shown with a header. For example, a header turned on
    // while the state is tsTypedWithHeader redraws nothing.
    const bool rerender = m_settings.showHeader ? (state == TypingState::tsEvaluated || state == TypingState::tsTypedNotEvaluated)
                                        : (state == TypingState::tsEvaluated || state == TypingState::tsTypedWithHeader);
    if (rerender) {
        UpdateLineMetrics();
        // The bool arrives as 1 or 0, the same values ApplyFont passes for the header.
        ShowTypedTextWithHeader(m_settings.showHeader);
    }
}

void CZapisEditorView::OnEtalonSync() {
    m_settings.etalonSync = !m_settings.etalonSync;
    if (!m_pHost || !m_pHost->IsEtalonPaneVisible()) {
        return;
    }
    // The cursor's wrapped line is stored even when sync is turned off, and -1 is passed to the
    // pane in that case.
    m_nLastEtalonLine = zapis::WrappedLineOf(*document(), textCursor().position());
    m_pHost->SelectEtalonLine(m_settings.etalonSync ? m_nLastEtalonLine : -1);
}

// ---- update handlers ----------------------------------------------------------

void CZapisEditorView::OnUpdateLineByFont(zapis::CommandState& state) const {
    // Mode 0 checks "by window", mode 1 checks "by chars"; any other value leaves both unchecked.
    state.SetCheck(m_settings.lineLengthMode == 0);
}

void CZapisEditorView::OnUpdateLineByCount(zapis::CommandState& state) const {
    state.SetCheck(m_settings.lineLengthMode == 1);
}

void CZapisEditorView::OnUpdateUntypedText(zapis::CommandState& state) const {
    state.SetCheck(m_settings.showUntyped);
}

void CZapisEditorView::OnUpdateDigitalSignature(zapis::CommandState& state) const {
    state.SetCheck(m_settings.signature);
}

void CZapisEditorView::OnUpdateEvaluationSwitch(zapis::CommandState& state) const {
    state.SetCheck(m_settings.evaluationOn);
}

void CZapisEditorView::OnUpdateTypedHeader(zapis::CommandState& state) const {
    state.SetCheck(m_settings.showHeader);
}

void CZapisEditorView::OnUpdateEtalonSync(zapis::CommandState& state) const {
    state.SetCheck(m_settings.etalonSync);
}

// ---- commands -------------------------------------------------------------------

void CZapisEditorView::BindDisplayCommands(zapis::CommandRouter& router) {
    namespace cmd = zapis::cmd;
    using State = zapis::CommandState;
    // Font and format commands get only an action; the two line modes and the switches also get an
    // update handler that sets their check mark.
    router.Bind(cmd::FontFace, [this] { OnFontFace(); });
    router.Bind(cmd::FontSize, [this] { OnFontSize(); });
    router.Bind(cmd::FontDialog, [this] { OnFormatFont(); });
    router.Bind(cmd::FontBold, [this] { OnFontBold(); });
    router.Bind(cmd::FontItalic, [this] { OnFontItalic(); });
    router.Bind(cmd::LineFormat, [this] { OnFormatLine(); });
    router.Bind(cmd::LineLengthChars, [this] { OnLineLength(); });
    router.Bind(
        cmd::LineLengthByWindow, [this] { OnLineLengthMode(); }, [this](State& s) { OnUpdateLineByFont(s); });
    router.Bind(
        cmd::LineLengthByChars, [this] { OnLineLengthMode(); }, [this](State& s) { OnUpdateLineByCount(s); });
    router.Bind(
        cmd::ShowUntyped, [this] { OnUntypedText(); }, [this](State& s) { OnUpdateUntypedText(s); });
    router.Bind(
        cmd::ShowHeader, [this] { OnTypedHeader(); }, [this](State& s) { OnUpdateTypedHeader(s); });
    router.Bind(
        cmd::EtalonSync, [this] { OnEtalonSync(); }, [this](State& s) { OnUpdateEtalonSync(s); });
    router.Bind(
        cmd::Signature, [this] { OnDigitalSignature(); }, [this](State& s) { OnUpdateDigitalSignature(s); });
    router.Bind(
        cmd::EvaluationSwitch, [this] { OnEvaluationSwitch(); },
        [this](State& s) { OnUpdateEvaluationSwitch(s); });
}
