/*
 * Selects the line of the etalon pane that matches the caret's wrapped line in the editor, on each
 * caret move and whenever an etalon loads. Key code 0 always reselects; any other key skips when
 * the line is unchanged.
 */
#include "exercise/etalon_line_following.h"

#include "document/editor_text.h"
#include "exercise/exercise_commands.h"
#include "exercise/typing_view_host.h"
#include "session/exercise_session.h"
#include "view/typed_char.h"
#include "view/zapis_editor_view.h"

namespace zapis {

EtalonLineFollowing::EtalonLineFollowing(const ExerciseContext& context, ExerciseCommands& commands)
    : m_context(context), m_commands(commands) {
    QObject::connect(&m_context.editor, &CZapisEditorView::caretLineMayHaveMoved, &commands,
                     [this](int keyCode) { Sync(keyCode); });
    QObject::connect(&m_context.session, &ExerciseSession::etalonLoaded, &commands, [this] { Sync(0); });
}

void EtalonLineFollowing::Sync(int keyCode) {
    TypingViewHost& host = m_context.host;
    if (!host.IsEtalonPaneVisible()) {
        return;
    }
    const CZapisEditorView& editor = m_context.editor;
    int line = WrappedLineOf(*editor.document(), editor.textCursor().position());
    if (keyCode == kEnterCode) {
        ++line; // the line the Enter is about to open
    }
    if (line == m_nLastLine && keyCode != 0) {
        return;
    }
    m_nLastLine = line;
    // With etalon sync off, -1 is passed in place of the line, yet the last line is still stored.
    host.SelectEtalonLine(m_commands.Settings().etalonSync ? line : -1);
}

} // namespace zapis
