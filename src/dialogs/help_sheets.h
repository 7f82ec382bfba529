#pragma once
// The seven text-work help sheets: small modeless sheets that teach the
// position of the hands, moving the cursor, selecting, deleting, the
// clipboard, copying and moving, finding and replacing. The main frame owns
// one HelpSheets and calls ShowHelpSheet for its help commands (32762 and
// 32802 "Menu" the first sheet, then 32764, 32765, 32768, 32770, 32771,
// 32773). Each sheet opens on its first page at the place where "Storno"
// last closed it; the places are not kept across runs.

#include <QString>

#include <array>
#include <memory>

class QWidget;

namespace zapis {

class ModelessSheet;

class HelpSheets {
  public:
    static constexpr int kSheetCount = 7;

    // `frame` becomes the parent of the sheet windows.
    explicit HelpSheets(QWidget* frame);
    ~HelpSheets();
    HelpSheets(const HelpSheets&) = delete;
    HelpSheets& operator=(const HelpSheets&) = delete;

    // Opens sheet `index` on its first page, active, or switches an open one
    // to it.
    void ShowHelpSheet(int index);
    // The close message of sheet `index` (wParam 2 is its "Storno").
    void OnHelpSheetClosed(int index, int wParam);

    ModelessSheet& Sheet(int index) { return *sheets_.at(index); }

    // The sheet a help command opens, or -1 for any other command.
    static int SheetForCommand(int commandId);

  private:
    std::array<std::unique_ptr<ModelessSheet>, kSheetCount> sheets_;
};

} // namespace zapis
