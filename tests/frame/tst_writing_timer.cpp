// The writing timer: starting and stopping, the continuous animation, the
// progress against the time limit and the time-out.

#include <QComboBox>
#include <QCoreApplication>
#include <QTest>
#include <QTimerEvent>

#include "evaluation/clock.h"
#include "frame_test_support.h"
#include "platform/command_router.h"
#include "resources/command_ids.h"
#include "ribbon/ribbon_controls.h"
#include "support/frame_parts.h"

using namespace zapis;
using namespace zapis::testing;

namespace {

// Delivers a timer event at once, carrying the frame's current writing timer id, so each call is
// exactly one tick with no wait for a real timer.
void Tick(CMainFrame& frame) {
    QTimerEvent tick(frame.WritingTimerId());
    QCoreApplication::sendEvent(&frame, &tick);
}

// Timed writing on, as its command leaves it (its command comes separately).
void TimedWriting(testing::TestFrame& frame, int minutesIndex) {
    // Sets only the state the command would leave; each test starts the timer itself.
    frame.Session().SetTimedWriting(1);
    ProgressBar(frame)->SetInfiniteMode(false);
    // Index 0 is one minute; -1 leaves no time chosen.
    TimeCombo(frame)->setCurrentIndex(minutesIndex);
}

} // namespace

