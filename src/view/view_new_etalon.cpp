// The question asked when an etalon is chosen while a result is shown: the
// application's "Nový etalón".

#include "view/typing_view_host.h"
#include "view/zapis_editor_view.h"

int CZapisEditorView::ConfirmNewEtalon() {
    return m_pHost ? m_pHost->ConfirmNewEtalon() : 0;
}
