/*
 * Binds opening and closing the exercise etalon and shows the outcome in the Etalón category.
 * Opening by dialog or by path goes through the session and then ShowOpenedEtalon; closing only
 * asks the session, whose etalonClosed signal clears the editor when Etalón is active.
 */
#include "exercise/etalon_commands.h"

#include "exercise/editor_contents.h"
#include "exercise/evaluation_flow.h"
#include "exercise/exercise_commands.h"
#include "exercise/typing_view_host.h"
#include "platform/command_router.h"
#include "resources/command_ids.h"
#include "session/exercise_session.h"
#include "view/zapis_editor_view.h"

#include <QTextCursor>

namespace zapis {

EtalonCommands::EtalonCommands(const ExerciseContext& context, ExerciseCommands& commands)
    : m_context(context), m_commands(commands) {
    connect(&m_context.session, &ExerciseSession::etalonClosed, this, &EtalonCommands::OnEtalonClosed);
}

void EtalonCommands::Bind(CommandRouter& router) {
    router.Bind(cmd::OpenEtalon, [this] { OnOpenEtalon(); });
    router.Bind(
        cmd::CloseEtalon, [this] { OnCloseEtalon(); },
        [this](CommandState& state) { OnUpdateCloseEtalon(state); });
}

void EtalonCommands::OnOpenEtalon() {
    ShowOpenedEtalon(m_context.session.OpenEtalon(EtalonUse::exercise));
}

void EtalonCommands::OpenEtalonByPath(const QString& path) {
    ShowOpenedEtalon(m_context.session.OpenEtalon(path, EtalonUse::exercise));
}

void EtalonCommands::ShowOpenedEtalon(EtalonOpening opening) {
    if (opening != EtalonOpening::opened) {
        return;
    }
    CZapisEditorView& editor = m_context.editor;
    // The question is asked only when a document exists and a result is evaluated or shown; an
    // answer of 0 evaluates the typed text against the new etalon before it is shown, and any
    // other answer only shows the new etalon.
    if (editor.GetDocument() && m_context.session.IsEvaluatedOrShown() && ConfirmNewEtalon() == 0) {
        m_commands.Evaluation().EvaluateAgainstEtalon();
    }
    m_commands.Contents().ShowEtalonInView();
}

void EtalonCommands::OnCloseEtalon() {
    m_context.session.CloseEtalon();
}

// The editor is cleared only in Etalón; the text another category shows is left as it is.
void EtalonCommands::OnEtalonClosed() {
    if (m_context.host.IsEtalonCategoryActive()) {
        CZapisEditorView& editor = m_context.editor;
        editor.SetTextBytes({});
        editor.moveCursor(QTextCursor::Start);
        editor.ensureCursorVisible();
    }
}

void EtalonCommands::OnUpdateCloseEtalon(CommandState& state) const {
    const ExerciseSession& session = m_context.session;
    // Close is enabled only when an etalon path is set and the etalon is loaded, and never while a
    // result is evaluated or shown.
    state.Enable(!session.EtalonFiles().etalonPath.isEmpty() && !session.IsEvaluatedOrShown() &&
                 session.IsEtalonLoaded());
}

int EtalonCommands::ConfirmNewEtalon() {
    return m_context.host.ConfirmNewEtalon();
}

} // namespace zapis
