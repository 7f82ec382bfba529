// The etalon pane: its list refilled in the editor font, the horizontal
// extent, and the selection that follows the editor's caret line.

#include "platform/log_font.h"
#include "panes/etalon_pane_wnd.h"
#include "platform/text_codec.h"

#include <QTest>

namespace {

zapis::LogFont g_font = zapis::DefaultEditorFont();

CEtalonPaneWnd* MakePane(int lines) {
    auto* pane = new CEtalonPaneWnd([] { return g_font; }, nullptr);
    for (int line = 0; line < lines; ++line) {
        pane->m_arrLines.push_back("line " + std::to_string(line));
    }
    pane->FillList();
    return pane;
}

} // namespace

class EtalonPaneTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() { g_font = zapis::DefaultEditorFont(); }

    void fillShowsTheLinesWithTheirSpecialBytes() {
        std::unique_ptr<CEtalonPaneWnd> pane(MakePane(0));
        pane->m_arrLines = {"Prvy riadok\xB6", "   \xBB    text"};
        pane->FillList();
        QCOMPARE(pane->List()->count(), 2);
        QCOMPARE(pane->List()->item(0)->text(), QStringLiteral("Prvy riadok¶"));
        QCOMPARE(pane->List()->item(1)->text(), QStringLiteral("   »    text"));
        QVERIFY(pane->HorizontalExtent() > 0);
    }

    void emptyEtalonLeavesNoItemsAndNoExtent() {
        std::unique_ptr<CEtalonPaneWnd> pane(MakePane(4));
        pane->m_arrLines.clear();
        pane->FillList();
        QCOMPARE(pane->List()->count(), 0);
        QCOMPARE(pane->HorizontalExtent(), 0);
    }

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
        QCOMPARE(pane->List()->selectedItems().size(), selected < 0 ? 0 : 1);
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
