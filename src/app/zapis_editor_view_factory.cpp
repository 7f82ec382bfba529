#include "app/zapis_editor_view_factory.h"

#include "app/zapis_editor_app.h"
#include "frame/frame_typing_view_host.h"
#include "document/zapis_editor_doc.h"
#include "view/zapis_editor_view.h"

namespace zapis {

TypingViewParts MakeZapisEditorView(CMainFrame& frame) {
    auto* view = new CZapisEditorView(nullptr, &frame);
    WireZapisEditorView(frame, *view);
    if (!view->PreCreateWindow()) {
        delete view;
        return {};
    }
    return {view, view};
}

void WireZapisEditorView(CMainFrame& frame, CZapisEditorView& view) {
    auto* host = new FrameTypingViewHost(frame, &view);
    auto* doc = new CZapisEditorDoc(&view);
    view.SetHost(host);
    view.SetDocument(doc);
    host->SetNewEtalonQuestion([] {
        CZapisEditorApp* app = CZapisEditorApp::Instance();
        return app ? app->ConfirmNewEtalon() : 0;
    });
}

} // namespace zapis
