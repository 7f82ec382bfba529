#pragma once
// One page of a text-work help sheet: its fixed help text (an HTML page of
// the program's help, ":/help/sheets/") and "Storno" at its bottom right,
// which closes the sheet.

#include <QSize>
#include <QWidget>

namespace zapis {

class ModelessSheet;

// What tells one help page from another.
struct HelpPageKind {
    int templateId;        // the page's number in the program's resources
    const char* className; // the page's name, also its object name
    const char* caption;   // the tab's text; empty for a page without caption
    const char* file;      // its text under ":/help/sheets/"
    QSize dialogUnits;     // its size in dialog units
};

class CHelpPage final : public QWidget {
    Q_OBJECT

  public:
    CHelpPage(const HelpPageKind& kind, ModelessSheet& sheet, QWidget* parent = nullptr);
};

} // namespace zapis
