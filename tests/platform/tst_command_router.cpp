// The command layer: handlers by id, disabled commands, and the refresh of
// every action's state after a command and before a menu shows.

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "frame/command_menu.h"
#include "platform/command_router.h"
#include "ribbon/ribbon_controls.h"

using zapis::CommandRouter;
using zapis::CommandState;

// Each slot builds its own CommandRouter, so no handler or action state is shared between slots.
class TestCommandRouter : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Action(id) makes an action on first request and returns the same pointer afterwards, with
    // the id stored in its data. It stays disabled until a handler is bound to that id.
    void anActionPerIdDisabledUntilBound() {
        CommandRouter router;
        QAction* action = router.Action(100);
        QCOMPARE(router.Action(100), action);
        QCOMPARE(action->data().toInt(), 100);
        QVERIFY(!action->isEnabled());
        router.Bind(100, [] {});
        QVERIFY(action->isEnabled());
    }

    // Triggering the action and calling Execute both reach the same handler, so ran ends at 2. The
    // handler of id 2 is untouched.
    void executeRunsTheHandlerOfItsId() {
        CommandRouter router;
        int ran = 0;
        int other = 0;
        router.Bind(1, [&] { ++ran; });
        router.Bind(2, [&] { ++other; });
        router.Action(1)->trigger();
        router.Execute(1);
        QCOMPARE(ran, 2);
        QCOMPARE(other, 0);
    }

    // The update handler says disabled, so Execute skips the handler. Executing an id that was
    // never bound is a no-op, not an error.
    void disabledOrUnboundCommandsDoNothing() {
        CommandRouter router;
        int ran = 0;
        router.Bind(
            1, [&] { ++ran; }, [](CommandState& state) { state.Enable(false); });
        router.Execute(1);
        router.Execute(2); // never bound
        QCOMPARE(ran, 0);
        QVERIFY(!router.Action(1)->isEnabled());
    }

    // An update handler alone cannot enable a command: Enable(true) takes effect only once an
    // execute handler exists.
    void updateHandlerWithoutHandlerStaysDisabled() {
        CommandRouter router;
        router.BindUpdate(5, [](CommandState& state) { state.Enable(true); });
        QVERIFY(!router.Action(5)->isEnabled());
        router.Bind(5, [] {});
        QVERIFY(router.Action(5)->isEnabled());
    }

    // Execute(1) flips flag to true. The refresh that follows any command re-runs every update
    // handler, so 2 becomes checked and 3 enabled, though neither was executed.
    void everyActionIsRefreshedAfterACommand() {
        CommandRouter router;
        bool flag = false;
        router.Bind(1, [&] { flag = !flag; });
        router.Bind(
            2, [] {}, [&](CommandState& state) { state.SetCheck(flag); });
        router.Bind(
            3, [] {}, [&](CommandState& state) { state.Enable(flag); });
        QVERIFY(!router.Action(2)->isChecked());
        QVERIFY(!router.Action(3)->isEnabled());
        router.Execute(1);
        QVERIFY(router.Action(2)->isChecked());
        QVERIFY(router.Action(3)->isEnabled());
    }

    // State that changes outside a command (an evaluation started by three
    // Enters) reaches the actions once the event loop is idle again.
    void requestedRefreshesCoalesceIntoOneWhenIdle() {
        // The first RefreshAll sets the starting state, and updates is reset so that only the
        // requested refreshes are counted.
        CommandRouter router;
        bool enabled = false;
        int updates = 0;
        router.Bind(
            1, [] {},
            [&](CommandState& state) {
                ++updates;
                state.Enable(enabled);
            });
        router.RefreshAll();
        updates = 0;
        enabled = true;
        // Two requests in a row: neither applies at once (the next check), and QTRY_VERIFY's
        // event-loop turns run them as a single refresh, hence updates is 1.
        router.RequestRefresh();
        router.RequestRefresh();
        QVERIFY(!router.Action(1)->isEnabled());
        QTRY_VERIFY(router.Action(1)->isEnabled());
        QCOMPARE(updates, 1);
    }

    // After WatchInput, a key press in any widget, here one never shown, requests a refresh that
    // the event loop later applies.
    void aKeyPressAnywhereRequestsARefresh() {
        CommandRouter router;
        bool enabled = false;
        router.Bind(
            1, [] {}, [&](CommandState& state) { state.Enable(enabled); });
        router.RefreshAll();
        router.WatchInput();
        QWidget widget;
        enabled = true;
        QTest::keyClick(&widget, Qt::Key_A);
        QTRY_VERIFY(router.Action(1)->isEnabled());
    }

    // Nothing is executed here: the menu's aboutToShow alone, emitted by hand, makes the router
    // refresh every action.
    void everyActionIsRefreshedBeforeAWatchedMenuShows() {
        CommandRouter router;
        bool flag = false;
        router.Bind(
            7, [] {}, [&](CommandState& state) { state.SetCheck(flag); });
        QMenu menu;
        router.WatchMenu(&menu);
        flag = true;
        QVERIFY(!router.Action(7)->isChecked());
        Q_EMIT menu.aboutToShow();
        QVERIFY(router.Action(7)->isChecked());
    }

    // A SetCheck in the update handler is what makes the action checkable. Qt toggles the mark on
    // trigger, but the refresh after the command sets it back to the handler's false.
    void checkMarkComesFromTheUpdateHandlerOnly() {
        CommandRouter router;
        router.Bind(
            4, [] {}, [](CommandState& state) { state.SetCheck(false); });
        QAction* action = router.Action(4);
        QVERIFY(action->isCheckable());
        action->trigger(); // a click would toggle it; the update handler says no
        QVERIFY(!action->isChecked());
    }

    // Enable alone leaves the action plain, without a check mark.
    void actionWithoutCheckMarkIsNotCheckable() {
        CommandRouter router;
        router.Bind(
            4, [] {}, [](CommandState& state) { state.Enable(true); });
        QVERIFY(!router.Action(4)->isCheckable());
    }

    // The slot reads action 2 while Executed is being emitted. Finding it checked shows that the
    // refresh ran before the signal.
    void executedIsSignalledAfterTheRefresh() {
        CommandRouter router;
        bool flag = false;
        router.Bind(1, [&] { flag = true; });
        router.Bind(
            2, [] {}, [&](CommandState& state) { state.SetCheck(flag); });
        bool checkedWhenSignalled = false;
        connect(&router, &CommandRouter::Executed, this,
                [&](int id) { checkedWhenSignalled = id == 1 && router.Action(2)->isChecked(); });
        router.Execute(1);
        QVERIFY(checkedWhenSignalled);
    }

    // Entries are given as id and text pairs. Id 0 with no text becomes a separator, and the text
    // after the tab is the shortcut shown.
    void menuEntryRunsItsCommandAndFollowsItsState() {
        CommandRouter router;
        int ran = 0;
        bool on = false;
        router.Bind(
            9,
            [&] {
                ++ran;
                on = !on;
            },
            [&](CommandState& state) { state.SetCheck(on); });
        QMenu* menu =
            zapis::MakeCommandMenu(router, {{9, "Položka\tCtrl+K"}, {0, nullptr}, {10, "Iná"}}, nullptr);
        const QList<QAction*> entries = menu->actions();
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries[0]->text(), QStringLiteral("Položka\tCtrl+K"));
        QVERIFY(entries[1]->isSeparator());
        // Entries exist even for ids with no handler, and they stay disabled.
        QVERIFY(!entries[2]->isEnabled()); // command 10 has no handler
        // Each trigger runs command 9 once and flips on. The entry's mark then follows the update
        // handler: checked after the first trigger, cleared after the second.
        entries[0]->trigger();
        QCOMPARE(ran, 1);
        QVERIFY(entries[0]->isChecked());
        entries[0]->trigger();
        QVERIFY(!entries[0]->isChecked());
        // The menu was made without a parent, so the test deletes it.
        delete menu;
    }

    // Only activated, the signal Qt sends for a user's choice, reaches the command. A change of
    // index made in code does not.
    void comboBoxSendsOnlyTheUsersChoice() {
        CommandRouter router;
        int ran = 0;
        router.Bind(11, [&] { ++ran; });
        QComboBox combo;
        combo.addItems({QStringLiteral("TXT"), QStringLiteral("PDF")});
        zapis::BindComboBox(&combo, router.Action(11));
        combo.setCurrentIndex(1); // from code
        QCOMPARE(ran, 0);
        Q_EMIT combo.activated(1); // the user's choice
        QCOMPARE(ran, 1);
    }

    // A click executes the command, and the box shows the mark that the refresh computed. A change
    // made outside a command shows only at the next RefreshAll.
    void checkBoxClickSendsTheCommandAndShowsTheUpdatedMark() {
        CommandRouter router;
        bool on = false;
        router.Bind(
            12, [&] { on = !on; }, [&](CommandState& state) { state.SetCheck(on); });
        zapis::RibbonCheckBox box(router.Action(12), QStringLiteral("Značka"), nullptr);
        QVERIFY(!box.isChecked());
        box.click();
        QVERIFY(on);
        QVERIFY(box.isChecked());
        on = false; // changed elsewhere: shown at the next refresh
        router.RefreshAll();
        QVERIFY(!box.isChecked());
    }

    // The box takes its enabled state from the action, so it becomes usable once command 13 is
    // bound.
    void checkBoxOfADisabledCommandIsDisabled() {
        CommandRouter router;
        zapis::RibbonCheckBox box(router.Action(13), QStringLiteral("Značka"), nullptr);
        QVERIFY(!box.isEnabled());
        router.Bind(13, [] {});
        QVERIFY(box.isEnabled());
    }

    // setValue from code sends nothing. A step, as from an arrow click, moves 52 to 53 and sends
    // the command once.
    void spinEditSendsOnStepNotOnValueSetInCode() {
        CommandRouter router;
        int ran = 0;
        router.Bind(14, [&] { ++ran; });
        zapis::RibbonSpinEdit edit(router.Action(14), nullptr);
        edit.setRange(40, 300);
        edit.setValue(52);
        QCOMPARE(ran, 0);
        edit.stepBy(1);
        QCOMPARE(edit.value(), 53);
        QCOMPARE(ran, 1);
    }

    // Rows for positions inside 0 to 100 and on both sides of it. For example, -5 is shown as 0
    // and 140 as 100.
    void progressBarClampsPositions_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("shown");
        QTest::newRow("inside") << 57 << 57;
        QTest::newRow("below") << -5 << 0;
        QTest::newRow("above") << 140 << 100;
    }

    void progressBarClampsPositions() {
        QFETCH(int, position);
        QFETCH(int, shown);
        zapis::RibbonProgressBar bar(nullptr);
        // Setting 50 first makes each row prove a clamp or a pass-through, rather than a bar's
        // starting value.
        bar.SetPos(50);
        bar.SetPos(position);
        QCOMPARE(bar.GetPos(), shown);
    }
};

// QTEST_MAIN provides the application object the widgets need. The moc include is required because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestCommandRouter)
#include "tst_command_router.moc"
