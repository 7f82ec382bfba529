// The seven text-work help sheets through the program's own window: each help
// command opens its sheet on page 0, at the place where "Storno" last closed
// it (unless its top was 0); the close box remembers nothing; a second
// "Storno" after the first has closed the sheet does nothing.

#include "support/program_frame.h"
#include "support/sheet_driver.h"

#include "dialogs/help_sheets.h"
#include "dialogs/modeless_sheet.h"
#include "platform/command_router.h"
#include "resources/command_ids.h"

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace cmd = zapis::cmd;

namespace {

// Builds the program frame and, only when Load() reports success, gives the window a fixed
// geometry and shows it, so every sheet opens over a visible parent at a known place; init then
// checks that the frame produced its view.
struct HelpFrame : zapis::testing::ProgramFrame<> {
    HelpFrame() {
        if (Load()) {
            frame->setGeometry(40, 40, 900, 600);
            frame->show();
        }
    }
};

using zapis::testing::ClickStorno;
using zapis::testing::Tabs;

} // namespace

class TestHelpSheetsInFrame : public QObject {
    Q_OBJECT

  private:
    // A fresh frame is made by init and destroyed by cleanup for every test function, so a place
    // remembered by one test never reaches the next; placesAreNotKeptAcrossRuns also replaces it
    // mid-test to stand for a new start of the program.
    std::unique_ptr<HelpFrame> f_;

    // Reaches a sheet through the frame's own help-sheet holder; valid indexes run from 0 to
    // kSheetCount - 1, the same numbers the data table's "sheet" column uses.
    zapis::ModelessSheet& Sheet(int index) { return f_->frame->TextHelpSheets().Sheet(index); }
    // Fires the command's QAction as a menu or key would, so each test goes through the frame's
    // command routing rather than calling the sheet directly.
    void Trigger(int id) { f_->frame->Commands().Action(id)->trigger(); }

  private Q_SLOTS:
    void init() {
        f_ = std::make_unique<HelpFrame>();
        QVERIFY(f_->view);
    }

    void cleanup() { f_.reset(); }

