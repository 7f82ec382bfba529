/*
 * Lays out and prints plain text. PrintedLines splits the text at line breaks and wraps each line
 * to a width by binary-searched fitting. LinesPerPage divides the page height by the line spacing.
 * PrintTextPages then draws the lines row by row, starting a new page every perPage lines.
 */
#include "frame/editor_text_printer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace zapis {
namespace {

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextExpandTabs;

QSizeF PageArea(QPrinter& printer) {
    return printer.pageRect(QPrinter::DevicePixel).size();
}

// The length of the longest start of `line` that fits into `width`; at least
// one character, so that every line makes progress.
qsizetype FittingLength(const QString& line, const QFontMetricsF& metrics, double width) {
    // Binary search: a prefix of length low always fits, or low is 1, and rounding middle up ends
    // the loop. With 10 characters of which 6 fit, it tries 6, 8 and 7 and returns 6.
    qsizetype low = 1;
    qsizetype high = line.size();
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (metrics.horizontalAdvance(line.left(middle)) <= width) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

void AppendWrapped(QString line, const QFontMetricsF& metrics, double width, QStringList& lines) {
    while (metrics.horizontalAdvance(line) > width && line.size() > 1) {
        qsizetype cut = FittingLength(line, metrics, width);
        // Breaks after the last blank before the cut; with "ab cd" and 4 fitting characters the
        // pieces are "ab " and "cd". A blank at index 0 is not used.
        const qsizetype blank = line.lastIndexOf(QLatin1Char(' '), cut - 1);
        if (blank > 0) {
            cut = blank + 1;
        }
        lines.append(line.left(cut));
        line.remove(0, cut);
    }
    lines.append(line);
}

} // namespace

QFont PrinterFont(const QFont& screenFont, int screenDpi) {
    QFont font(screenFont);
    if (screenFont.pixelSize() > 0) {
        // 16 px at 96 dpi gives 12 pt; max guards a zero dpi, and a font sized in points is
        // returned unchanged.
        font.setPointSizeF(screenFont.pixelSize() * 72.0 / std::max(screenDpi, 1));
    }
    return font;
}

QStringList PrintedLines(const QString& text, const QFont& font, QPaintDevice& device, double width) {
    const QFontMetricsF metrics(font, &device);
    QStringList lines;
    QString plain = text;
    plain.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    // Removing carriage returns makes a CRLF pair one break; empty text still yields one empty
    // line.
    plain.remove(QLatin1Char('\r'));
    for (const QString& line : plain.split(QLatin1Char('\n'))) {
        AppendWrapped(line, metrics, width, lines);
    }
    return lines;
}

int LinesPerPage(const QFont& font, QPrinter& printer) {
    const QFontMetricsF metrics(font, &printer);
    return std::max(1, static_cast<int>(std::floor(PageArea(printer).height() / metrics.lineSpacing())));
}

int PrintTextPages(const QString& text, const QFont& font, QPrinter& printer) {
    const QSizeF area = PageArea(printer);
    const QStringList lines = PrintedLines(text, font, printer, area.width());
    const int perPage = LinesPerPage(font, printer);
    QPainter painter;
    if (!painter.begin(&printer)) {
        return 0;
    }
    painter.setFont(font);
    const double lineHeight = QFontMetricsF(font, &printer).lineSpacing();
    int pages = 1;
    for (qsizetype at = 0; at < lines.size(); ++at) {
        const int row = static_cast<int>(at % perPage);
        if (row == 0 && at > 0) {
            printer.newPage();
            ++pages;
        }
        painter.drawText(QRectF(0, row * lineHeight, area.width(), lineHeight), kTextFlags, lines[at]);
    }
    painter.end();
    return pages;
}

} // namespace zapis
