// The etalon pane draws every glyph whole: the carons and acutes of capitals
// at the start of a line, highlighted or not, and the row below a highlighted
// one, at the scale the test runs with (ctest runs it at 1 and at 1.5).

#include "panes/etalon_pane_wnd.h"
#include "platform/editor_font.h"
#include "platform/log_font.h"
#include "platform/text_codec.h"

#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QTest>

#include <memory>

namespace {

// What one character cell shows: the device rows from its first to its last
// inked row, and how many of its pixels are inked.
struct CellInk {
    int top = -1;
    int bottom = -1;
    int pixels = 0;
    int Height() const { return top < 0 ? 0 : bottom - top + 1; }
};

// The ink of cell `cell` (cells `cellWidth` device pixels wide from the left
// edge) of `image`: every pixel that differs from the same pixel of `empty`.
CellInk InkOfCell(const QImage& image, const QImage& empty, int cell, int cellWidth) {
    CellInk ink;
    const int right = std::min(image.width(), (cell + 1) * cellWidth);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = cell * cellWidth; x < right; ++x) {
            if (image.pixel(x, y) != empty.pixel(x, y)) {
                ink.top = ink.top < 0 ? y : ink.top;
                ink.bottom = y;
                ++ink.pixels;
            }
        }
    }
    return ink;
}

