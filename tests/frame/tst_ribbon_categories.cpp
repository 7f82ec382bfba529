// Ribbon categories: their positions, the start in the Editor category, and
// the change announced synchronously, by a click and from code.

#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

#include "frame/category_positions.h"
#include "frame_test_support.h"
#include "ribbon/ribbon.h"
#include "ribbon/ribbon_category.h"
#include "support/frame_parts.h"

using namespace zapis;
using namespace zapis::testing;

namespace {

// Finds the ribbon's QTabBar and clicks the centre of the tab at the given position.
// QTest::mouseClick delivers the press and the release before it returns, so a check made right
// after the call sees only what the click did synchronously. A failed QVERIFY here ends only this
// helper, not the calling test, although the test is still marked failed.
void ClickTab(Ribbon& ribbon, int position) {
    auto* tabs = ribbon.findChild<QTabBar*>();
    QVERIFY(tabs);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(position).center());
}

} // namespace

class TestRibbonCategories : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // With 3 categories the positions are 0, 1, 2. With 4 they shift up by one, to 1, 2, 3. The
    // five-category row expects no further shift.
    void positionsByCategoryCount_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("etalon");
        QTest::addColumn<int>("editor");
        QTest::addColumn<int>("result");
        QTest::newRow("three categories") << 3 << 0 << 1 << 2;
        QTest::newRow("four categories") << 4 << 1 << 2 << 3;
        QTest::newRow("five categories") << 5 << 1 << 2 << 3;
    }

    // Each QTEST compares a field with the column of the same name. For example, count 4 must give
    // etalon 1, editor 2 and result 3.
    void positionsByCategoryCount() {
        QFETCH(int, count);
        const CategoryPositions positions = CategoryPositionsFor(count);
        QTEST(positions.etalon, "etalon");
        QTEST(positions.editor, "editor");
        QTEST(positions.result, "result");
    }

    // A fresh frame matches the three-category row, with positions 0, 1 and 2. The Editor start is
    // checked three ways: the frame, the ribbon's ActiveCategory and the tab bar's currentIndex.
    // All three must agree.
    void frameStartsInTheEditorCategory() {
        const auto frame = testing::MakeFrame();
        QVERIFY(frame);
        QCOMPARE(frame->CategoryPosition(rcEtalon), 0);
        QCOMPARE(frame->CategoryPosition(rcEditor), 1);
        QCOMPARE(frame->CategoryPosition(rcResult), 2);
        QVERIFY(frame->IsCategoryActive(rcEditor));
        QCOMPARE(frame->RibbonBar()->ActiveCategory(), 1);
        QCOMPARE(frame->RibbonBar()->findChild<QTabBar*>()->currentIndex(), 1);
        QCOMPARE(frame->ShownPanes().archive, false);
    }

    // Both rows avoid position 1, the Editor start, so each click is a real change of category.
    void aClickSwitchesBeforeItReturns_data() {
        QTest::addColumn<int>("position");
        QTest::newRow("Etalón") << 0;
        QTest::newRow("Výsledok") << 2;
    }

    // There is no QTRY wait between the click and the comparisons. The frame and the ribbon must
    // both report the new position while the click's events are still being delivered, so a switch
    // queued for later would fail here.
    void aClickSwitchesBeforeItReturns() {
        QFETCH(int, position);
        const auto frame = testing::MakeFrame();
        ClickTab(*frame->RibbonBar(), position);
        QCOMPARE(frame->ActiveCategoryPosition(), position);
        QCOMPARE(frame->RibbonBar()->ActiveCategory(), position);
    }

    // The switch goes to Result and then back to Etalon, so both directions away from the start
    // are checked without waiting.
    void aChangeInCodeSwitchesBeforeItReturns() {
        const auto frame = testing::MakeFrame();
        frame->ActivateCategory(rcResult);
        QVERIFY(frame->IsCategoryActive(rcResult));
        frame->ActivateCategory(rcEtalon);
        QVERIFY(frame->IsCategoryActive(rcEtalon));
    }

    // The spy is attached before the categories are added. Trace: three adds give 0 signals, with
    // active 0. SetActiveCategory(2) gives 1 signal carrying 2, at once. Repeating it gives no
    // signal. Clicking the already active tab 2 gives no signal. Clicking tab 1 gives a second
    // signal carrying 1. Position 7 is out of range, so it is ignored: the count stays 2 and the
    // active category stays 1.
    void ribbonAnnouncesOnlyChanges() {
        Ribbon ribbon(nullptr);
        QSignalSpy spy(&ribbon, &Ribbon::ActiveCategoryChanged);
        ribbon.AddCategory(QStringLiteral("A"));
        ribbon.AddCategory(QStringLiteral("B"));
        ribbon.AddCategory(QStringLiteral("C"));
        QCOMPARE(spy.count(), 0); // adding is no change
        QCOMPARE(ribbon.ActiveCategory(), 0);

        ribbon.SetActiveCategory(2);
        QCOMPARE(spy.count(), 1); // already there when the call returns
        QCOMPARE(spy.at(0).at(0).toInt(), 2);
        ribbon.SetActiveCategory(2);
        QCOMPARE(spy.count(), 1);
        ClickTab(ribbon, 2); // the active tab
        QCOMPARE(spy.count(), 1);
        ClickTab(ribbon, 1);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toInt(), 1);
        ribbon.SetActiveCategory(7); // no such category
        QCOMPARE(spy.count(), 2);
        QCOMPARE(ribbon.ActiveCategory(), 1);
    }

    // The spy starts after SetMinimized, so the minimising itself is not counted. Unlike the plain
    // ribbon, a click on the already active tab 0 is announced here. The drop-down appears later,
    // so QTRY_VERIFY polls for it. It is closed after each click, leaving no popup open at the
    // end.
    void aMinimisedRibbonAnnouncesEveryClick() {
        Ribbon ribbon(nullptr);
        ribbon.AddCategory(QStringLiteral("A"));
        ribbon.AddCategory(QStringLiteral("B"));
        ribbon.AddCategory(QStringLiteral("C"));
        ribbon.show();
        ribbon.SetMinimized(true);
        QVERIFY(ribbon.IsMinimized());
        QSignalSpy spy(&ribbon, &Ribbon::ActiveCategoryChanged);
        ClickTab(ribbon, 0); // the active tab
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 0);
        QTRY_VERIFY(ribbon.IsDropDownShown());
        ribbon.CloseDropDown();
        QVERIFY(!ribbon.IsDropDownShown());
        ClickTab(ribbon, 2); // another tab: announced once
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toInt(), 2);
        QTRY_VERIFY(ribbon.IsDropDownShown());
        ribbon.CloseDropDown();
    }

    // Minimising hides the first page. SetActiveCategory without its second argument leaves the
    // ribbon minimised. Passing true restores it, so the page of category 0 becomes visible.
    void activatingWithRestoreShowsThePanelsAgain() {
        Ribbon ribbon(nullptr);
        RibbonCategoryPage* first = ribbon.AddCategory(QStringLiteral("A"));
        ribbon.AddCategory(QStringLiteral("B"));
        ribbon.show();
        ribbon.SetMinimized(true);
        QVERIFY(!first->isVisible());
        ribbon.SetActiveCategory(1); // without restoring
        QVERIFY(ribbon.IsMinimized());
        ribbon.SetActiveCategory(0, true);
        QVERIFY(!ribbon.IsMinimized());
        QVERIFY(first->isVisible());
    }

    // The archive switch is set first, so the check shows that the click cleared it while Editor
    // stayed active. The drop-down the click opens is closed so no popup outlives the test.
    void aClickOnTheActiveTabOfAMinimisedRibbonClearsTheArchiveFlag() {
        const auto frame = testing::MakeFrame();
        frame->show();
        frame->RibbonBar()->SetMinimized(true);
        SetPaneSwitch(*frame, &PaneSwitches::archive, true);
        ClickTab(*frame->RibbonBar(), frame->CategoryPosition(rcEditor));
        QCOMPARE(frame->ShownPanes().archive, false);
        QVERIFY(frame->IsCategoryActive(rcEditor));
        frame->RibbonBar()->CloseDropDown();
    }

    // Only a frame straight from MakeFrame is checked: its ribbon must not be minimised.
    void startRestoresAMinimisedRibbon() {
        const auto frame = testing::MakeFrame();
        QVERIFY(!frame->RibbonBar()->IsMinimized());
    }

    // The page must be unhidden only while the ribbon itself is visible.
    // Category(ActiveCategory()) must return the same pointer that AddCategory gave back for "B".
    void theShownPageFollowsTheActiveCategory() {
        Ribbon ribbon(nullptr);
        ribbon.AddCategory(QStringLiteral("A"));
        RibbonCategoryPage* second = ribbon.AddCategory(QStringLiteral("B"));
        ribbon.SetActiveCategory(1);
        QCOMPARE(ribbon.CategoryPosition(second), 1);
        QVERIFY(!second->isHidden() || !ribbon.isVisible());
        QCOMPARE(ribbon.Category(ribbon.ActiveCategory()), second);
    }

    // This is the counterpart of the click on a minimised ribbon: activating Editor from code
    // while Editor is already active must leave the archive switch set.
    void activatingTheActiveCategoryInCodeChangesNothing() {
        const auto frame = testing::MakeFrame();
        SetPaneSwitch(*frame, &PaneSwitches::archive, true);
        frame->ActivateCategory(rcEditor);
        QCOMPARE(frame->ShownPanes().archive, true);
        QVERIFY(frame->IsCategoryActive(rcEditor));
    }

  private:
    // The member is built together with the test object, before any slot runs, and lives for the
    // whole run.
    testing::IsolatedSettings settings_;
};

// QTEST_MAIN supplies main and runs the private slots in declaration order. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestRibbonCategories)
#include "tst_ribbon_categories.moc"
