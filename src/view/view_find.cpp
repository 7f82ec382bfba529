// Find, replace and go to: the commands and keys that open the sheet "Najít a
// nahradit", the search behind its buttons and F3, the replacements as edits
// of the student's text, and the boxes for nothing found and a read-only text.
// The rules themselves are dialogs/find_rules.*, carried out on the editor by
// dialogs/find_in_editor.*.

#include "dialogs/find_in_editor.h"
#include "dialogs/find_sheet.h"
#include "dialogs/find_sheet_host.h"
#include "dialogs/modal_dialogs.h"
#include "dialogs/not_found_dlg.h"
#include "document/editor_text.h"
#include "platform/command_router.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "resources/command_ids.h"
#include "session/exercise_session.h"
#include "view/read_only_dialog.h"
#include "view/typing_view_host.h"
#include "view/view_mime_data.h"
#include "view/zapis_editor_view.h"

#include <QDialog>

namespace {

// The text's limit, then the replacements made.
const QString kReplaceAllStopped =
    QStringLiteral("Text dosiahol najväčšiu dĺžku %1 znakov. Počet nahradení: %2.");

} // namespace

// What the sheet asks of the view. A child of the view, so that the sheet
// and its remembered place live as long as the view.
class CZapisEditorView::FindSheetLink final : public QObject, public zapis::FindSheetHost {
  public:
    explicit FindSheetLink(CZapisEditorView& view) : QObject(&view), view_(view), sheet_(*this, &view) {}

    zapis::CFindSheet& Sheet() { return sheet_; }

    zapis::FindSettings& Settings() override { return view_.m_find; }
    void FindNext() override { view_.FindNext(); }
    void ReplaceSelection() override { view_.ReplaceSelection(); }
    void ReplaceAll() override { view_.ReplaceAll(); }
    void GoToLine() override { view_.GoToLine(); }
    void OnFindSheetClosed() override { view_.OnFindSheetClosed(); }
    bool IsOwnText(const QMimeData& data) const override { return ViewMimeData::IsFrom(&data, &view_); }
    int WritingRun() const override { return view_.m_pSession->WritingRun(); }

  private:
    CZapisEditorView& view_;
    zapis::CFindSheet sheet_;
};

CZapisEditorView::FindSheetLink& CZapisEditorView::FindLink() {
    if (!m_pFindLink) {
        m_pFindLink = new FindSheetLink(*this);
    }
    return *m_pFindLink;
}

zapis::ModelessSheet& CZapisEditorView::FindSheet() {
    return FindLink().Sheet();
}

void CZapisEditorView::BindFindCommands(zapis::CommandRouter& router) {
    namespace cmd = zapis::cmd;
    router.Bind(
        cmd::EditFind, [this] { OnEditFind(); },
        [this](zapis::CommandState& state) { OnUpdateEditFind(state); });
    router.Bind(
        cmd::EditReplace, [this] { OnEditReplace(); },
        [this](zapis::CommandState& state) { OnUpdateEditReplace(state); });
    router.Bind(
        cmd::GoTo, [this] { OnEditGoto(); }, [this](zapis::CommandState& state) { OnUpdateEditGoto(state); });
}

void CZapisEditorView::OnEditFind() {
    ShowFindSheet(zapis::CFindSheet::pageFind);
}

void CZapisEditorView::OnEditReplace() {
    ShowFindSheet(zapis::CFindSheet::pageReplace);
}

void CZapisEditorView::OnEditGoto() {
    ShowFindSheet(zapis::CFindSheet::pageGoto);
}

void CZapisEditorView::OnUpdateEditFind(zapis::CommandState& state) const {
    state.Enable(!document()->isEmpty());
}

void CZapisEditorView::OnUpdateEditReplace(zapis::CommandState& state) const {
    state.Enable(!isReadOnly() && !document()->isEmpty());
}

void CZapisEditorView::ShowFindSheet(int page) {
    if (!m_pHost || !m_pHost->IsEditorCategoryActive()) {
        return;
    }
    FindLink().Sheet().Show(page);
}

void CZapisEditorView::OnFindSheetClosed() {
    // The sheet keeps its place itself; the texts and switches stay here.
}

// A new or opened document: the texts and switches start afresh, in an open
// sheet too.
void CZapisEditorView::ResetFindForDocument() {
    m_find.ResetForDocument();
    if (m_pFindLink) {
        m_pFindLink->Sheet().OnSettingsReset();
    }
}

// ---- the search and the replacements -------------------------------------------

void CZapisEditorView::FindNext() {
    if (m_find.FindText().empty()) {
        return;
    }
    if (!zapis::FindNextInEditor(*this, m_find)) {
        OnTextNotFound();
    }
}

void CZapisEditorView::ReplaceSelection() {
    if (RefuseReplaceOnReadOnly()) {
        return;
    }
    const zapis::EditorReplaceOutcome outcome =
        zapis::ReplaceSelectionInEditor(*this, m_find, zapis::kEditorTextLimit);
    if (outcome.edited) {
        AfterReplacement();
    }
    if (outcome.notFound) {
        OnTextNotFound();
    }
}

void CZapisEditorView::ReplaceAll() {
    if (RefuseReplaceOnReadOnly()) {
        return;
    }
    const zapis::EditorReplaceOutcome outcome =
        zapis::ReplaceAllInEditor(*this, m_find, zapis::kEditorTextLimit);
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
void CZapisEditorView::TellReplaceAllStopped(int count) {
    zapis::ShowInfo(m_services.messages(), FindDialogOwner(),
                    kReplaceAllStopped.arg(zapis::kEditorTextLimit).arg(count));
}

bool CZapisEditorView::RefuseReplaceOnReadOnly() {
    if (!isReadOnly()) {
        return false;
    }
    CReadOnly box(FindDialogOwner());
    m_services.modalDialogs().Exec(box);
    return true;
}

// A replacement is an edit of the student's text as typing and pasting are:
// it starts the timing, ends a run of Enters, and a replacement text pasted
// into its field counts as pasted into the text. So does a text typed into
// the field while the writing time was not running (before it started, or
// in an earlier run): it was not typed in the measured time.
void CZapisEditorView::AfterReplacement() {
    if (!m_find.ReplaceText().empty()) {
        const bool typedInTime = m_find.ReplaceTypedWithin(m_pSession->WritingRun());
        const zapis::FieldOrigin origin =
            typedInTime ? m_find.ReplaceOrigin() : zapis::FieldOrigin::foreignText;
        switch (origin) {
        case zapis::FieldOrigin::foreignText:
            m_nPasteOrigin = poForeignText;
            break;
        case zapis::FieldOrigin::ownText:
            if (m_nPasteOrigin != poForeignText) {
                m_nPasteOrigin = poOwnText;
            }
            break;
        case zapis::FieldOrigin::typed:
            break;
        }
    }
    m_nEnterCount = 0;
    BeginTyping();
    StopWhenEmptied();
}

void CZapisEditorView::GoToLine() {
    // A number that names no line is ignored.
    zapis::GoToLineInEditor(*this, m_find.GotoLine());
}

// ---- the boxes -------------------------------------------------------------------

void CZapisEditorView::OnTextNotFound() {
    zapis::ShowNotFound(m_services.modalDialogs(), FindDialogOwner());
}

// The sheet while it is open, else the main window.
QWidget* CZapisEditorView::FindDialogOwner() {
    if (m_pFindLink && m_pFindLink->Sheet().IsOpen()) {
        return m_pFindLink->Sheet().Window();
    }
    return m_pHost && m_pHost->DialogParent() ? m_pHost->DialogParent() : window();
}
