// The exercise session on its own, with the test context and no window: what
// it announces of the typed text and the etalon, the layout its display lines
// are cut at, and the clock of timed writing.

#include "session/exercise_session.h"

#include "document/text_file_reader.h"
#include "evaluation/clock.h"
#include "evaluation/keyboard_layout.h"
#include "support/etalon_files.h"
#include "support/fake_services.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zapis {
namespace {

class ExerciseSessionTest : public ::testing::Test {
  protected:
    ExerciseSessionTest() { services.Use(clock); }

    // Records every announcement of the session by name, in order.
    void RecordAnnouncements() {
        QObject::connect(&session, &ExerciseSession::etalonTextChanged, [this] { heard.push_back("text"); });
        QObject::connect(&session, &ExerciseSession::etalonLoaded, [this] { heard.push_back("loaded"); });
        QObject::connect(&session, &ExerciseSession::etalonClosed, [this] { heard.push_back("closed"); });
        QObject::connect(&session, &ExerciseSession::etalonCaptionChanged, [this](const QString& caption) {
            heard.push_back("caption:" + caption.toStdString());
        });
        QObject::connect(&session, &ExerciseSession::typingStateChanged,
                         [this](TypingState state) { states.push_back(state); });
    }

    QString WriteFile(const QString& name, const std::string& bytes) const {
        const QString path = folder.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        }
        return path;
    }

    QTemporaryDir folder;
    FakeClock clock;
    testing::TestServices services;
    ExerciseSession session{services};
    std::vector<std::string> heard;
    std::vector<TypingState> states;
};

// ---- the typed text ---------------------------------------------------------------

TEST_F(ExerciseSessionTest, EachChangeOfTheTypingStateIsAnnouncedOnce) {
    ASSERT_EQ(session.OpenEtalon(WriteFile(QStringLiteral("e.txt"), "abc"), EtalonUse::exercise),
              EtalonOpening::opened);
    RecordAnnouncements();
    session.BeginTyping(0);
    session.BeginTyping(10);
    session.KeepTypedText("abc");
    session.Evaluate({}, {.lineWidth = 52});
    session.Evaluate({}, {.lineWidth = 52});
    EXPECT_EQ(states, (std::vector<TypingState>{TypingState::tsTyping, TypingState::tsEvaluated}));
    EXPECT_EQ(session.GetTypingState(), TypingState::tsEvaluated);
}

// A replaced text goes back to empty, announced only when it was not empty.
TEST_F(ExerciseSessionTest, AReplacedTextIsEmptyAgainAnnouncedOnlyOnAChange) {
    RecordAnnouncements();
    session.ResetTypedText(false);
    EXPECT_TRUE(states.empty());
    session.ShowTypedTextUnevaluated();
    session.ResetTypedText(true);
    EXPECT_EQ(states, (std::vector<TypingState>{TypingState::tsTypedWithHeader, TypingState::tsEmpty}));
}

// Whatever the previous text left, a new or opened one starts clean; only an
// opened text's timing is left to its header.
TEST_F(ExerciseSessionTest, AReplacedTextForgetsWhatThePreviousOneLeft) {
    for (const bool opened : {false, true}) {
        SCOPED_TRACE(opened ? "opened" : "new");
        session.BeginTyping(0);
        session.ResultShown();
        session.RefuseNothingTyped();
        session.ResetTypedText(opened);
        const TypedTextState& typed = session.TypedText();
        EXPECT_EQ(typed.openedFromFile, opened);
        EXPECT_EQ(typed.timeMeasured, opened ? 0 : 1);
        EXPECT_FALSE(typed.typingStarted);
        EXPECT_FALSE(typed.resultShown);
        EXPECT_EQ(typed.headerKind, 0);
        EXPECT_FALSE(typed.evaluatedLater);
        EXPECT_EQ(typed.keyboardLayout, klSlovakQwertz); // the test context's layout
        EXPECT_EQ(session.WritingRun(), 0);
    }
}

