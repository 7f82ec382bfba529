// The question asked when an etalon is chosen while a result is shown: the
// application's "Nový etalón".

#include "app/zapis_editor_app.h"
#include "document/zapis_editor_view.h"

int CZapisEditorView::ConfirmNewEtalon() {
    // Without the application nothing is asked and nothing is deleted: the
    // typed text is kept for the evaluation against the new etalon.
    zapis::CZapisEditorApp* app = zapis::CZapisEditorApp::Instance();
    return app ? app->ConfirmNewEtalon() : 0;
}