    // Seven sheets, indexes 0 to 6, with one row per help command; HelpHands and HelpMenu both
    // lead to sheet 0, so that sheet has two commands.
    void eachCommandOpensItsSheet_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("sheet");
        QTest::addColumn<QString>("caption");
        QTest::newRow("hands") << int(cmd::HelpHands) << 0 << QStringLiteral("Poloha rukou");
        QTest::newRow("menu") << int(cmd::HelpMenu) << 0 << QStringLiteral("Poloha rukou");
        QTest::newRow("cursor") << int(cmd::HelpCursor) << 1 << QStringLiteral("Posun kurzoru");
        QTest::newRow("selection") << int(cmd::HelpSelection) << 2
                                   << QStringLiteral("Označení aneb výběr textu");
        QTest::newRow("deleting") << int(cmd::HelpDeleting) << 3 << QStringLiteral("Mazání");
        QTest::newRow("clipboard") << int(cmd::HelpClipboard) << 4 << QStringLiteral("Operace se schránkou");
        QTest::newRow("copy_move") << int(cmd::HelpCopyMove) << 5
                                   << QStringLiteral("Kopírování a přesouvání");
        QTest::newRow("find_replace")
            << int(cmd::HelpFindReplace) << 6 << QStringLiteral("Hledání a nahrazování");
    }

    void eachCommandOpensItsSheet() {
        QFETCH(int, id);
        QFETCH(int, sheet);
        QFETCH(QString, caption);
        // Checked first: if the command were disabled, the open checks below would fail for a
        // reason unrelated to the sheets.
        QVERIFY(f_->frame->Commands().Action(id)->isEnabled());
        Trigger(id);
        QVERIFY(Sheet(sheet).IsOpen());
        QCOMPARE(Sheet(sheet).Window()->windowTitle(), caption);
        // The sheet's window is parented to the main frame itself, not to some inner widget.
        QCOMPARE(Sheet(sheet).Window()->parentWidget(), f_->frame.get());
        QCOMPARE(Tabs(Sheet(sheet))->currentIndex(), 0);
        // Opening one sheet must leave every other sheet closed; for the two rows that use sheet
        // 0, this covers sheets 1 to 6.
        for (int other = 0; other < zapis::HelpSheets::kSheetCount; ++other) {
            QCOMPARE(Sheet(other).IsOpen(), other == sheet);
        }
    }

    void aCommandForAnOpenSheetOnlySwitchesToPage0() {
        Trigger(cmd::HelpHands);
        QDialog* window = Sheet(0).Window();
        Tabs(Sheet(0))->setCurrentIndex(2);
        window->move(300, 200);
        // HelpMenu targets the same sheet 0 that HelpHands just opened, so this is a second
        // command reaching an already open sheet: the same window must come back on page 0, and
        // the position it was moved to must stay.
        Trigger(cmd::HelpMenu);
        QCOMPARE(Sheet(0).Window(), window);
        QCOMPARE(Tabs(Sheet(0))->currentIndex(), 0);
        QCOMPARE(window->pos(), QPoint(300, 200));
    }

    void reopensOnPage0AtTheRememberedPlace() {
        Trigger(cmd::HelpFindReplace);
        Tabs(Sheet(6))->setCurrentIndex(1);
        Sheet(6).Window()->move(320, 210);
        // Storno is the button that records the place; the pending events are run before checking,
        // so a close delivered through the event queue has finished.
        ClickStorno(Sheet(6));
        QCoreApplication::processEvents();
        QVERIFY(!Sheet(6).IsOpen());
        Trigger(cmd::HelpFindReplace);
        QCOMPARE(Tabs(Sheet(6))->currentIndex(), 0);
        // The reopened sheet sits where Storno closed it, even though it was closed on page 1 and
        // reopens on page 0.
        QCOMPARE(Sheet(6).Window()->pos(), QPoint(320, 210));
    }

    void aSheetClosedAtTheTopReopensAtTheDefaultPlace() {
        Trigger(cmd::HelpCursor);
        const QPoint defaultPlace = Sheet(1).Window()->pos();
        // The top goes to 0 while x shifts by 25, so a remembered place would show as a changed x;
        // with a top of 0 nothing is remembered.
        Sheet(1).Window()->move(defaultPlace.x() + 25, 0);
        ClickStorno(Sheet(1));
        QCoreApplication::processEvents();
        Trigger(cmd::HelpCursor);
        // Because the top was 0 when Storno closed the sheet, the default place is used again
        // rather than the x shifted by 25.
        QCOMPARE(Sheet(1).Window()->pos(), defaultPlace);
    }

    void theCloseBoxRemembersNothing() {
        Trigger(cmd::HelpDeleting);
        Sheet(3).Window()->move(280, 190);
        ClickStorno(Sheet(3));
        QCoreApplication::processEvents();
        // Reopens at the 280,190 that Storno stored, then moves away and closes with the window's
        // close box instead of Storno.
        Trigger(cmd::HelpDeleting);
        Sheet(3).Window()->move(30, 50);
        Sheet(3).Window()->close();
        QVERIFY(!Sheet(3).IsOpen());
        Trigger(cmd::HelpDeleting);
        // The close box stored nothing, so the earlier Storno place is still used, not 30,50.
        QCOMPARE(Sheet(3).Window()->pos(), QPoint(280, 190));
    }

    void twoStornoCloseOnce() {
        Trigger(cmd::HelpClipboard);
        Sheet(4).Window()->move(260, 170);
        ClickStorno(Sheet(4));
        // The second Storno comes after the first has already closed the sheet and must change
        // nothing: the remembered place stays 260,170.
        ClickStorno(Sheet(4));
        QCoreApplication::processEvents();
        QVERIFY(!Sheet(4).IsOpen());
        QCOMPARE(Sheet(4).RememberedRect().topLeft(), QPoint(260, 170));
        // Reopened and moved: a stale close must not carry the new place away.
        Trigger(cmd::HelpClipboard);
        Sheet(4).Window()->move(100, 120);
        // A close notice for sheet 4 is delivered directly while the reopened sheet is up at
        // 100,120; the sheet must stay open and keep the old remembered place.
        f_->frame->TextHelpSheets().OnHelpSheetClosed(4, 1);
        QVERIFY(Sheet(4).IsOpen());
        QCOMPARE(Sheet(4).RememberedRect().topLeft(), QPoint(260, 170));
    }

    void placesAreNotKeptAcrossRuns() {
        Trigger(cmd::HelpCopyMove);
        Sheet(5).Window()->move(330, 230);
        ClickStorno(Sheet(5));
        QCoreApplication::processEvents();
        // Destroys the whole frame, including the holder of the remembered places, before a new
        // frame is built.
        f_.reset();
        f_ = std::make_unique<HelpFrame>(); // the program started again
        // A new frame starts with a null remembered rect, so the 330,230 stored by Storno is not
        // restored.
        QVERIFY(Sheet(5).RememberedRect().isNull());
    }
};

QTEST_MAIN(TestHelpSheetsInFrame)
#include "tst_help_sheets_in_frame.moc"
