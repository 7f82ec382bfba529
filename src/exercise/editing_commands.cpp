#include "exercise/editing_commands.h"

#include "document/zapis_editor_doc.h"
#include "platform/command_router.h"
#include "resources/command_ids.h"
#include "view/typing_view_host.h"
#include "view/zapis_editor_view.h"

namespace zapis {

EditingCommands::EditingCommands(const ExerciseContext& context, ExerciseCommands& /*commands*/)
    : m_context(context) {}

void EditingCommands::Bind(CommandRouter& router) {
    CZapisEditorView& editor = m_context.editor;
    router.Bind(cmd::EditCut, [&editor] { editor.OnEditCut(); });
    router.Bind(cmd::EditCopy, [&editor] { editor.OnEditCopy(); });
    router.Bind(cmd::EditPaste, [&editor] { editor.OnEditPaste(); });
    if (CZapisEditorDoc* doc = editor.GetDocument()) {
        // "Uložiť" and "Uložiť ako" save the typed text: from the Editor category only.
        TypingViewHost* host = m_context.host;
        doc->BindCommands(
            router, [host](CommandState& state) { state.enabled = host && host->IsEditorCategoryActive(); });
    }
}

} // namespace zapis
