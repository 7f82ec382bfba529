// The shared sequence every trigger ends in: the typed text is taken from the
// editor, an etalon is made sure of (chosen for this evaluation only when none
// is loaded, confirmed when the Editor category is active) and the session
// compares the typed text with the reference text. With evaluation switched
// off the typed text is shown with its header instead.

#include "exercise/evaluation_flow.h"

#include "dialogs/check_etalon_dlg.h"
#include "dialogs/no_eval_dlg.h"
#include "exercise/exercise_commands.h"
#include "exercise/measured_line_metrics.h"
#include "exercise/typing_view_host.h"
#include "platform/messages.h"
#include "platform/modal_dialogs.h"
#include "session/exercise_session.h"
#include "view/zapis_editor_view.h"

namespace zapis {

namespace {

const QString kMsgTypedTextEmpty = QStringLiteral("Text na vyhodnotenie je prázdny");
const QString kMsgBadHeader = QStringLiteral("Text na vyhodnotenie má nesprávnu hlavičku");

// The student chooses an etalon for this evaluation; false (and nothing kept)
// when the choice is cancelled or a text cannot be read.
// The title stays when the texts are forgotten: it names the result.
bool ChooseTemporaryEtalon(ExerciseSession& session) {
    return session.OpenEtalon(EtalonUse::thisEvaluation) == EtalonOpening::opened;
}

// "Kontrola etalónu": false when nothing is to be evaluated.
bool ConfirmLoadedEtalon(ModalDialogs& dialogs, ExerciseSession& session) {
    CCheckEtalonDlg dialog(session.DialogParent());
    dialog.m_bChooseOther = 0;
    if (ExecModal(dialogs, dialog) != QDialog::Accepted) {
        return false;
    }
    if (dialog.m_bChooseOther == 0) {
        return true;
    }
    return session.OpenEtalon(EtalonUse::nextEvaluation) == EtalonOpening::opened;
}

} // namespace

void EvaluationFlow::EvaluateTypedText() {
    if (PrepareTypedText() != TypedTextPrepared::ready) {
        return;
    }
    if (m_commands.Settings().evaluationOn) {
        EvaluateAgainstEtalon();
        return;
    }
    CNoEvalDlg dialog;
    if (ExecModal(m_context.services.modalDialogs(), dialog) != QDialog::Accepted) {
        return;
    }
    m_context.session.ShowTypedTextUnevaluated();
}

TypedTextPrepared EvaluationFlow::PrepareTypedText() {
    CZapisEditorView& editor = m_context.editor;
    if (!editor.GetDocument()) {
        return TypedTextPrepared::refused;
    }
    std::string text = editor.TextBytes();
    switch (m_context.session.TakeTypedText(text)) {
    case TypedTextTaken::empty:
        ShowError(m_context.services.messages(), m_context.session.DialogParent(), kMsgTypedTextEmpty);
        return TypedTextPrepared::refused;
    case TypedTextTaken::badHeader:
        ShowError(m_context.services.messages(), m_context.session.DialogParent(), kMsgBadHeader);
        return TypedTextPrepared::refused;
    case TypedTextTaken::headerTakenOut:
        editor.SetTextBytes(text);
        return TypedTextPrepared::ready;
    case TypedTextTaken::ready:
        break;
    }
    return TypedTextPrepared::ready;
}

void EvaluationFlow::EvaluateAgainstEtalon() {
    CZapisEditorView& editor = m_context.editor;
    ExerciseSession& session = m_context.session;
    if (!editor.GetDocument()) {
        return;
    }
    bool temporary = false;
    if (!session.HasReferenceText()) {
        temporary = true;
        if (!ChooseTemporaryEtalon(session)) {
            return;
        }
    } else if (m_context.host.IsEditorCategoryActive() &&
               !ConfirmLoadedEtalon(m_context.services.modalDialogs(), session)) {
        return;
    }

    const ViewSettings& settings = m_commands.Settings();
    const EvaluationResult evaluation =
        session.Evaluate({settings.evalType, editor.GetPasteOrigin()}, MeasureLineMetrics(editor, settings));
    if (evaluation.outcome == EvaluationOutcome::evaluated) {
        ShowResult(evaluation);
    }

    if (temporary) {
        session.ForgetEtalonTexts();
        session.SetEtalonCaption(QString());
    }
}

} // namespace zapis
