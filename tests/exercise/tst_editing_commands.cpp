// The save commands of the editor's document as the exercise binds them:
// saving the text is enabled in the Editor category only, saving the archive
// only with a result shown.

#include "exercise/archive_commands.h"
#include "exercise/editing_commands.h"
#include "exercise/exercise_commands.h"
#include "platform/command_router.h"
#include "resources/command_ids.h"
#include "support/session_test_access.h"
#include "view/typing_test_support.h"

#include "evaluation/clock.h"

#include <QAction>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using zapis::testing::ViewWithSeams;

// Each row of saveEnableRules_data builds its own router, binds only the editing and archive
// commands to it, sets the category and the result flag, refreshes, and then reads three enable
// states.
class EditingCommandsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // In test mode QStandardPaths resolves to test-specific locations, so anything the fixture
    // writes through it stays out of the user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        // Every test function gets a new fixture, so a category or result flag set in one row
        // never carries into the next.
        fixture_ = std::make_unique<ViewWithSeams>();
        // The fixture's services use the member clock. That clock is declared before fixture_, so
        // it is destroyed after it and is also still alive when cleanup resets the fixture.
        fixture_->services.Use(clock_);
    }
    void cleanup() { fixture_.reset(); }

    void saveEnableRules_data() {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("resultShown");
        QTest::addColumn<bool>("saveEnabled");
        QTest::addColumn<bool>("archiveEnabled");
        // Category 1 is the Editor, 0 the Etalón and 2 the Výsledok, as the row names show. Save
        // follows only the category and the archive only resultShown: "Editor with a result"
        // enables all three actions.
        QTest::newRow("Editor") << 1 << 0 << true << false;
        QTest::newRow("Etalón") << 0 << 0 << false << false;
        QTest::newRow("Výsledok with a result") << 2 << 1 << false << true;
        QTest::newRow("Editor with a result") << 1 << 1 << true << true;
    }
    void saveEnableRules() {
        QFETCH(int, category);
        QFETCH(int, resultShown);
        QFETCH(bool, saveEnabled);
        QFETCH(bool, archiveEnabled);
        auto& f = *fixture_;
        // A router local to the test holds nothing but the two bound command sets.
        zapis::CommandRouter router;
        f.exercise.Editing().Bind(router);
        f.exercise.Archive().Bind(router);
        f.host.category = category;
        zapis::testing::SetResultShown(f.session, resultShown);
        // The enable states are read only after this refresh, which runs after both the category
        // and the result flag are set.
        router.RefreshAll();
        QCOMPARE(router.Action(zapis::cmd::Save)->isEnabled(), saveEnabled);
        // Save As follows the same rule as Save, so it is checked against the same column.
        QCOMPARE(router.Action(zapis::cmd::SaveAs)->isEnabled(), saveEnabled);
        QCOMPARE(router.Action(zapis::cmd::SaveArchive)->isEnabled(), archiveEnabled);
    }

  private:
    zapis::FakeClock clock_;
    std::unique_ptr<ViewWithSeams> fixture_;
};

QTEST_MAIN(EditingCommandsTest)
#include "tst_editing_commands.moc"
