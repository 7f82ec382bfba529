/*
 * Fits a dialog's width to its title before the seam runs it.
 */
#include "platform/modal_dialogs.h"

#include "platform/title_width.h"

#include <QDialog>

namespace zapis {

int ExecModal(ModalDialogs& dialogs, QDialog& dialog) {
    FitWidthToTitle(dialog);
    return dialogs.Exec(dialog);
}

} // namespace zapis