// Each start of the typing is a new run of the writing time, counted while
// the typing goes on.
TEST_F(ExerciseSessionTest, WritingRunsAreCountedWhileTypingGoesOn) {
    EXPECT_EQ(session.WritingRun(), 0); // nothing typed yet
    session.BeginTyping(0);
    EXPECT_EQ(session.WritingRun(), 1);
    session.BeginTyping(10); // the same run goes on
    EXPECT_EQ(session.WritingRun(), 1);
    session.TypedTextEmptied(); // the text was emptied
    EXPECT_EQ(session.WritingRun(), 0);
    session.BeginTyping(20);
    EXPECT_EQ(session.WritingRun(), 2);
    session.ResetTypedText(false);
    EXPECT_EQ(session.WritingRun(), 0);
}

// ---- line metrics -------------------------------------------------------------------

TEST_F(ExerciseSessionTest, TheDisplayLinesAreCutAtTheLayoutTheyAreGiven) {
    session.LayOutResultAgain(etCharacter, {61, 12, 20, 70});
    const CLineWrapper& lines = session.DisplayLines();
    EXPECT_EQ(lines.editorLineChars, 61);
    EXPECT_EQ(lines.lineWidth, 70);
}

// ---- timed writing ------------------------------------------------------------------

// The limit of the second choice is two minutes, counted in whole seconds
// from the start; the progress is the part of it gone, and the end of the
// time shows as full.
TEST_F(ExerciseSessionTest, TimedWritingCountsWholeSecondsUpToTheLimit) {
    session.SetTimedWriting(true);
    ASSERT_TRUE(session.StartWritingClock(10'900, 1));
    EXPECT_TRUE(session.TimedWriting().timerRunning);
    EXPECT_EQ(session.TimedWriting().startMs, 10'900);
    EXPECT_EQ(session.TimedWriting().timeLimitMs, 120'000);

    struct Tick {
        std::int64_t nowMs;
        int progress;
        bool timeOut;
        int elapsedMs;
    };
    const Tick ticks[] = {
        {11'100, 0, false, 1'000},   // the second changed: one whole second
        {70'999, 50, false, 60'000}, // half of the limit
        {129'999, 99, false, 119'000},
        {130'000, 100, true, 120'000}, // the limit reached
    };
    for (const Tick& tick : ticks) {
        SCOPED_TRACE(tick.nowMs);
        const TimedWritingTick shown = session.TickWritingClock(tick.nowMs, 1);
        EXPECT_EQ(shown.progressPos, tick.progress);
        EXPECT_EQ(shown.timeOut, tick.timeOut);
        if (!tick.timeOut) {
            EXPECT_EQ(session.TimedWriting().elapsedMs, tick.elapsedMs);
        }
    }
    session.StopWritingClock();
    EXPECT_FALSE(session.TimedWriting().timerRunning);
}

TEST_F(ExerciseSessionTest, TimedWritingWithoutProgressShowsNothingUntilTheEnd) {
    session.SetTimedWriting(true);
    session.SetShowProgress(false);
    ASSERT_TRUE(session.StartWritingClock(0, 0));
    EXPECT_EQ(session.TickWritingClock(30'000, 0).progressPos, 0);
    const TimedWritingTick end = session.TickWritingClock(60'000, 0);
    EXPECT_TRUE(end.timeOut);
    EXPECT_EQ(end.progressPos, 100);
}

// Without a limit the progress runs round in steps of two, from the start
// again once past 90; it never ends the writing.
TEST_F(ExerciseSessionTest, UntimedWritingAnimatesAndNeverEnds) {
    ASSERT_TRUE(session.StartWritingClock(0, 0));
    std::vector<int> steps;
    for (int tick = 0; tick < 48; ++tick) {
        const TimedWritingTick shown = session.TickWritingClock(tick * 1000, 0);
        EXPECT_FALSE(shown.timeOut);
        steps.push_back(shown.progressPos);
    }
    EXPECT_EQ(steps.front(), 2);
    EXPECT_EQ(steps[45], 92);
    EXPECT_EQ(steps[46], 4);
    session.SetShowProgress(false);
    EXPECT_EQ(session.TickWritingClock(0, 0).progressPos, 0);
}

TEST_F(ExerciseSessionTest, ResettingTheClockEndsTimedWriting) {
    session.SetTimedWriting(true);
    session.SetShowProgress(false);
    ASSERT_TRUE(session.StartWritingClock(5'000, 3));
    session.TickWritingClock(9'000, 3);
    session.ResetWritingClock();
    const TimedWritingState& clock = session.TimedWriting();
    EXPECT_FALSE(clock.timedWriting);
    EXPECT_TRUE(clock.showProgress);
    EXPECT_FALSE(clock.timerRunning);
    EXPECT_EQ(clock.elapsedMs, 0);
    EXPECT_EQ(clock.progressStep, 0);
}

// ---- the etalon -------------------------------------------------------------------

TEST_F(ExerciseSessionTest, OpeningAnEtalonAnnouncesItsTextThatItIsLoadedAndItsCaption) {
    ASSERT_TRUE(folder.isValid());
    RecordAnnouncements();
    ASSERT_EQ(session.OpenEtalon(WriteFile(QStringLiteral("lekcia.txt"), "Dobry den.\r\n\r\n"),
                                 EtalonUse::exercise),
              EtalonOpening::opened);
    EXPECT_EQ(heard, (std::vector<std::string>{"text", "loaded", "caption:lekcia"}));
    EXPECT_EQ(session.EtalonText(), "Dobry den.");
    EXPECT_EQ(session.EtalonDisplay(), "Dobry den.\r\n\r\n");
    EXPECT_TRUE(session.HasReferenceText());
}

// Closing announces the emptied text, the emptied caption and then the close,
// and forgets everything of the etalon.
TEST_F(ExerciseSessionTest, ClosingTheEtalonAnnouncesTextCaptionAndClose) {
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(testing::LoadEtalonBytes(session, folder.path(), "abc def"));
    session.SetEtalonCaption(QStringLiteral("etalon"));
    RecordAnnouncements();
    session.CloseEtalon();
    EXPECT_EQ(heard, (std::vector<std::string>{"text", "caption:", "closed"}));
    EXPECT_FALSE(session.IsEtalonLoaded());
    EXPECT_TRUE(session.EtalonText().empty());
    EXPECT_TRUE(session.EtalonFiles().etalonPath.isEmpty());
    EXPECT_TRUE(session.EtalonFiles().title.isEmpty());
    EXPECT_TRUE(session.EtalonCaption().isEmpty());
    EXPECT_FALSE(session.HasReferenceText());
}

// An etalon that cannot be read, or an empty one, is closed again as
// a close announces it, after the user was told why.
TEST_F(ExerciseSessionTest, AnUnusableEtalonIsClosedAgain) {
    ASSERT_TRUE(folder.isValid());
    struct Case {
        const char* name;
        QString path;
        QString message;
    };
    const Case cases[] = {
        {"missing", folder.filePath(QStringLiteral("chyba.txt")), kMsgEtalonCannotOpen},
        {"empty", WriteFile(QStringLiteral("prazdny.txt"), ""), kMsgFileEmpty},
    };
    RecordAnnouncements();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        services.messages.shown.clear();
        EXPECT_EQ(session.OpenEtalon(c.path, EtalonUse::exercise), EtalonOpening::unreadable);
        EXPECT_EQ(heard, (std::vector<std::string>{"text", "caption:", "closed"}));
        ASSERT_EQ(services.messages.shown.size(), 1u);
        EXPECT_TRUE(services.messages.shown.front().text.startsWith(c.message.trimmed()));
        EXPECT_FALSE(session.IsEtalonLoaded());
        EXPECT_TRUE(session.EtalonFiles().etalonPath.isEmpty());
    }
}

} // namespace
} // namespace zapis
