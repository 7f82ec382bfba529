/*
 * Runs a dialog modally in its own exec loop and returns its result.
 */
#include "dialogs/modal_dialogs.h"

#include <QDialog>

namespace zapis {

int QtModalDialogs::Exec(QDialog& dialog) {
    return dialog.exec();
}

} // namespace zapis
