// Timed writing: "Písanie v trvaní" (32801), "Zobraziť postup" (32819) and the
// time choice (32821); the progress bar at the boundary seconds of every
// limit, and the time-out that evaluates the typed text.

#include "platform/command_router.h"
#include "resources/command_ids.h"
#include "ribbon/ribbon_controls.h"
#include "support/frame_parts.h"
#include "view/exercise_support.h"
#include "view/typing_test_support.h"

#include <QAction>
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

using namespace zapis;
using namespace zapis::testing;

// Drives timed writing end to end through the frame. Each slot gets a fresh Exercise from init,
// and commands go through the frame's router. Time comes from the exercise's fake clock, and
// dialogs answer from a queue of button names, so no slot waits on real time or a user.
class TestTimedWriting : public QObject {
    Q_OBJECT

  private:
    // Rebuilt by init before each slot and dropped by cleanup, so no session, bar or time choice
    // state carries over between slots.
    std::unique_ptr<Exercise> ex_;

    void Execute(int id) { ex_->frame->Commands().Execute(id); }

    // Timed writing on with the limit of `minutes`, an etalon loaded and the
    // first key typed: the timer runs from now.
    void StartTimedExercise(int minutes) {
        // Queues the path of a freshly written etalon, so the file dialog that OpenEtalon opens
        // answers with it.
        ex_->fileDialogs.paths.push_back(ex_->Write(QStringLiteral("lekcia.txt"), "mama ma emu"));
        Execute(cmd::OpenEtalon);
        // Index 0 stands for one minute, so the limit of `minutes` sits at index minutes - 1; the
        // check on timeLimitMs below confirms that mapping.
        TimeCombo(*ex_->frame)->setCurrentIndex(minutes - 1);
        Execute(cmd::TimedWriting);
        // The timer starts on the first typed key, not on the command, so both must come before
        // the checks.
        TypeText(ex_->view, QStringLiteral("mama"));
        QVERIFY(ex_->session.TimedWriting().timerRunning);
        QCOMPARE(ex_->session.TimedWriting().timeLimitMs, minutes * 60'000);
    }

    // The clock at `seconds` whole seconds after the timer started, then a tick.
    void TickAt(int seconds) {
        // The clock is set relative to startMs rather than advanced, so elapsedMs comes out as
        // exactly `seconds` whole seconds.
        ex_->clock.SetSteadyMs(ex_->session.TimedWriting().startMs + seconds * 1000);
        ex_->Tick();
    }

  private Q_SLOTS:
    void init() {
        ex_ = std::make_unique<Exercise>();
        QVERIFY(ex_->loaded);
        QVERIFY(ex_->view);
    }

    void cleanup() { ex_.reset(); }

    void theCommandsAreOffered() {
        ex_->frame->Commands().RefreshAll();
        for (const int id : {cmd::TimedWriting, cmd::ShowProgress, cmd::TimeInterval}) {
            QVERIFY2(ex_->frame->Commands().Action(id)->isEnabled(), qPrintable(QString::number(id)));
        }
        QVERIFY(TimeCombo(*ex_->frame)->isEnabled());
        QCOMPARE(TimeCombo(*ex_->frame)->currentIndex(), 1); // "2 min"
        // Choosing a time on its own starts no timer.
        Execute(cmd::TimeInterval);
        QVERIFY(!ex_->session.TimedWriting().timerRunning);
    }

    void timedWritingSwitchesTheBarsMode() {
        QAction* timed = ex_->frame->Commands().Action(cmd::TimedWriting);
        QVERIFY(ProgressBar(*ex_->frame)->IsInfiniteMode());
        Execute(cmd::TimedWriting);
        QCOMPARE(int(ex_->session.TimedWriting().timedWriting), 1);
        QVERIFY(!ProgressBar(*ex_->frame)->IsInfiniteMode());
        QVERIFY(timed->isChecked());
        QVERIFY(!ex_->session.TimedWriting().timerRunning); // nothing typed yet
        Execute(cmd::TimedWriting);
        QCOMPARE(int(ex_->session.TimedWriting().timedWriting), 0);
        QVERIFY(ProgressBar(*ex_->frame)->IsInfiniteMode());
        QVERIFY(!timed->isChecked());
    }

    void showProgressToggles() {
        QAction* show = ex_->frame->Commands().Action(cmd::ShowProgress);
        ex_->frame->Commands().RefreshAll();
        QVERIFY(show->isChecked());
        Execute(cmd::ShowProgress);
        QCOMPARE(int(ex_->session.TimedWriting().showProgress), 0);
        QVERIFY(!show->isChecked());
        Execute(cmd::ShowProgress);
        QCOMPARE(int(ex_->session.TimedWriting().showProgress), 1);
        QVERIFY(show->isChecked());
    }

    // The expected position is the elapsed share of the limit in whole percent, rounded down: 2 s
    // of 60 s is 3.33 % and shows 3, while 59 s shows 98.
    void progressAtTheBoundarySeconds_data() {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("position");
        QTest::newRow("1 min, 1 s") << 1 << 1 << 1;
        QTest::newRow("1 min, 2 s") << 1 << 2 << 3;
        QTest::newRow("1 min, 3 s") << 1 << 3 << 5;
        QTest::newRow("1 min, 30 s") << 1 << 30 << 50;
        QTest::newRow("1 min, 59 s") << 1 << 59 << 98;
        for (int minutes = 2; minutes <= 10; ++minutes) {
            const int limit = minutes * 60;
            // From 2 minutes on, the first second is under 1 % (1 of 120 s is 0.83 %), so the bar
            // still shows 0.
            QTest::addRow("%d min, 1 s", minutes) << minutes << 1 << 0;
            // (limit + 99) / 100 is the first whole second that reaches 1 %. For 120 s it is 219 /
            // 100 = 2, and 2 of 120 s is 1.67 %.
            QTest::addRow("%d min, first percent", minutes) << minutes << (limit + 99) / 100 << 1;
            QTest::addRow("%d min, half", minutes) << minutes << limit / 2 << 50;
            // The last second before the limit shows 99, never 100: 119 of 120 s is 99.17 %.
            QTest::addRow("%d min, last second", minutes) << minutes << limit - 1 << 99;
        }
        // Exact in single precision, just below in double precision.
        QTest::newRow("5 min, 87 s") << 5 << 87 << 29;
        // 171 of 300 s, 174 of 600 and 348 of 600 also give whole percents (57, 29, 58). A
        // rounding that lands just below them would show one less.
        QTest::newRow("5 min, 171 s") << 5 << 171 << 57;
        QTest::newRow("10 min, 174 s") << 10 << 174 << 29;
        QTest::newRow("10 min, 348 s") << 10 << 348 << 58;
    }

    void progressAtTheBoundarySeconds() {
        QFETCH(int, minutes);
        QFETCH(int, seconds);
        QFETCH(int, position);
        StartTimedExercise(minutes);
        TickAt(seconds);
        QCOMPARE(ex_->session.TimedWriting().elapsedMs, seconds * 1000);
        QCOMPARE(ProgressBar(*ex_->frame)->GetPos(), position);
        // Before the limit a tick only updates the elapsed time and the bar: the timer keeps
        // running and no dialog opens.
        QVERIFY(ex_->session.TimedWriting().timerRunning);
        QVERIFY(ex_->dialogs.ClassNames().isEmpty());
    }

    // Every limit from 1 to 10 minutes runs with the bar shown, and one runs with it hidden,
    // because the time-out must not depend on the bar.
    void theLimitEvaluates_data() {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<bool>("showProgress");
        for (int minutes = 1; minutes <= 10; ++minutes) {
            QTest::addRow("%d min", minutes) << minutes << true;
        }
        QTest::newRow("2 min, progress hidden") << 2 << false;
    }

    void theLimitEvaluates() {
        QFETCH(int, minutes);
        QFETCH(bool, showProgress);
        StartTimedExercise(minutes);
        ex_->session.SetShowProgress(showProgress ? 1 : 0);
        TickAt(minutes * 60 - 1);
        // One second before the limit the bar shows 99. For one minute it shows 98, since 59 of 60
        // s is 98.33 %. With progress hidden it stays at 0.
        QCOMPARE(ProgressBar(*ex_->frame)->GetPos(), showProgress ? 99 - (minutes == 1) : 0);

        // The spy is attached before the time-out tick, so it records the values the bar takes
        // during evaluation even though the bar is back at 0 when the tick returns.
        QSignalSpy positions(ProgressBar(*ex_->frame), &QProgressBar::valueChanged);
        // The first answer closes the etalon check by evaluating, and the second dismisses the
        // result.
        ex_->dialogs.answers = {QStringLiteral("evaluateButton"), QStringLiteral("okButton")};
        TickAt(minutes * 60);
        // The time-out opens the etalon check and then the result. It leaves the text typed but
        // not evaluated, the timer stopped and the bar at 0.
        QCOMPARE(ex_->dialogs.ClassNames(), QStringList({"CCheckEtalonDlg", "CResultDlg"}));
        QCOMPARE(ex_->session.GetTypingState(), TypingState::tsTypedNotEvaluated);
        QVERIFY(!ex_->session.TimedWriting().timerRunning);
        QCOMPARE(ProgressBar(*ex_->frame)->GetPos(), 0);
        QVERIFY(positions.count() >= 1);
        const int firstShown = positions.front().front().toInt();
        QCOMPARE(firstShown, 100); // the moment of the time-out, also with progress hidden
    }

    void aShorterChoiceEndsTheExerciseAtTheNextTick() {
        StartTimedExercise(5);
        TickAt(90);
        // 90 of 300 s is 30 %.
        QCOMPARE(ProgressBar(*ex_->frame)->GetPos(), 30);
        TimeCombo(*ex_->frame)->setCurrentIndex(0); // "1 min"
        ex_->dialogs.answers = {QStringLiteral("evaluateButton"), QStringLiteral("okButton")};
        // The new one-minute limit is read at the next tick: 91 s already exceeds 60 s, so this
        // tick times out and evaluates.
        TickAt(91);
        QVERIFY(!ex_->session.TimedWriting().timerRunning);
        QCOMPARE(ex_->session.GetTypingState(), TypingState::tsTypedNotEvaluated);
    }

    void switchingOnWhileTypingCountsFromTheSwitch() {
        TimeCombo(*ex_->frame)->setCurrentIndex(0); // "1 min"
        TypeText(ex_->view, QStringLiteral("mama"));
        const std::int64_t firstKey = ex_->session.TimedWriting().startMs;
        ex_->clock.Advance(30'000);
        Execute(cmd::TimedWriting);
        QCOMPARE(ex_->session.TimedWriting().startMs, firstKey + 30'000);
        QVERIFY(ex_->session.TimedWriting().timerRunning);
        // This is 59 s after the switch, though 89 s after the first key, so it is still under the
        // one-minute limit and typing goes on.
        TickAt(59);
        QVERIFY(ex_->session.TimedWriting().timerRunning);
        QCOMPARE(ex_->session.GetTypingState(), TypingState::tsTyping);
    }

    void switchingOffStopsTheTimer() {
        StartTimedExercise(1);
        TickAt(30);
        QCOMPARE(ProgressBar(*ex_->frame)->GetPos(), 50);
        // Switching off mid-run stops the timer, clears its id, returns the bar to 0 in infinite
        // mode, and opens no dialog.
        Execute(cmd::TimedWriting);
        QVERIFY(!ex_->session.TimedWriting().timerRunning);
        QCOMPARE(ex_->frame->WritingTimerId(), 0);
        QCOMPARE(ProgressBar(*ex_->frame)->GetPos(), 0);
        QVERIFY(ProgressBar(*ex_->frame)->IsInfiniteMode());
        QCOMPARE(ex_->session.GetTypingState(), TypingState::tsTyping);
        QVERIFY(ex_->dialogs.ClassNames().isEmpty());
    }

    void withoutTimedWritingTheBarRunsOn() {
        TypeText(ex_->view, QStringLiteral("mama"));
        QList<int> positions;
        // Without timed writing the bar animates 2 % a tick, from 2 up to 92 over 46 ticks, and
        // then starts a new pass at 4.
        for (int tick = 0; tick < 47; ++tick) {
            ex_->clock.Advance(1000);
            ex_->Tick();
            positions << ProgressBar(*ex_->frame)->GetPos();
        }
        QCOMPARE(positions.first(), 2);
        QCOMPARE(positions.at(45), 92);
        QCOMPARE(positions.at(46), 4);
        QCOMPARE(ex_->session.GetTypingState(), TypingState::tsTyping);
    }
};

QTEST_MAIN(TestTimedWriting)
#include "tst_timed_writing.moc"
