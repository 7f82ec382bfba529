#pragma once
// The standard print dialogs behind one seam, so that tests can answer them:
// the page set-up ("Vzhľad stránky...") and the choice of the printer.

class QPrinter;
class QWidget;

namespace zapis {

class PrintDialogs {
  public:
    virtual ~PrintDialogs() = default;
    // Lets the user change the page layout of `printer`; false when cancelled
    // (the printer is left as it was).
    virtual bool SetUpPage(QPrinter& printer, QWidget* parent) = 0;
    // Lets the user choose the printer and its settings; `selection` offers
    // printing only the selected text. False when cancelled.
    virtual bool ChoosePrinter(QPrinter& printer, bool selection, QWidget* parent) = 0;
    // Whether a default printer exists for quick printing.
    virtual bool HasDefaultPrinter() = 0;
};

} // namespace zapis
