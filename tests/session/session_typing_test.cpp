// The session's typing and evaluation verbs, driven as the typing editor and
// the evaluation drive them, without a window: the start and end of the
// typing, the typed text taken, and the evaluation against an etalon.

#include "session/exercise_session.h"

#include "evaluation/clock.h"
#include "evaluation/evaluated_text.h"
#include "evaluation/key_stats.h"
#include "evaluation/report_lines.h"
#include "support/fake_services.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QString>

#include <fstream>
#include <string>

namespace zapis {
namespace {

// Steady-clock time in ms at which the typing in every TypeInto call begins; the tests add to it
// and subtract from it.
constexpr std::int64_t kStart = 5'000'000;
// The session's start time is kStart - 2 = 4,999,998, so every elapsed time below carries these 2
// ms more than the distance from kStart.
constexpr int kStopwatchLead = 2; // the stopwatch starts 2 ms before the first key

// The typed text differs from the etalon only in its last character, 'i' for 'u', which gives the
// single raw error checked below.
const std::string kEtalon = "mama ma emu ocko pije kavu";
const std::string kTyped = "mama ma emu ocko pije kavi";
// Display lines 52 characters wide, as a result's lines are cut without a window.
const LineMetricsState kLayout{.lineWidth = 52};

// Each test gets a fake clock at kStart with a fixed local time, handed to the services the
// sessions are built on, and a temporary folder of its own.
class SessionTest : public ::testing::Test {
  protected:
    // The fixed local time lets texts composed with this clock at different moments of a test be
    // compared.
    SessionTest() {
        clock.SetSteadyMs(kStart);
        clock.SetNow(LocalDateTime{2026, 12, 14, 10, 30, 0});
        services.Use(clock);
    }

    // Each character typed 200 ms after the one before, the first at kStart.
    void TypeInto(ExerciseSession& session, const std::string& text) {
        // The clock is set back to kStart so each call starts there, whatever earlier calls
        // advanced; after the 26 characters of kTyped it reads kStart + 5,200.
        clock.SetSteadyMs(kStart);
        session.BeginTyping(clock.SteadyMs());
        for (const char c : text) {
            clock.Advance(200);
            // The cast keeps bytes above 127 from reaching RecordKey as negative values.
            session.RecordKey(static_cast<unsigned char>(c));
        }
    }

    // An etalon read from a file of its own, as the etalon command reads it.
    void LoadEtalon(ExerciseSession& session) {
        // Both sessions in one test write the same path, so the second LoadEtalon overwrites the
        // first file with the same bytes.
        const std::string path = folder / "lekcia.txt";
        // Binary mode writes the bytes without line-end translation; the temporary stream is
        // closed at the end of the statement, before OpenEtalon reads the file.
        std::ofstream(path, std::ios::binary) << kEtalon;
        // A failed ASSERT returns from this helper only, not from the calling test.
        ASSERT_EQ(session.OpenEtalon(QString::fromStdString(path), EtalonUse::exercise),
                  EtalonOpening::opened);
    }

    // The same settings go to the expected and the session's composed text, so the two can differ
    // only in what the session computes.
    EvaluatedTextSettings Settings() const {
        EvaluatedTextSettings settings;
        settings.authorName = "Ziak";
        settings.signature = 1;
        return settings;
    }