// `text` drawn in `font` with ample room above and below, at the scale of
// the screen, in the colours of an unselected row.
QImage Unconfined(const QString& text, const QFont& font, qreal scale, const QPalette& palette) {
    const QFontMetrics metrics(font);
    const QSize size(metrics.horizontalAdvance(text) + 8, metrics.height() * 4);
    QImage image((QSizeF(size) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(palette.color(QPalette::Base));
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(palette.color(QPalette::Text));
    painter.drawText(QPointF(0, metrics.height() * 2), text);
    return image;
}

// Row `row` of the pane's list as it is drawn now, in device pixels.
QImage RowImage(QListWidget& list, int row) {
    const QRect rect = list.visualItemRect(list.item(row));
    return list.viewport()->grab(rect).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Row `row` as drawn with no text: its background or highlight band alone.
QImage EmptyRowImage(QListWidget& list, int row) {
    const QString text = list.item(row)->text();
    list.item(row)->setText(QString());
    const QImage empty = RowImage(list, row);
    list.item(row)->setText(text);
    return empty;
}

zapis::LogFont FontOfHeight(int height, int weight) {
    zapis::LogFont font = zapis::DefaultEditorFont();
    font.height = height;
    font.weight = weight;
    return font;
}

} // namespace

class EtalonAccentsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void glyphsAreWhole_data() {
        QTest::addColumn<int>("fontHeight");
        QTest::addColumn<int>("weight");
        QTest::newRow("15 pt bold (the default)") << -20 << 700;
        QTest::newRow("15 pt regular") << -20 << 400;
        QTest::newRow("8 pt bold") << -11 << 700;
        QTest::newRow("12 pt bold") << -16 << 700;
        QTest::newRow("20 pt bold") << -27 << 700;
        QTest::newRow("26 pt regular") << -35 << 400;
    }

    // Row 0 is highlighted, row 1 lies below it, row 2 is a plain row; in
    // each, every character shows as high and with as much ink as it has
    // when drawn with room to spare.
    void glyphsAreWhole() {
        QFETCH(int, fontHeight);
        QFETCH(int, weight);
        const zapis::LogFont logFont = FontOfHeight(fontHeight, weight);
        CEtalonPaneWnd pane([logFont] { return logFont; }, nullptr);
        // "Ďž", "ŽÁ", "ŤÔgj" and "Šp,Ľy" in Windows-1250.
        pane.m_arrLines = {"\xCF\x9E\xB6", "\x8E\xC1\xB6", "\x8D\xD4gj\xB6", "\x8Ap,\xBCy\xB6"};
        pane.FillList();
        pane.resize(400, 300);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        pane.SelectLine(0);
        QApplication::processEvents();
        QListWidget& list = *pane.List();
        QVERIFY(list.item(0)->isSelected());
        QVERIFY(!list.item(1)->isSelected());

        const qreal scale = list.viewport()->devicePixelRatioF();
        const QFont font = list.font();
        const int cellWidth = qRound(QFontMetricsF(font).horizontalAdvance(QLatin1Char('M')) * scale);
        const QPalette palette = list.palette();
        // Rows 2 and 3 are seen unselected with row 1's highlight gone too.
        for (const int selected : {0, 1}) {
            pane.SelectLine(selected);
            QApplication::processEvents();
            for (int row = 0; row < list.count(); ++row) {
                const QString text = list.item(row)->text();
                const QImage drawn = RowImage(list, row);
                const QImage empty = EmptyRowImage(list, row);
                const QImage free = Unconfined(text, font, scale, palette);
                QImage freeEmpty(free.size(), free.format());
                freeEmpty.fill(free.pixel(0, 0));
                for (int cell = 0; cell < text.size() - 1; ++cell) { // the pilcrow aside
                    const CellInk shown = InkOfCell(drawn, empty, cell, cellWidth);
                    const CellInk whole = InkOfCell(free, freeEmpty, cell, cellWidth);
                    const QString where =
                        QStringLiteral("row %1 ('%2'%3), character '%4': %5 rows, %6 px "
                                       "shown; %7 rows, %8 px whole")
                            .arg(row)
                            .arg(text)
                            .arg(row == selected ? QStringLiteral(", highlighted") : QString())
                            .arg(text.at(cell))
                            .arg(shown.Height())
                            .arg(shown.pixels)
                            .arg(whole.Height())
                            .arg(whole.pixels);
                    QVERIFY2(whole.pixels > 0, qPrintable(where));
                    // Nothing inked touches the row's edges: the glyph is not cut there.
                    QVERIFY2(shown.top > 0 && shown.bottom < drawn.height() - 1, qPrintable(where));
                    QVERIFY2(std::abs(shown.Height() - whole.Height()) <= 1, qPrintable(where));
                    QVERIFY2(shown.pixels * 10 >= whole.pixels * 9, qPrintable(where));
                }
            }
        }
    }

    // A caron above a capital lies inside the capital's own row: between the
    // row's top and the capital's top there is ink of the accent.
    void theCaronOfACapitalIsAboveItInItsRow() {
        const zapis::LogFont logFont = FontOfHeight(-20, 700);
        CEtalonPaneWnd pane([logFont] { return logFont; }, nullptr);
        pane.m_arrLines = {"D\xB6", "\xCF\xB6", "\xCF\xB6"}; // "D", "Ď", "Ď"
        pane.FillList();
        pane.resize(300, 200);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        pane.SelectLine(1);
        QApplication::processEvents();
        QListWidget& list = *pane.List();
        const qreal scale = list.viewport()->devicePixelRatioF();
        const int cellWidth = qRound(QFontMetricsF(list.font()).horizontalAdvance(QLatin1Char('M')) * scale);
        const auto ink = [&](int row) {
            return InkOfCell(RowImage(list, row), EmptyRowImage(list, row), 0, cellWidth);
        };
        const CellInk plain = ink(0);
        for (const int row : {1, 2}) { // highlighted, then the row below it
            const CellInk accented = ink(row);
            QVERIFY2(accented.top > 0 && accented.top < plain.top,
                     qPrintable(QStringLiteral("row %1: accent from %2, letter from %3")
                                    .arg(row)
                                    .arg(accented.top)
                                    .arg(plain.top)));
            QCOMPARE(accented.bottom, plain.bottom);
        }
    }
};

QTEST_MAIN(EtalonAccentsTest)
#include "tst_etalon_accents.moc"
