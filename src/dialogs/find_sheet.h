#pragma once
// CFindSheet, "Najít a nahradit": the modeless sheet of finding, replacing
// and going to a line that the exercise's find commands own. Its pages keep
// nothing of their own: the texts and switches are the owner's
// (FindSheetHost), so they survive closing and reopening the sheet.
//
// The owner calls Show(page) for 57636 (page 0), 57641 (1), 33014 (2) and
// Ctrl+F/H/G, in the Editor category only; Window() is the owner of the
// "not found" box while the sheet is open.

#include "dialogs/modeless_sheet.h"

namespace zapis {

class FindSheetHost;

class CFindSheet final : public ModelessSheet {
    Q_OBJECT

  public:
    enum Page { pageFind = 0, pageReplace = 1, pageGoto = 2 };

    CFindSheet(FindSheetHost& host, QWidget* owner);

    // The owner reset the kept texts and switches (a new or opened document):
    // an open sheet shows them, so that no field shows a text that is no
    // longer kept.
    void OnSettingsReset();

  protected:
    void AddPages(QTabWidget& tabs) override;
    void OnPageActivated(int index) override;

  private:
    FindSheetHost& host_;
    QTabWidget* pages_ = nullptr; // of the open window
};

} // namespace zapis
