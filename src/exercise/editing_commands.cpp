/*
 * Binds the clipboard commands to the typing editor and lets the editor's document bind its own
 * file commands, whose enable rule allows them only while the Editor category is active; when the
 * editor has no document yet, no file commands are bound.
 */
#include "exercise/editing_commands.h"

#include "document/zapis_editor_doc.h"
#include "exercise/typing_view_host.h"
#include "platform/command_router.h"
#include "resources/command_ids.h"
#include "view/zapis_editor_view.h"

namespace zapis {

EditingCommands::EditingCommands(const ExerciseContext& context, ExerciseCommands& /*commands*/)
    : m_context(context) {}

void EditingCommands::Bind(CommandRouter& router) {
    CZapisEditorView& editor = m_context.editor;
    // The lambdas capture the editor by reference, so the editor must outlive the router's
    // bindings.
    router.Bind(cmd::EditCut, [&editor] { editor.OnEditCut(); });
    router.Bind(cmd::EditCopy, [&editor] { editor.OnEditCopy(); });
    router.Bind(cmd::EditPaste, [&editor] { editor.OnEditPaste(); });
    if (CZapisEditorDoc* doc = editor.GetDocument()) {
        // "Uložiť" and "Uložiť ako" save the typed text: from the Editor category only.
        const TypingViewHost& host = m_context.host;
        doc->BindCommands(router,
                          [&host](CommandState& state) { state.enabled = host.IsEditorCategoryActive(); });
    }
}

} // namespace zapis
