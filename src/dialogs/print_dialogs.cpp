/*
 * Runs Qt's page set-up and print dialogs modally on the given printer, each returning true only
 * when accepted; HasDefaultPrinter is true when Qt reports a default printer.
 */
#include "dialogs/print_dialogs.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace zapis {

bool QtPrintDialogs::SetUpPage(QPrinter& printer, QWidget* parent) {
    QPageSetupDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrintDialogs::ChoosePrinter(QPrinter& printer, bool selection, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, selection);
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrintDialogs::HasDefaultPrinter() {
    return !QPrinterInfo::defaultPrinter().isNull();
}

} // namespace zapis
