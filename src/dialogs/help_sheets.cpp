/*
 * Holds the fixed table of seven help sheets and their pages, and builds one HelpSheet per entry
 * when HelpSheets is made; a sheet's window is created only when it is shown. Help commands map to
 * indices into the table, and close messages are passed on to the sheet by that index. The order
 * of pages in the table is the tab order, and every sheet opens on its first tab.
 */
#include "dialogs/help_sheets.h"

#include "dialogs/help_sheet_page.h"
#include "dialogs/modeless_sheet.h"
#include "resources/command_ids.h"

#include <QDialog>
#include <QTabWidget>

#include <vector>

namespace zapis {

namespace {

// One sheet: its caption and its pages in tab order.
struct HelpSheetKind {
    const char* caption;
    std::vector<HelpPageKind> pages;
};

const std::array<HelpSheetKind, HelpSheets::kSheetCount>& SheetKinds() {
    // A function-local static built once; each HelpSheet keeps a reference into it, so its static
    // lifetime is what keeps kind_ valid.
    static const std::array<HelpSheetKind, HelpSheets::kSheetCount> kinds = {{
        {"Poloha rukou",
         {{241, "CPageTxtLeftHand", "Levá ruka", "left_hand.html", {388, 95}},
          {243, "CPageTxtRightHand", "Pravá ruka", "right_hand.html", {388, 95}},
          {242, "CPageTxtRightHandMouse", "Pravá ruka (myš)", "right_hand_mouse.html", {388, 95}}}},
        {"Posun kurzoru",
         {{245, "CPageTxtMoveCursor", "Klávesnica", "move_cursor.html", {400, 74}},
          {244, "CPageTxtMoveCursorMouse", " Myš", "move_cursor_mouse.html", {400, 74}}}},
        {"Označení aneb výběr textu",
         {{247, "CPageTxtChoice", "Klávesnica", "choice.html", {380, 95}},
          {246, "CPageTxtChoiceMouse", " Myš", "choice_mouse.html", {380, 95}}}},
        {"Mazání", {{257, "CPageTxtDelete", "", "delete.html", {345, 95}}}},
        {"Operace se schránkou",
         {{260, "CPageTxtBoard", "Klávesnica", "board.html", {313, 95}},
          {258, "CPageTxtBoardMouse", " Myš", "board_mouse.html", {314, 95}}}},
        {"Kopírování a přesouvání",
         {{261, "CPageTxtCopy", "Kopírovanie", "copy.html", {244, 95}},
          {263, "CPageTxtMove", "Presúvanie", "move.html", {243, 95}}}},
        {"Hledání a nahrazování",
         {{265, "CPageTxtFind", "Hľadanie", "find.html", {385, 95}},
          {267, "CPageTxtReplace", "Nahradzovanie", "replace.html", {385, 95}}}},
    }};
    return kinds;
}

class HelpSheet final : public ModelessSheet {
  public:
    HelpSheet(const HelpSheetKind& kind, QWidget* frame)
        : ModelessSheet(QString::fromUtf8(kind.caption), frame), kind_(kind) {}

  protected:
    void AddPages(QTabWidget& tabs) override {
        for (const HelpPageKind& page : kind_.pages) {
            tabs.addTab(new CHelpPage(page, *this), QString::fromUtf8(page.caption));
        }
    }

  private:
    const HelpSheetKind& kind_;
};

} // namespace

HelpSheets::HelpSheets(QWidget* frame) {
    for (int index = 0; index < kSheetCount; ++index) {
        // Only the sheet objects are made here; no window exists until ShowHelpSheet.
        sheets_[index] = std::make_unique<HelpSheet>(SheetKinds()[index], frame);
    }
}

HelpSheets::~HelpSheets() = default;

void HelpSheets::ShowHelpSheet(int index) {
    // Out-of-range indices, such as -1 from SheetForCommand, are ignored.
    if (index < 0 || index >= kSheetCount) {
        return;
    }
    ModelessSheet& sheet = *sheets_[index];
    // Read before Show, which creates the window of a closed sheet.
    const bool opening = !sheet.IsOpen();
    // An open sheet is switched back to its first page.
    sheet.Show(0);
    // A new sheet takes the keys, Esc closing it, however it was chosen: shown
    // as a drop-down menu closes, it would be left behind the main window.
    if (opening && sheet.Window()) {
        sheet.Window()->raise();
        sheet.Window()->activateWindow();
    }
}

void HelpSheets::OnHelpSheetClosed(int index, int wParam) {
    if (index >= 0 && index < kSheetCount) {
        // The sheet acts only on kSheetCloseCommand, and only while its window is open.
        sheets_[index]->OnClosed(wParam);
    }
}

int HelpSheets::SheetForCommand(int commandId) {
    // The indices follow the order of SheetKinds; HelpHands and HelpMenu both open the hands sheet
    // at 0.
    switch (commandId) {
    case cmd::HelpHands:
    case cmd::HelpMenu:
        return 0;
    case cmd::HelpCursor:
        return 1;
    case cmd::HelpSelection:
        return 2;
    case cmd::HelpDeleting:
        return 3;
    case cmd::HelpClipboard:
        return 4;
    case cmd::HelpCopyMove:
        return 5;
    case cmd::HelpFindReplace:
        return 6;
    default:
        return -1;
    }
}

} // namespace zapis
