#pragma once
// Prints the editor's text the way an edit view prints: line after line in
// the editor font at its size, as many lines on a page as fit between the
// page layout's margins, a line wider than the page broken after its last
// blank that fits (or, without one, after the last character that fits).

#include <QFont>
#include <QString>
#include <QStringList>

class QPaintDevice;
class QPrinter;

namespace zapis {

// `screenFont` at the same size on paper: a size in screen pixels becomes
// the point size it has at `screenDpi`.
QFont PrinterFont(const QFont& screenFont, int screenDpi);

// The printed lines of `text` in `font` on `device`, `width` device pixels wide.
QStringList PrintedLines(const QString& text, const QFont& font, QPaintDevice& device, double width);

// How many lines of `font` fit on one page of `printer`.
int LinesPerPage(const QFont& font, QPrinter& printer);

// Prints `text` on `printer` in `font` (already the printer font) and returns
// the number of pages printed; 0 when the printer could not be started.
int PrintTextPages(const QString& text, const QFont& font, QPrinter& printer);

} // namespace zapis
