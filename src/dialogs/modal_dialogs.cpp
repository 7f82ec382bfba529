#include "dialogs/modal_dialogs.h"

#include "platform/title_width.h"

#include <QDialog>

namespace zapis {

int QtModalDialogs::Exec(QDialog& dialog) {
    return dialog.exec();
}

namespace {
QtModalDialogs qtModalDialogs;
ModalDialogs* installedDialogs = nullptr;
} // namespace

ModalDialogs& AppModalDialogs() {
    return installedDialogs ? *installedDialogs : qtModalDialogs;
}

void SetAppModalDialogs(ModalDialogs* dialogs) {
    installedDialogs = dialogs;
}

int ExecModal(QDialog& dialog) {
    FitWidthToTitle(dialog);
    return AppModalDialogs().Exec(dialog);
}

} // namespace zapis