    FakeClock clock;
    testing::TestServices services;
    testing::TemporaryFolder folder;
};

TEST_F(SessionTest, TheFirstChangeStartsTheTimingAndLaterOnesDoNot) {
    ExerciseSession session(services);
    session.ResetTypedText(false);
    // The first change returns true, starts the typing state and sets the start time 2 ms early:
    // 5,000,000 - 2 = 4,999,998.
    EXPECT_TRUE(session.BeginTyping(kStart));
    EXPECT_EQ(session.GetTypingState(), TypingState::tsTyping);
    EXPECT_EQ(session.KeyStats().startTime, kStart - kStopwatchLead);
    EXPECT_EQ(session.TypedText().timeMeasured, 1);
    EXPECT_EQ(session.WritingRun(), 1);

    // A later change returns false and leaves the start time and the run count alone.
    EXPECT_FALSE(session.BeginTyping(kStart + 700));
    EXPECT_EQ(session.KeyStats().startTime, kStart - kStopwatchLead);
    EXPECT_EQ(session.WritingRun(), 1);

    // The text was emptied: the next change times a new run.
    session.TypedTextEmptied();
    // Once emptied the run reads 0; the next start counts on from the earlier run and gives 2, not
    // 1.
    EXPECT_EQ(session.WritingRun(), 0);
    EXPECT_TRUE(session.BeginTyping(kStart + 900));
    // 5,000,900 - 2 = 5,000,898.
    EXPECT_EQ(session.KeyStats().startTime, kStart + 900 - kStopwatchLead);
    EXPECT_EQ(session.WritingRun(), 2);
}

TEST_F(SessionTest, FinishingAtTheFirstEnterSetsTheTypingTime) {
    ExerciseSession session(services);
    session.ResetTypedText(false);
    TypeInto(session, kTyped);
    clock.Advance(30'000); // the Enters come later still
    // The Enter's time is used, not the clock, which stands at kStart + 35,200: 112,000 + 2 =
    // 112,002.
    EXPECT_TRUE(session.FinishTyping(kStart + 112'000));
    EXPECT_EQ(session.ElapsedMs(), 112'000 + kStopwatchLead);
}

TEST_F(SessionTest, FinishingWithoutAnEnterEndsTheTypingNow) {
    ExerciseSession session(services);
    session.ResetTypedText(false);
    TypeInto(session, kTyped);
    clock.SetSteadyMs(kStart + 60'000);
    // With no Enter time the clock's reading ends the typing: 60,000 + 2 = 60,002.
    EXPECT_TRUE(session.FinishTyping());
    EXPECT_EQ(session.ElapsedMs(), 60'000 + kStopwatchLead);
}

TEST_F(SessionTest, AnEnterBeforeTheStopwatchGivesOneMillisecond) {
    ExerciseSession session(services);
    session.ResetTypedText(false);
    TypeInto(session, kTyped);
    // An Enter at kStart - 10 falls 8 ms before the start at kStart - 2; the elapsed time is then
    // held at 1 ms instead of going negative.
    EXPECT_TRUE(session.FinishTyping(kStart - 10));
    EXPECT_EQ(session.ElapsedMs(), 1);
}

TEST_F(SessionTest, NothingIsFinishedWhileNobodyTypes) {
    ExerciseSession session(services);
    session.ResetTypedText(false);
    // After RefuseNothingTyped both forms of FinishTyping return false, no time is measured and
    // timeMeasured reads -1.
    session.RefuseNothingTyped();
    EXPECT_FALSE(session.FinishTyping(kStart));
    EXPECT_FALSE(session.FinishTyping());
    EXPECT_EQ(session.ElapsedMs(), CKeyStats::kNotMeasured);
    EXPECT_EQ(session.TypedText().timeMeasured, -1);

    // The exercise typed afterwards is timed again.
    TypeInto(session, kTyped);
    EXPECT_EQ(session.TypedText().timeMeasured, 1);
}

TEST_F(SessionTest, AnEmptyTextIsNotTaken) {
    ExerciseSession session(services);
    session.ResetTypedText(false);
    std::string text;
    // An empty string is reported as empty rather than ready.
    EXPECT_EQ(session.TakeTypedText(text), TypedTextTaken::empty);
}

TEST_F(SessionTest, EvaluatingWithoutAReferenceTextIsRefused) {
    ExerciseSession session(services);
    session.ResetTypedText(false);
    TypeInto(session, kTyped);
    std::string text = kTyped;
    ASSERT_EQ(session.TakeTypedText(text), TypedTextTaken::ready);
    int announced = 0;
    // The counter shows whether resultReady was emitted; the session outlives the connection, so
    // the captured reference stays valid.
    QObject::connect(&session, &ExerciseSession::resultReady, [&announced] { ++announced; });

    // Default options and no etalon loaded: the evaluation is refused, the typing state stays and
    // no signal is emitted.
    const EvaluationResult evaluation = session.Evaluate({}, kLayout);
    EXPECT_EQ(evaluation.outcome, EvaluationOutcome::noReferenceText);
    EXPECT_EQ(session.GetTypingState(), TypingState::tsTyping);
    EXPECT_EQ(announced, 0);
}

// Evaluate gives what the separate steps gave: the comparison, the counts and
// grade, the report lines and the dialog's texts, and the same evaluated text.
TEST_F(SessionTest, EvaluatingGivesWhatTheStepsGave) {
    // Both sessions are evaluated by character with nothing pasted.
    const EvaluationOptions options{etCharacter, PasteOrigin::nothing};

    // This session runs the steps one by one in the order Evaluate is expected to match: finish,
    // keep, prepare, compare, compute.
    ExerciseSession stepwise(services);
    stepwise.ResetTypedText(false);
    LoadEtalon(stepwise);
    TypeInto(stepwise, kTyped);
    stepwise.FinishTyping(kStart + 30'000);
    stepwise.KeepTypedText(kTyped);
    stepwise.PrepareTypedText();
    stepwise.CompareWithReference();
    stepwise.ComputeResult(options.evalType, false);
    CResultRecord expected = stepwise.Result();
    const std::string etalonPath = folder / "lekcia.txt";
    ResultDialogTexts expectedTexts;
    // The report built from the stepwise result, the etalon's path and the options gives the
    // dialog texts the evaluation must reproduce.
    BuildReportLines(expected, expected.gradeThresholds,
                     {etalonPath, 1, false, false, options.evalType, options.pasteOrigin}, expectedTexts);
    EvaluatedTextSettings settings = Settings();
    // The free function takes the elapsed time through the settings; the session's own
    // ComposeEvaluatedText below is given Settings() without it.
    settings.elapsedMs = stepwise.ElapsedMs();
    const std::string expectedText =
        ComposeEvaluatedText(stepwise.DisplayLines().textLines, stepwise.DisplayLines().markLines, expected,
                             settings, clock)
            .text;

    ExerciseSession session(services);
    session.ResetTypedText(false);
    LoadEtalon(session);
    TypeInto(session, kTyped);
    session.FinishTyping(kStart + 30'000);
    std::string text = kTyped;
    ASSERT_EQ(session.TakeTypedText(text), TypedTextTaken::ready);
    int announced = 0;
    QObject::connect(&session, &ExerciseSession::resultReady, [&announced] { ++announced; });
    const EvaluationResult evaluation = session.Evaluate(options, kLayout);

    ASSERT_EQ(evaluation.outcome, EvaluationOutcome::evaluated);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(session.GetTypingState(), TypingState::tsEvaluated);
    EXPECT_EQ(session.RawTypedText(), kTyped);
    // One raw error: 'i' typed where the etalon has 'u'.
    EXPECT_EQ(session.Result().rawErrors, 1);
    EXPECT_EQ(session.Result().countedErrors, expected.countedErrors);
    EXPECT_EQ(session.Result().rawErrors, expected.rawErrors);
    EXPECT_EQ(session.Result().strokes, expected.strokes);
    EXPECT_EQ(session.Result().speed, expected.speed);
    EXPECT_EQ(session.Result().accuracy, expected.accuracy);
    EXPECT_EQ(session.Result().report.reportLines, expected.report.reportLines);
    EXPECT_EQ(evaluation.dialogTexts.grade, expectedTexts.grade);
    EXPECT_EQ(evaluation.dialogTexts.errorsText, expectedTexts.errorsText);
    EXPECT_EQ(evaluation.dialogTexts.speedText, expectedTexts.speedText);
    EXPECT_EQ(evaluation.dialogTexts.accuracyText, expectedTexts.accuracyText);
    // The dialog shows the etalon's file name, not its full path.
    EXPECT_EQ(evaluation.dialogTexts.etalonText, "lekcia.txt");
    EXPECT_EQ(session.ComposeEvaluatedText(Settings()), expectedText);
}

// Evaluating the same text again counts each error once.
TEST_F(SessionTest, EvaluatingAgainCountsTheErrorsOnce) {
    ExerciseSession session(services);
    session.ResetTypedText(false);
    LoadEtalon(session);
    TypeInto(session, kTyped);
    session.FinishTyping(kStart + 30'000);
    std::string text = kTyped;
    session.TakeTypedText(text);
    session.Evaluate({}, kLayout);
    const int firstRawErrors = session.Result().rawErrors;
    // A different string is passed to the second take; it is still ready, and the evaluation runs
    // on the text kept from the first.
    std::string shown = "a display of the result";
    ASSERT_EQ(session.TakeTypedText(shown), TypedTextTaken::ready); // the kept text is used
    session.Evaluate({}, kLayout);
    EXPECT_EQ(session.Result().rawErrors, firstRawErrors);
    // The error on 'u' is recorded once in the key statistics, not once per evaluation.
    EXPECT_EQ(session.KeyStats().chars[static_cast<unsigned char>('u')].errors, 1);
    EXPECT_EQ(session.RawTypedText(), kTyped);
}

} // namespace
} // namespace zapis
