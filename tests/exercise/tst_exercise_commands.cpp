// The exercise's command groups as the program makes them next to a new
// editor: the student's settings they hold start at the defaults of no
// profile, and the editor wraps at its width in its bold font.

#include "exercise/exercise_commands.h"
#include "exercise/profile_commands.h"
#include "platform/editor_font.h"
#include "view/typing_test_support.h"

#include "evaluation/clock.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using zapis::testing::ViewWithSeams;

class ExerciseCommandsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Test mode keeps QStandardPaths away from the user's real locations, and the machine settings
    // file is pointed into the temporary folder before any fixture is made.
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(settingsDir_.isValid());
        qputenv("ZAPIS_MACHINE_SETTINGS", settingsDir_.filePath(QStringLiteral("machine.ini")).toUtf8());
    }
    // Each test gets a new fixture, and its services read the one FakeClock.
    void init() {
        fixture_ = std::make_unique<ViewWithSeams>();
        fixture_->services.Use(clock_);
    }
    void cleanup() { fixture_.reset(); }

    // The directory start-up is the application's (tests/app/tst_zapis_editor_app.cpp).
    void creationSetsDefaults() {
        // A second session, view and exercise are built on the fixture's services, so the values
        // checked are those of fresh construction.
        zapis::testing::FakeTypingViewHost host;
        zapis::ExerciseSession session{fixture_->services};
        CZapisEditorView view(fixture_->services, session, &host);
        zapis::ExerciseCommands exercise{zapis::ExerciseContext{fixture_->services, session, view, host}};
        // The student defaults are applied explicitly before any setting is read.
        exercise.Profiles().SetStudentDefaults();
        QVERIFY(fixture_->messages.shown.empty());
        QCOMPARE(view.lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(exercise.Settings().profileHead, 32);
        QCOMPARE(exercise.Settings().evaluationOn, true);
        QCOMPARE(exercise.Settings().showUntyped, false);
        QCOMPARE(exercise.Settings().evalType, etCharacter);
        QCOMPARE(exercise.Settings().maxLineChars, 52);
        QCOMPARE(exercise.Settings().leftMargin, 2);
        QCOMPARE(exercise.Settings().rightMargin, 0);
        QCOMPARE(exercise.Settings().studentName, QStringLiteral("ZapisEditor"));
        QCOMPARE(exercise.Settings().look, 32986);
        QCOMPARE(exercise.Settings().showHeader, false);
        QCOMPARE(exercise.Settings().etalonSync, true);
        QCOMPARE(exercise.Settings().signature, true);
        // Weight 700 is bold on the log font scale, which the bold() check below confirms on the
        // widget.
        const zapis::LogFont made = zapis::DefaultEditorFont(); // the font the editor is made with
        QCOMPARE(made.faceName, std::string("Courier New"));
        QCOMPARE(made.height, 20);
        QCOMPARE(made.weight, 700);
        QCOMPARE(int(made.charSet), 238);
        QCOMPARE(view.font(), zapis::EditorQFont(made));
        QVERIFY(view.font().bold());
        // The grade scale of a new session ends at grade 6.
        QCOMPARE(session.Result().gradeThresholds.lastGrade, 6);
    }

  private:
    // Members are destroyed in reverse order, so the fixture goes before the clock its services
    // use, and the settings folder goes last.
    QTemporaryDir settingsDir_;
    zapis::FakeClock clock_;
    std::unique_ptr<ViewWithSeams> fixture_;
};

// QTEST_MAIN supplies main() to run the slots; the moc include is needed because the Q_OBJECT
// class is declared in a .cpp file.
QTEST_MAIN(ExerciseCommandsTest)
#include "tst_exercise_commands.moc"
