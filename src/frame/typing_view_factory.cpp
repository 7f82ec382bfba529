/*
 * Forwards to MakeZapisEditorView and returns the parts it makes.
 */
#include "frame/typing_view_factory.h"

#include "document/zapis_editor_view_factory.h"

namespace zapis {

TypingViewParts CreateTypingView(CMainFrame& frame) {
    return MakeZapisEditorView(frame);
}

} // namespace zapis
