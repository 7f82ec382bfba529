// The format of the result lines (the line dialog, the ribbon's line length
// and its two modes) and the display switches, with their commands.

#include "exercise/format_commands.h"

#include "dialogs/line_dlg.h"
#include "document/editor_text.h"
#include "document/zapis_editor_doc.h"
#include "exercise/editor_contents.h"
#include "exercise/etalon_line_following.h"
#include "exercise/evaluation_flow.h"
#include "exercise/exercise_commands.h"
#include "exercise/typing_view_host.h"
#include "platform/command_router.h"
#include "platform/editor_font.h"
#include "platform/modal_dialogs.h"
#include "platform/services.h"
#include "resources/command_ids.h"
#include "session/exercise_session.h"
#include "view/zapis_editor_view.h"

#include <QLineEdit>
#include <QSpinBox>

namespace zapis {

namespace {

// Any nonzero value counts as set and becomes 0, so a mode of 2 toggles to 0 and not to 1.
int Toggled(int flag) {
    return flag == 0 ? 1 : 0;
}

// Changes the student's settings through `change`.
template <class Change> void ChangeSettings(ExerciseCommands& commands, Change change) {
    // The settings are copied, changed and written back through SetSettings, so every switch
    // passes through that one setter.
    ViewSettings settings = commands.Settings();
    change(settings);
    commands.SetSettings(settings);
}

} // namespace

FormatCommands::FormatCommands(const ExerciseContext& context, ExerciseCommands& commands)
    : m_context(context), m_commands(commands) {}

void FormatCommands::OnFormatLine() {
    // The four members are set before LoadFields is called; when the dialog is cancelled, the
    // settings stay untouched.
    CLineDlg dialog(m_context.services.messages(), m_context.session.DialogParent());
    const ViewSettings& settings = m_commands.Settings();
    dialog.m_nLineLengthMode = settings.lineLengthMode;
    dialog.m_nMaxLineChars = settings.maxLineChars;
    dialog.m_nLeftMargin = settings.leftMargin;
    dialog.m_nRightMargin = settings.rightMargin;
    dialog.LoadFields();
    if (ExecModal(m_context.services.modalDialogs(), dialog) != QDialog::Accepted) {
        return;
    }
    // The dialog is captured by reference and read only after it was accepted.
    ChangeSettings(m_commands, [&dialog](ViewSettings& changed) {
        changed.lineLengthMode = dialog.m_nLineLengthMode;
        changed.maxLineChars = dialog.m_nMaxLineChars;
        changed.leftMargin = dialog.m_nLeftMargin;
        changed.rightMargin = dialog.m_nRightMargin;
    });
    // The ribbon edit is updated first, then the editor contents are refreshed with the new
    // format.
    UpdateLineLengthEdit();
    m_commands.Contents().RefreshText();
}

void FormatCommands::OnLineLength() {
    auto* edit = qobject_cast<QSpinBox*>(m_context.host.RibbonControl(cmd::LineLengthChars));
    if (!edit) {
        return;
    }
    // No range here: the result line length is limited where it is derived.
    const int chars = ParseLeadingInteger(edit->text().toStdString());
    ChangeSettings(m_commands, [chars](ViewSettings& changed) { changed.maxLineChars = chars; });
    EvaluateAgainIfEvaluated();
}

void FormatCommands::UpdateLineLengthEdit() {
    auto* edit = qobject_cast<QSpinBox*>(m_context.host.RibbonControl(cmd::LineLengthChars));
    if (!edit) {
        return;
    }
    // The text itself, also a number outside the spin range; setting it sends no command.
    if (auto* text = edit->findChild<QLineEdit*>()) {
        // The number is written into the spin box's inner line edit directly; when there is no
        // such child, the edit is left as it is.
        text->setText(QString::number(m_commands.Settings().maxLineChars));
    }
}

void FormatCommands::OnLineLengthMode() {
    // Both check boxes toggle, so that they always show opposite states.
    ChangeSettings(m_commands,
                   [](ViewSettings& changed) { changed.lineLengthMode = Toggled(changed.lineLengthMode); });
    // Only a shown result is evaluated again; typed text is left as it is.
    EvaluateAgainIfEvaluated();
}

void FormatCommands::OnUntypedText() {
    ChangeSettings(m_commands, [](ViewSettings& changed) { changed.showUntyped = !changed.showUntyped; });
    EvaluateAgainIfEvaluated();
}

void FormatCommands::OnDigitalSignature() {
    ChangeSettings(m_commands, [](ViewSettings& changed) { changed.signature = !changed.signature; });
    EvaluateAgainIfEvaluated();
}

void FormatCommands::OnEvaluationSwitch() {
    // Unlike the other switches, this one only stores the setting and evaluates nothing again.
    ChangeSettings(m_commands, [](ViewSettings& changed) { changed.evaluationOn = !changed.evaluationOn; });
}

void FormatCommands::OnTypedHeader() {
    CZapisEditorView& editor = m_context.editor;
    ChangeSettings(m_commands, [](ViewSettings& changed) { changed.showHeader = !changed.showHeader; });
    // The setting changes in any case; only the redisplay needs the Editor category to be active
    // and a document to be present.
    if (!m_context.host.IsEditorCategoryActive() || !editor.GetDocument()) {
        return;
    }
    const bool showHeader = m_commands.Settings().showHeader;
    const TypingState state = m_context.session.GetTypingState();
    // Turning the header on redraws an evaluated text or one typed without a header, and turning
    // it off redraws an evaluated text or one typed with a header. Any other state is left as
    // shown.
    const bool rerender =
        showHeader ? (state == TypingState::tsEvaluated || state == TypingState::tsTypedNotEvaluated)
                   : (state == TypingState::tsEvaluated || state == TypingState::tsTypedWithHeader);
    if (rerender) {
        m_context.session.ShowTypedText(showHeader);
    }
}

// The etalon pane's selection follows the caret line again, or is cleared.
void FormatCommands::OnEtalonSync() {
    ChangeSettings(m_commands, [](ViewSettings& changed) { changed.etalonSync = !changed.etalonSync; });
    // The etalon line is synced right after the toggle, so the pane reflects the new setting at
    // once.
    m_commands.EtalonLine().Sync(0);
}

void FormatCommands::EvaluateAgainIfEvaluated() {
    // Evaluating again needs both a document and an evaluated text on show.
    if (m_context.editor.GetDocument() && m_context.session.ShowsEvaluatedText()) {
        m_commands.Evaluation().RunEvaluation();
    }
}

// ---- update handlers ----------------------------------------------------------

void FormatCommands::OnUpdateLineByFont(CommandState& state) const {
    // The two mode check boxes read opposite values of lineLengthMode, 0 for this one and 1 for
    // the other, so any other value leaves both unchecked.
    state.SetCheck(m_commands.Settings().lineLengthMode == 0);
}

void FormatCommands::OnUpdateLineByCount(CommandState& state) const {
    state.SetCheck(m_commands.Settings().lineLengthMode == 1);
}

void FormatCommands::OnUpdateUntypedText(CommandState& state) const {
    state.SetCheck(m_commands.Settings().showUntyped);
}

void FormatCommands::OnUpdateDigitalSignature(CommandState& state) const {
    state.SetCheck(m_commands.Settings().signature);
}

void FormatCommands::OnUpdateEvaluationSwitch(CommandState& state) const {
    state.SetCheck(m_commands.Settings().evaluationOn);
}

void FormatCommands::OnUpdateTypedHeader(CommandState& state) const {
    state.SetCheck(m_commands.Settings().showHeader);
}

void FormatCommands::OnUpdateEtalonSync(CommandState& state) const {
    state.SetCheck(m_commands.Settings().etalonSync);
}

// ---- commands -------------------------------------------------------------------

void FormatCommands::Bind(CommandRouter& router) {
    using State = CommandState;
    // The line dialog and the line length edit are bound without an update handler, so no check
    // state is set for them here.
    router.Bind(cmd::LineFormat, [this] { OnFormatLine(); });
    router.Bind(cmd::LineLengthChars, [this] { OnLineLength(); });
    // Both mode commands run the same toggle, so choosing the mode that is already checked
    // switches it as well.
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

} // namespace zapis
