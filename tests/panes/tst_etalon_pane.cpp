// The etalon pane: its list refilled in the editor font, the horizontal
// extent, and the selection that follows the editor's caret line.

#include "panes/etalon_pane_wnd.h"
#include "platform/log_font.h"
#include "platform/text_codec.h"

#include <QApplication>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <cmath>

#include "platform/editor_font.h"

namespace {

// The first and last columns of `image` whose pixels differ from `other`
// (or, without `other`, from the top-left pixel); -1 when none.
std::pair<int, int> InkColumns(const QImage& image, const QImage* other = nullptr) {
    // Both stay -1 when no column has ink, which the callers check against 0.
    int first = -1;
    int last = -1;
    const QRgb background = image.pixel(0, 0);
    // Scans column by column, so the result is the leftmost and rightmost columns holding any ink.
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const bool ink =
                other ? image.pixel(x, y) != other->pixel(x, y) : image.pixel(x, y) != background;
            if (ink) {
                first = first < 0 ? x : first;
                last = x;
                // One inked pixel is enough to mark its column; the rest of that column is not
                // read.
                break;
            }
        }
    }
    return {first, last};
}

// The first row of the pane's list as drawn, unselected.
QImage FirstRow(CEtalonPaneWnd& pane) {
    // Clearing both selection and current row makes the grab show the unselected colours, so fills
    // that differ in text alone can be compared pixel for pixel.
    pane.List()->clearSelection();
    pane.List()->setCurrentRow(-1);
    const QRect row = pane.List()->visualItemRect(pane.List()->item(0));
    return pane.List()->viewport()->grab(row).toImage();
}

// The editor's characters per line as the typing view measures them: the
// formatting width in widths of "x", less one.
int EditorLineChars(const QPlainTextEdit& editor) {
    // Counts as the typing view does: the viewport less the document margin on each side, divided
    // by the width of 'x', minus one. A 700 px viewport with a 4 px margin and a 10 px 'x' gives
    // (700 - 8) / 10 - 1 = 68.
    const int formatWidth =
        editor.viewport()->width() - 2 * static_cast<int>(std::ceil(editor.document()->documentMargin()));
    return formatWidth / QFontMetrics(editor.font()).horizontalAdvance(QLatin1Char('x')) - 1;
}

// The font every pane reads through its font callback; tests change it before a fill, and init
// restores the default before each test.
zapis::LogFont g_font = zapis::DefaultEditorFont();

// A pane of `lines` etalon lines, each short enough for one pane line.
CEtalonPaneWnd* MakePane(int lines) {
    // The callback reads g_font when it is called, not when the pane is built, which lets a test
    // change the font between fills. The pane has no parent, so the caller owns it, and every test
    // holds it in a unique_ptr.
    auto* pane = new CEtalonPaneWnd([] { return g_font; }, nullptr);
    for (int line = 0; line < lines; ++line) {
        // Each line ends in byte 0xB6, which the pane shows as '¶' and which closes an etalon
        // line; a line without it continues on the next row.
        pane->m_arrLines.push_back("line " + std::to_string(line) + "\xB6");
    }
    pane->FillList();
    return pane;
}

} // namespace

class EtalonPaneTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Runs before every slot, so a font changed by one test does not carry into the next.
    void init() { g_font = zapis::DefaultEditorFont(); }

    // The bytes are shown decoded, 0xB6 as '¶' and 0xBB as '»', and runs of spaces are kept as
    // they are.
    void fillShowsTheLinesWithTheirSpecialBytes() {
        std::unique_ptr<CEtalonPaneWnd> pane(MakePane(0));
        pane->m_arrLines = {"Prvy riadok\xB6", "   \xBB    text"};
        pane->FillList();
        QCOMPARE(pane->List()->count(), 2);
        QCOMPARE(pane->List()->item(0)->text(), QStringLiteral("Prvy riadok¶"));
        QCOMPARE(pane->List()->item(1)->text(), QStringLiteral("   »    text"));
        QVERIFY(pane->HorizontalExtent() > 0);
    }

    // Refilling with no lines empties the list and resets the horizontal extent to zero instead of
    // keeping the old width.
    void emptyEtalonLeavesNoItemsAndNoExtent() {
        std::unique_ptr<CEtalonPaneWnd> pane(MakePane(4));
        pane->m_arrLines.clear();
        pane->FillList();
        QCOMPARE(pane->List()->count(), 0);
        QCOMPARE(pane->HorizontalExtent(), 0);
    }

    // The pane starts bold from the default font; after the font changes, FillList alone must take
    // the new weight, italic and height, the negative height -19 becoming a pixel size of 19.
    void eachFillTakesTheEditorFontOfThatMoment() {
        std::unique_ptr<CEtalonPaneWnd> pane(MakePane(1));
        QVERIFY(pane->List()->font().bold());
        g_font.weight = 400;
        g_font.italic = 1;
        g_font.height = -19;
        pane->FillList();
        QVERIFY(!pane->List()->font().bold());
        QVERIFY(pane->List()->font().italic());
        QCOMPARE(pane->List()->font().pixelSize(), 19);
    }

    // Columns: the current row before the call, the line passed to SelectLine, and the current row
    // expected after it. With 10 lines, 10 and 12 lie past the end and leave row 3 current; -1
    // clears both current row and selection.
    void selectLine_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("selected");
        QTest::newRow("middle line") << 0 << 5 << 5;
        QTest::newRow("two before the end") << 0 << 8 << 8;
        QTest::newRow("last line") << 0 << 9 << 9;
        QTest::newRow("past the end keeps the selection") << 3 << 12 << 3;
        QTest::newRow("one past the end keeps the selection") << 3 << 10 << 3;
        QTest::newRow("negative clears") << 3 << -1 << -1;
    }

    void selectLine() {
        QFETCH(int, before);
        QFETCH(int, line);
        QFETCH(int, selected);
        std::unique_ptr<CEtalonPaneWnd> pane(MakePane(10));
        pane->List()->setCurrentRow(before);
        pane->SelectLine(line);
        QCOMPARE(pane->List()->currentRow(), selected);
        // A valid line leaves exactly one item selected, a cleared selection none.
        QCOMPARE(pane->List()->selectedItems().size(), selected < 0 ? 0 : 1);
    }

    // An etalon line cut into several pane lines is highlighted on all of
    // them, whichever of them holds the caret; the caret's is the current one.
    void selectLineHighlightsTheWholeEtalonLine_data() {
        // Rows 0-1, 2-4, 5 and 6-7 each form one etalon line, since a row without 0xB6 continues
        // on the next; the expected list is every row of the caret's etalon line, in order.
        QTest::addColumn<int>("line");
        QTest::addColumn<QList<int>>("selected");
        QTest::newRow("first of three") << 2 << QList<int>{2, 3, 4};
        QTest::newRow("middle of three") << 3 << QList<int>{2, 3, 4};
        QTest::newRow("last of three") << 4 << QList<int>{2, 3, 4};
        QTest::newRow("first line, first of two") << 0 << QList<int>{0, 1};
        QTest::newRow("line of one") << 5 << QList<int>{5};
        QTest::newRow("last line without line end") << 7 << QList<int>{6, 7};
    }
    void selectLineHighlightsTheWholeEtalonLine() {
        QFETCH(int, line);
        QFETCH(QList<int>, selected);
        std::unique_ptr<CEtalonPaneWnd> pane(MakePane(0));
        pane->m_arrLines = {"Prvy odsek je ", "dlhy.\xB6",   "Druhy odsek je ", "este dlhsi a ",
                            "zalomeny.\xB6",  "Kratky.\xB6", "Posledny bez ",   "konca"};
        pane->FillList();
        pane->resize(300, 100);
        pane->show();
        QVERIFY(QTest::qWaitForWindowExposed(pane.get()));
        // The pane was shown first, so every row has a place on screen for the drawn check below.
        pane->SelectLine(line);
        QList<int> rows;
        for (const QModelIndex& index : pane->List()->selectionModel()->selectedIndexes()) {
            rows << index.row();
        }
        std::sort(rows.begin(), rows.end());
        QCOMPARE(rows, selected);
        QCOMPARE(pane->List()->currentRow(), line);
        // Every one of them is drawn highlighted, the others on the background.
        const QColor background = pane->List()->palette().color(QPalette::Base);
        for (int row = 0; row < pane->List()->count(); ++row) {
            const QRect rect = pane->List()->visualItemRect(pane->List()->item(row));
            // Rows outside the 100 px viewport have no drawn image to grab.
            if (rect.top() < 0 || rect.bottom() >= pane->List()->viewport()->height()) {
                continue; // scrolled out of sight
            }
            const QImage image = pane->List()->viewport()->grab(rect).toImage();
            // A pixel at the right edge, past the short text, shows the highlight band when the
            // row is selected and the background otherwise.
            const QColor edge = image.pixelColor(image.width() - 1, image.height() / 2);
            QCOMPARE(edge != background, selected.contains(row));
        }
    }

    // A pane as wide as the editor shows every one of the W + 1 characters of
    // a line: nothing elided, no margin before the text.
    void showsWholeLinesOfTheEditorsWidth_data() {
        // Editor widths and font heights; lines sets the etalon length, so the longer cases need a
        // vertical scroll bar in both widgets.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("lines");
        QTest::newRow("700 px, 15 pt, short etalon") << 700 << -20 << 3;
        QTest::newRow("700 px, 20 pt, long etalon, both scrolled") << 700 << -27 << 80;
        QTest::newRow("1000 px, 8 pt, long etalon, both scrolled") << 1000 << -11 << 200;
    }
    void showsWholeLinesOfTheEditorsWidth() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, lines);
        // g_font feeds both the editor here and the pane through MakePane, so both measure with
        // the same font.
        g_font.height = height;
        QPlainTextEdit editor;
        editor.setFont(zapis::EditorQFont(g_font));
        editor.setPlainText(QString(QLatin1Char('\n')).repeated(lines));
        editor.resize(width, 400);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // W is the editor's characters per line; each pane line here holds W + 1 characters, the
        // last one a space or 'M'.
        const int W = EditorLineChars(editor);

        std::unique_ptr<CEtalonPaneWnd> pane(MakePane(0));
        pane->resize(width, 400);
        pane->show();
        QVERIFY(QTest::qWaitForWindowExposed(pane.get()));
        // Fills every line with W copies of 'a' plus one final character and returns the first row
        // as drawn unselected.
        const auto fill = [&](char last) {
            pane->m_arrLines.assign(lines, std::string(W, 'a') + last);
            pane->FillList();
            QApplication::processEvents();
            return FirstRow(*pane);
        };
        // The two fills differ only in their last character, so the pixels that differ between
        // them belong to the 'M' alone.
        const QImage blank = fill(' ');
        const QImage withM = fill('M');
        QCOMPARE(pane->List()->textElideMode(), Qt::ElideNone);
        // The pane must scroll vertically exactly when the editor does, for the same number of
        // lines.
        QCOMPARE(pane->List()->verticalScrollBar()->isVisible(), editor.verticalScrollBar()->isVisible());

        // The text starts where it would on a bare image, at the left edge.
        QImage bare(withM.size(), QImage::Format_ARGB32);
        // The bare image paints the same text in the list's font and colour on the row's own
        // background, with no item margin, as the reference for where text begins.
        bare.fill(withM.pixel(0, 0));
        {
            QPainter painter(&bare);
            painter.setFont(pane->List()->font());
            painter.setPen(pane->List()->palette().color(QPalette::Text));
            painter.drawText(bare.rect(), Qt::AlignLeft | Qt::AlignVCenter, QString(W, QLatin1Char('a')));
        }
        // Equal first ink columns mean the list adds no indent before the text.
        QCOMPARE(InkColumns(withM).first, InkColumns(bare).first);
        // The last character is drawn whole at its place.
        const QFontMetrics metrics(pane->List()->font());
        const auto [first, last] = InkColumns(withM, &blank);
        // The 'M' must start no earlier than the end of the W letters 'a', one pixel allowed for
        // antialiasing, so it is drawn at its own place.
        QVERIFY2(first >= metrics.horizontalAdvance(QString(W, QLatin1Char('a'))) - 1,
                 qPrintable(QString::number(first)));
        QVERIFY(last >= 0);
        // W + 1 letters 'a' must fit inside the viewport, so the last character is never cut at
        // the right edge.
        QVERIFY2(
            metrics.horizontalAdvance(QString(W + 1, QLatin1Char('a'))) <= pane->List()->viewport()->width(),
            qPrintable(QStringLiteral("W %1, viewport %2").arg(W).arg(pane->List()->viewport()->width())));
    }

    // The list shows whole rows only: its visible height is a whole number of
    // rows, and every row is shown whole or not at all, at the top of the
    // etalon as after scrolling to its end.
    void showsWholeRowsOnly_data() {
        // Pane heights that are and are not a multiple of a row's height, across several font
        // sizes.
        QTest::addColumn<int>("paneHeight");
        QTest::addColumn<int>("fontHeight");
        QTest::newRow("100 px, 15 pt") << 100 << -20;
        QTest::newRow("87 px, 15 pt") << 87 << -20;
        QTest::newRow("123 px, 8 pt") << 123 << -11;
        QTest::newRow("150 px, 20 pt") << 150 << -27;
    }
    void showsWholeRowsOnly() {
        QFETCH(int, paneHeight);
        QFETCH(int, fontHeight);
        g_font.height = fontHeight;
        std::unique_ptr<CEtalonPaneWnd> pane(MakePane(40));
        pane->resize(400, paneHeight);
        pane->show();
        QVERIFY(QTest::qWaitForWindowExposed(pane.get()));
        QListWidget* list = pane->List();
        // The first row's height is taken as the height of every row.
        const int rowHeight = list->visualItemRect(list->item(0)).height();
        const int shown = list->viewport()->height();
        // The viewport must hold a whole number of rows, with no part row left at the bottom.
        QCOMPARE(shown % rowHeight, 0);
        // The viewport may lose less than one row to rounding: a 100 px pane with 22 px rows
        // passes with 88 px shown, since 88 > 78.
        QVERIFY2(shown > paneHeight - rowHeight, qPrintable(QString::number(shown)));
        // Selecting the first and then the last of the 40 lines checks the top and the fully
        // scrolled end.
        for (const int line : {0, 39}) {
            pane->SelectLine(line);
            QApplication::processEvents();
            for (int row = 0; row < list->count(); ++row) {
                const QRect rect = list->visualItemRect(list->item(row));
                // A row crossing the top or bottom edge of the viewport is neither whole nor
                // hidden, and fails.
                const bool whole = rect.top() >= 0 && rect.bottom() < shown;
                const bool hidden = rect.bottom() < 0 || rect.top() >= shown;
                QVERIFY2(whole || hidden, qPrintable(QStringLiteral("row %1 at %2..%3 of %4")
                                                         .arg(row)
                                                         .arg(rect.top())
                                                         .arg(rect.bottom())
                                                         .arg(shown)));
            }
        }
    }

    // In the right-to-left layout the lines keep their left-to-right order.
    void linesReadLeftToRightInTheRightToLeftLayout() {
        const auto draw = [](Qt::LayoutDirection direction) {
            QGuiApplication::setLayoutDirection(direction);
            std::unique_ptr<CEtalonPaneWnd> pane(MakePane(0));
            pane->m_arrLines = {"R\xE1no, 2 min.\xB6"};
            pane->FillList();
            pane->resize(400, 200);
            pane->show();
            QApplication::processEvents();
            return FirstRow(*pane);
        };
        const QImage leftToRight = draw(Qt::LeftToRight);
        const QImage rightToLeft = draw(Qt::RightToLeft);
        // The layout direction is global to the application, so it is set back before the
        // comparison and later tests run left to right.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QCOMPARE(rightToLeft, leftToRight);
    }

    void selectingFirstVisitsTheLineTwoBelow() {
        std::unique_ptr<CEtalonPaneWnd> pane(MakePane(10));
        QList<int> visited;
        connect(pane->List(), &QListWidget::currentRowChanged, pane.get(), [&](int row) { visited << row; });
        pane->SelectLine(5);
        QCOMPARE(visited, (QList<int>{7, 5}));
        visited.clear();
        pane->SelectLine(8);
        QCOMPARE(visited, (QList<int>{8}));
    }
};

QTEST_MAIN(EtalonPaneTest)
#include "tst_etalon_pane.moc"
