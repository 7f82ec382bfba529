// What code still on the typing editor calls of the content, line-format and
// font groups reaches them through the editor's forwarded calls.

#include "exercise/editor_contents.h"
#include "exercise/exercise_commands.h"
#include "exercise/font_commands.h"
#include "exercise/format_commands.h"
#include "view/zapis_editor_view.h"

#include <QPointer>

namespace zapis {

// A call after the groups are gone (a test may end them before the editor)
// does nothing.
void ExerciseCommands::ForwardEditorCalls() {
    const QPointer<ExerciseCommands> self(this);
    CZapisEditorView::GroupCalls calls;
    calls.composeEvaluatedText = [self] {
        if (self) {
            self->m_contents->ComposeEvaluatedText();
        }
    };
    calls.showTypedTextWithHeader = [self](int withHeader) {
        if (self) {
            self->m_contents->ShowTypedTextWithHeader(withHeader);
        }
    };
    calls.showArchiveText = [self] {
        if (self) {
            self->m_contents->ShowArchiveText();
        }
    };
    calls.emptyEditor = [self] {
        if (self) {
            self->m_contents->EmptyEditor();
        }
    };
    calls.showEtalonInView = [self] {
        if (self) {
            self->m_contents->ShowEtalonInView();
        }
    };
    calls.refreshText = [self] {
        if (self) {
            self->m_contents->RefreshText();
        }
    };
    calls.applyFont = [self] {
        if (self) {
            self->m_fonts->ApplyFont();
        }
    };
    calls.updateLineLengthEdit = [self] {
        if (self) {
            self->m_format->UpdateLineLengthEdit();
        }
    };
    calls.syncRibbonFontControls = [self] {
        if (self) {
            self->m_fonts->SyncRibbonFontControls();
        }
    };
    m_context.editor.SetGroupCalls(std::move(calls));
}

} // namespace zapis
