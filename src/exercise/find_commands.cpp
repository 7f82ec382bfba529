#include "exercise/find_commands.h"

#include "dialogs/find_sheet.h"
#include "dialogs/not_found_dlg.h"
#include "dialogs/read_only_dlg.h"
#include "document/editor_text.h"
#include "exercise/find_in_editor.h"
#include "exercise/typing_view_host.h"
#include "platform/command_router.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "resources/command_ids.h"
#include "session/exercise_session.h"
#include "view/committed_text.h"
#include "view/view_mime_data.h"
#include "view/zapis_editor_view.h"

namespace zapis {

namespace {

// The text's limit, then the replacements made.
const QString kReplaceAllStopped =
    QStringLiteral("Text dosiahol najväčšiu dĺžku %1 znakov. Počet nahradení: %2.");

} // namespace

FindCommands::FindCommands(const ExerciseContext& context, ExerciseCommands& /*commands*/)
    : m_context(context) {
    CZapisEditorView& editor = m_context.editor;
    connect(&editor, &CZapisEditorView::findPageKeyPressed, this, &FindCommands::ShowFindSheet);
    connect(&editor, &CZapisEditorView::findNextKeyPressed, this, &FindCommands::FindNext);
    connect(&editor, &CZapisEditorView::documentInitialized, this, &FindCommands::ResetFindForDocument);
}

FindCommands::~FindCommands() = default;

void FindCommands::Bind(CommandRouter& router) {
    router.Bind(
        cmd::EditFind, [this] { OnEditFind(); }, [this](CommandState& state) { OnUpdateEditFind(state); });
    router.Bind(
        cmd::EditReplace, [this] { OnEditReplace(); },
        [this](CommandState& state) { OnUpdateEditReplace(state); });
    router.Bind(
        cmd::GoTo, [this] { OnEditGoto(); },
        [this](CommandState& state) { state.Enable(!m_context.editor.document()->isEmpty()); });
}

// ---- the sheet ---------------------------------------------------------------------

// Made with the editor as its owner, so that its window sits over the editor's.
CFindSheet& FindCommands::Sheet() {
    if (!m_pSheet) {
        m_pSheet = std::make_unique<CFindSheet>(*this, &m_context.editor);
    }
    return *m_pSheet;
}

ModelessSheet& FindCommands::FindSheet() {
    return Sheet();
}

void FindCommands::OnEditFind() {
    ShowFindSheet(CFindSheet::pageFind);
}

void FindCommands::OnEditReplace() {
    ShowFindSheet(CFindSheet::pageReplace);
}

void FindCommands::OnEditGoto() {
    ShowFindSheet(CFindSheet::pageGoto);
}

void FindCommands::OnUpdateEditFind(CommandState& state) const {
    state.Enable(!m_context.editor.document()->isEmpty());
}

void FindCommands::OnUpdateEditReplace(CommandState& state) const {
    const CZapisEditorView& editor = m_context.editor;
    state.Enable(!editor.isReadOnly() && !editor.document()->isEmpty());
}

void FindCommands::ShowFindSheet(int page) {
    if (!m_context.host.IsEditorCategoryActive()) {
        return;
    }
    Sheet().Show(page);
}

void FindCommands::OnFindSheetClosed() {
    // The sheet keeps its place itself; the texts and switches stay here.
}

bool FindCommands::IsOwnText(const QMimeData& data) const {
    return ViewMimeData::IsFrom(&data, &m_context.editor);
}

// The editor's rule: a commit into a field is judged as one into the text.
bool FindCommands::IsOneKeyCommit(const QString& commit) const {
    return zapis::IsCommitOfOneKey(commit);
}

int FindCommands::WritingRun() const {
    return m_context.session.WritingRun();
}

// A new or opened document: the texts and switches start afresh, in an open
// sheet too.
void FindCommands::ResetFindForDocument() {
    m_find.ResetForDocument();
    if (m_pSheet) {
        m_pSheet->OnSettingsReset();
    }
}

// ---- the search and the replacements -------------------------------------------

void FindCommands::FindNext() {
    if (m_find.FindText().empty()) {
        return;
    }
    if (!FindNextInEditor(m_context.editor, m_find)) {
        OnTextNotFound();
    }
}

void FindCommands::ReplaceSelection() {
    if (RefuseReplaceOnReadOnly()) {
        return;
    }
    const EditorReplaceOutcome outcome = ReplaceSelectionInEditor(m_context.editor, m_find, kEditorTextLimit);
    if (outcome.edited) {
        AfterReplacement();
    }
    if (outcome.notFound) {
        OnTextNotFound();
    }
}

void FindCommands::ReplaceAll() {
    if (RefuseReplaceOnReadOnly()) {
        return;
    }
    const EditorReplaceOutcome outcome = ReplaceAllInEditor(m_context.editor, m_find, kEditorTextLimit);
    if (outcome.edited) {
        AfterReplacement();
    }
    if (outcome.notFound) {
        OnTextNotFound();
    }
    if (outcome.stoppedAtLimit) {
        TellReplaceAllStopped(outcome.count);
    }
}

// Matches were left as they were: the student is told, so that a partial
// result does not pass for a whole one.
void FindCommands::TellReplaceAllStopped(int count) {
    ShowInfo(m_context.services.messages(), FindDialogOwner(),
             kReplaceAllStopped.arg(kEditorTextLimit).arg(count));
}

bool FindCommands::RefuseReplaceOnReadOnly() {
    if (!m_context.editor.isReadOnly()) {
        return false;
    }
    ShowReadOnly(m_context.services.modalDialogs(), FindDialogOwner());
    return true;
}

// A replacement is an edit of the student's text as typing and pasting are:
// it starts the timing, ends a run of Enters, and a replacement text pasted
// into its field counts as pasted into the text. So does text typed into the
// field while the writing time was not running (before it started, or in an
// earlier run): it was not typed in the measured time. Each character counts
// with the origin it has now, whatever Undo or Redo brought back. The run is
// read before the editor starts the timing, which would begin a new one.
void FindCommands::AfterReplacement() {
    PasteOrigin origin = PasteOrigin::nothing;
    if (!m_find.ReplaceText().empty()) {
        switch (m_find.ReplaceOriginWithin(m_context.session.WritingRun())) {
        case FieldOrigin::foreignText:
            origin = PasteOrigin::foreignText;
            break;
        case FieldOrigin::ownText:
            origin = PasteOrigin::ownText;
            break;
        case FieldOrigin::typed:
            break;
        }
    }
    m_context.editor.OnTextReplaced(origin);
}

void FindCommands::GoToLine() {
    // A number that names no line is ignored.
    GoToLineInEditor(m_context.editor, m_find.GotoLine());
}

// ---- the boxes -------------------------------------------------------------------

void FindCommands::OnTextNotFound() {
    ShowNotFound(m_context.services.modalDialogs(), FindDialogOwner());
}

// The sheet while it is open, else the main window.
QWidget* FindCommands::FindDialogOwner() {
    if (m_pSheet && m_pSheet->IsOpen()) {
        return m_pSheet->Window();
    }
    return m_context.session.DialogParent();
}

} // namespace zapis