// Tests the frame's writing timer directly, without the command router or typing. Ticks are sent
// by hand, and time comes from a fake clock installed in the frame's services.
class TestWritingTimer : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() {
        clock_ = std::make_unique<FakeClock>();
        // A fixed start of 5,000,000 ms gives startMs a known value to compare against.
        clock_->SetSteadyMs(5'000'000);
        frame_ = testing::MakeFrame();
        QVERIFY(frame_);
        frame_->Services().Use(*clock_);
    }

    void cleanup() {
        // The frame is dropped first, while the clock it was handed still exists.
        frame_.reset();
        clock_.reset();
    }

    void startAndStop() {
        frame_->StartWritingTimer();
        QVERIFY(frame_->Session().TimedWriting().timerRunning);
        QVERIFY(frame_->WritingTimerId() != 0);
        QCOMPARE(frame_->Session().TimedWriting().startMs, std::int64_t{5'000'000});
        // A nonzero position shows that stopping resets the bar to 0.
        ProgressBar(*frame_)->SetPos(40);
        frame_->StopWritingTimer();
        QVERIFY(!frame_->Session().TimedWriting().timerRunning);
        QCOMPARE(frame_->WritingTimerId(), 0);
        QCOMPARE(ProgressBar(*frame_)->GetPos(), 0);
        frame_->StopWritingTimer(); // stopping a stopped timer is harmless
        QVERIFY(!frame_->Session().TimedWriting().timerRunning);
    }

    // A second start with no stop between stamps startMs again with the current time, 7 s later,
    // and leaves a timer running.
    void restartingTakesAFreshStart() {
        frame_->StartWritingTimer();
        clock_->Advance(7000);
        frame_->StartWritingTimer();
        QCOMPARE(frame_->Session().TimedWriting().startMs, std::int64_t{5'007'000});
        QVERIFY(frame_->WritingTimerId() != 0);
        QVERIFY(frame_->Session().TimedWriting().timerRunning);
    }

    // 48 ticks cover one full pass of the animation plus two steps of the next: 2 up to 92 at tick
    // 46, then 4 and 6.
    void continuousAnimationSteps() {
        frame_->StartWritingTimer();
        QList<int> positions;
        for (int tick = 0; tick < 48; ++tick) {
            Tick(*frame_);
            positions << ProgressBar(*frame_)->GetPos();
        }
        QCOMPARE(positions.first(), 2);
        QCOMPARE(positions.at(45), 92);
        QCOMPARE(positions.at(46), 4); // the later passes start at 4
        QCOMPARE(positions.at(47), 6);
    }

    void continuousAnimationWithoutProgressShownStaysAtZero() {
        frame_->Session().SetShowProgress(0);
        frame_->StartWritingTimer();
        Tick(*frame_);
        Tick(*frame_);
        QCOMPARE(ProgressBar(*frame_)->GetPos(), 0);
        // The step still advances (two ticks of 2 reach 4); only the bar is held at 0.
        QCOMPARE(frame_->Session().TimedWriting().progressStep, 4);
    }

    void timedProgressAndTimeOut_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("position");
        QTest::newRow("1 s") << 1 << 1;
        QTest::newRow("2 s") << 2 << 3;
        QTest::newRow("30 s") << 30 << 50;
        QTest::newRow("59 s") << 59 << 98;
    }

    void timedProgressAndTimeOut() {
        QFETCH(int, seconds);
        QFETCH(int, position);
        TimedWriting(*frame_, 0); // "1 min"
        frame_->StartWritingTimer();
        QCOMPARE(frame_->Session().TimedWriting().timeLimitMs, 60000);
        clock_->Advance(seconds * 1000);
        Tick(*frame_);
        QCOMPARE(frame_->Session().TimedWriting().elapsedMs, seconds * 1000);
        QCOMPARE(ProgressBar(*frame_)->GetPos(), position);
        QVERIFY(frame_->Session().TimedWriting().timerRunning);
    }

    void wholeSecondsOnly() {
        TimedWriting(*frame_, 0);
        clock_->SetSteadyMs(5'000'900);
        frame_->StartWritingTimer();
        clock_->SetSteadyMs(5'001'100); // 0.2 s later, but the second changed
        Tick(*frame_);
        // Elapsed counts the whole seconds the clock crossed, 5,001 less 5,000, not the 200 ms
        // that actually passed.
        QCOMPARE(frame_->Session().TimedWriting().elapsedMs, 1000);
    }

    void theLimitEndsTheExercise() {
        TimedWriting(*frame_, 0);
        frame_->StartWritingTimer();
        clock_->Advance(60'000);
        // Exactly at the limit the tick stops the timer, clears its id and resets the bar.
        Tick(*frame_);
        QVERIFY(!frame_->Session().TimedWriting().timerRunning);
        QCOMPARE(frame_->WritingTimerId(), 0);
        QCOMPARE(ProgressBar(*frame_)->GetPos(), 0);
    }

    void theTimeOutDuringPrintPreviewStillEndsTheExercise() {
        TimedWriting(*frame_, 0);
        frame_->StartWritingTimer();
        QPlainTextEdit* editor = frame_->Editor();
        frame_->Commands().Execute(cmd::FilePrintPreview);
        QVERIFY(frame_->IsPrintPreviewShown());
        clock_->Advance(60'000);
        Tick(*frame_);
        QVERIFY(!frame_->Session().TimedWriting().timerRunning);
        // The editor is the same object after the time-out, so ending the exercise keeps the
        // editor in place while the print preview is shown.
        QCOMPARE(frame_->Editor(), editor);
    }

    void aShorterChoiceCountsAtTheNextTick() {
        TimedWriting(*frame_, 4); // "5 min"
        frame_->StartWritingTimer();
        clock_->Advance(90'000);
        Tick(*frame_);
        QVERIFY(frame_->Session().TimedWriting().timerRunning);
        // 90 of 300 s is 30 %. Index 0 then cuts the limit to 60 s, which 91 s already exceeds at
        // the next tick.
        QCOMPARE(ProgressBar(*frame_)->GetPos(), 30);
        TimeCombo(*frame_)->setCurrentIndex(0); // "1 min"
        clock_->Advance(1000);
        Tick(*frame_);
        QVERIFY(!frame_->Session().TimedWriting().timerRunning);
    }

    void noChosenTimeStartsNothing() {
        // With index -1 no time is chosen, so starting sets up no timer and leaves the id at 0.
        TimedWriting(*frame_, -1);
        frame_->StartWritingTimer();
        QVERIFY(!frame_->Session().TimedWriting().timerRunning);
        QCOMPARE(frame_->WritingTimerId(), 0);
    }

  private:
    std::unique_ptr<FakeClock> clock_;
    std::unique_ptr<testing::TestFrame> frame_;
    // A single isolated settings store lives as long as the test object, so all slots share it.
    testing::IsolatedSettings settings_;
};

QTEST_MAIN(TestWritingTimer)
#include "tst_writing_timer.moc"
