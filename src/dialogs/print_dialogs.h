#pragma once
// Qt's page set-up and print dialogs behind the print-dialog seam.

#include "platform/print_dialogs.h"

namespace zapis {

class QtPrintDialogs final : public PrintDialogs {
  public:
    bool SetUpPage(QPrinter& printer, QWidget* parent) override;
    bool ChoosePrinter(QPrinter& printer, bool selection, QWidget* parent) override;
    bool HasDefaultPrinter() override;
};

} // namespace zapis
