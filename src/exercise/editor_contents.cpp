// What the editor shows as the ribbon's category changes: the etalon in
// Etalón, the typed text kept while another category is shown, an archived
// text in Výsledok, and the same shown again after a change of line format or
// profile.

#include "exercise/editor_contents.h"

#include "evaluation/line_metrics.h"
#include "exercise/editor_line_metrics.h"
#include "exercise/etalon_line_following.h"
#include "exercise/evaluation_flow.h"
#include "exercise/exercise_commands.h"
#include "exercise/measured_line_metrics.h"
#include "exercise/typing_view_host.h"
#include "session/exercise_session.h"
#include "view/zapis_editor_view.h"

namespace zapis {

EditorContents::EditorContents(const ExerciseContext& context, ExerciseCommands& commands)
    : m_context(context), m_commands(commands) {}

// EmptyEditor is the fallback of ShowEtalonInView and ShowArchiveText when there is nothing to
// show, and StashTypedText and LeaveResultCategory clear through it as well.
void EditorContents::EmptyEditor() {
    CZapisEditorView& editor = m_context.editor;
    editor.SetTextBytes({});
    editor.selectAll();
    editor.ensureCursorVisible();
}

void EditorContents::ShowEtalonInView() {
    if (!m_context.host.IsEtalonCategoryActive()) {
        return;
    }
    // The test is on the etalon text, but what is shown is the session's display form of it; an
    // empty etalon empties the editor instead.
    if (!m_context.session.EtalonText().empty()) {
        m_context.editor.SetTextBytes(m_context.session.EtalonDisplay());
    } else {
        EmptyEditor();
    }
}

// Only a typed text that is not yet evaluated or shown is kept; after an evaluation the session
// owns the typed text and RestoreTypedText asks it, so the earlier kept copy is left as it was.
// Either way the editor is emptied and made read-only.
void EditorContents::StashTypedText() {
    if (!m_context.session.IsEvaluatedOrShown()) {
        m_strKeptTyped = m_context.editor.TextBytes();
    }
    EmptyEditor();
    m_context.editor.setReadOnly(true);
}

void EditorContents::RestoreTypedText() {
    CZapisEditorView& editor = m_context.editor;
    if (m_context.session.IsEvaluatedOrShown()) {
        m_context.session.ShowTypedText(m_commands.Settings().showHeader);
        return;
    }
    // An empty kept text leaves the editor empty, as StashTypedText left it, but writable again.
    // The caret is sent to the end only for texts of two or more bytes; a one-byte text keeps the
    // caret where SetTextBytes put it.
    if (!m_strKeptTyped.empty()) {
        editor.SetTextBytes(m_strKeptTyped);
        if (m_strKeptTyped.size() > 1) {
            editor.moveCursor(QTextCursor::End);
            editor.ensureCursorVisible();
        }
    }
    editor.setReadOnly(false);
}

void EditorContents::LeaveResultCategory() {
    EmptyEditor();
}

void EditorContents::ShowEvaluatedText() {
    if (!HasEvaluation()) {
        m_context.editor.setReadOnly(true);
        return;
    }
    const ViewSettings& settings = m_commands.Settings();
    // In the by-font mode the line metrics are measured from the editor's present font and width
    // and passed with the evaluation type; any other mode calls the session with no arguments.
    if (settings.lineLengthMode == llmByFont) {
        m_context.session.ShowEvaluatedText(settings.evalType,
                                            MeasureLineMetrics(m_context.editor, settings));
    } else {
        m_context.session.ShowEvaluatedText();
    }
}

void EditorContents::ShowArchiveText() {
    if (!m_context.host.IsResultCategoryActive()) {
        return;
    }
    // An empty archive text shows an empty editor; in both cases the editor ends read-only.
    const std::string archived = m_context.session.ArchiveText();
    if (!archived.empty()) {
        m_context.editor.SetTextBytes(archived);
    } else {
        EmptyEditor();
    }
    m_context.editor.setReadOnly(true);
}

bool EditorContents::HasEvaluation() const {
    if (!m_context.editor.GetDocument()) {
        return false;
    }
    // A typed text shown with its header while evaluation was off has not
    // been compared with anything: its lines would be another exercise's.
    return m_context.session.HasResult();
}

// Width 0 differs from any real stored width, so the active category is laid out now, and 0 is
// stored so the next real resize differs again. Example: last measured at 640, this call lays out
// now, and a resize back to 640 lays out once more.
void EditorContents::RemeasureForCategory() {
    m_commands.LineMetrics().RemeasureAtWidth(0);
}

// Each category reshows its own text: Etalón the etalon; Výsledok reruns the evaluation only while
// the session shows the evaluated text, so an archived text is left alone; otherwise the etalon
// pane is refilled and its line synced, and the typed text is reshown only in the two typed
// states, leaving a text being typed untouched.
void EditorContents::RefreshText() {
    TypingViewHost& host = m_context.host;
    ExerciseSession& session = m_context.session;
    // The typing state is read once, before any branch can change what the session shows.
    const TypingState state = session.GetTypingState();
    if (host.IsEtalonCategoryActive()) {
        ShowEtalonInView();
    } else if (host.IsResultCategoryActive()) {
        if (session.ShowsEvaluatedText()) {
            m_commands.Evaluation().RunEvaluation();
        }
    } else {
        if (!session.EtalonText().empty()) {
            host.FillEtalonPane();
            m_commands.EtalonLine().Sync(0);
        }
        if (state == TypingState::tsTypedWithHeader || state == TypingState::tsTypedNotEvaluated) {
            session.ShowTypedText(state == TypingState::tsTypedWithHeader);
        }
    }
}

} // namespace zapis
