// The undo history of a field whose characters carry their origins: Undo
// and Redo bring back each text with the origins it had, a word typed is one
// step, and a new edit drops what could be redone.

#include "dialogs/field_history.h"

#include <QString>
#include <gtest/gtest.h>

#include <utility>

namespace {

using zapis::CharOrigin;
using zapis::FieldHistory;
using zapis::FieldOrigin;
using zapis::TextOrigins;

constexpr CharOrigin kTyped{FieldOrigin::typed, 1};
constexpr CharOrigin kForeign{FieldOrigin::foreignText, zapis::kNoWritingRun};

FieldHistory::State State(const char* text, CharOrigin origin) {
    const QString string = QString::fromUtf8(text);
    return {string, TextOrigins(static_cast<size_t>(string.size()), origin), static_cast<int>(string.size())};
}

// The field's edit into `state`, recorded as the field records it.
void Record(FieldHistory& history, FieldHistory::State state, bool byHand) {
    const zapis::TextChange change = zapis::ChangeBetween(history.Current().text, state.text);
    history.Record(std::move(state), change, byHand);
}

TEST(FieldHistory, UndoAndRedoBringBackTheOrigins) {
    FieldHistory history;
    Record(history, State("etalon", kForeign), false); // pasted
    Record(history, State("", kTyped), true);          // deleted by hand
    ASSERT_TRUE(history.CanUndo());
    EXPECT_EQ(history.Undo().origins, TextOrigins(6, kForeign));
    EXPECT_EQ(history.Current().text, QStringLiteral("etalon"));
    EXPECT_TRUE(history.Undo().text.isEmpty());
    EXPECT_FALSE(history.CanUndo());
    EXPECT_TRUE(history.Undo().text.isEmpty()); // nothing more: the current state stays
    EXPECT_EQ(history.Redo().origins, TextOrigins(6, kForeign));
    EXPECT_TRUE(history.Redo().text.isEmpty());
    EXPECT_FALSE(history.CanRedo());
}

TEST(FieldHistory, AWordTypedIsOneStep) {
    FieldHistory history;
    Record(history, State("a", kTyped), true);
    Record(history, State("ab", kTyped), true);
    Record(history, State("abc", kTyped), true);
    Record(history, State("abcxy", kForeign), false); // a paste is a step of its own
    Record(history, State("abcxyz", kTyped), true);   // and so is the typing after it
    EXPECT_EQ(history.Undo().text, QStringLiteral("abcxy"));
    EXPECT_EQ(history.Undo().text, QStringLiteral("abc"));
    EXPECT_TRUE(history.Undo().text.isEmpty());
}

TEST(FieldHistory, TypingElsewhereOrAfterUndoIsAStepOfItsOwn) {
    FieldHistory history;
    Record(history, State("ab", kTyped), true);
    FieldHistory::State elsewhere = State("xab", kTyped);
    elsewhere.caret = 1; // typed at the start, not where the typing left the caret
    Record(history, elsewhere, true);
    EXPECT_EQ(history.Undo().text, QStringLiteral("ab"));
    Record(history, State("abc", kTyped), true); // after an undo
    EXPECT_EQ(history.Undo().text, QStringLiteral("ab"));
}

TEST(FieldHistory, DeletingIsAStepEachTime) {
    FieldHistory history;
    Record(history, State("abc", kTyped), true);
    Record(history, State("ab", kTyped), true);
    Record(history, State("a", kTyped), true);
    EXPECT_EQ(history.Undo().text, QStringLiteral("ab"));
    EXPECT_EQ(history.Undo().text, QStringLiteral("abc"));
}

TEST(FieldHistory, ANewEditDropsWhatCouldBeRedone) {
    FieldHistory history;
    Record(history, State("etalon", kForeign), false);
    history.Undo();
    Record(history, State("x", kTyped), true);
    EXPECT_FALSE(history.CanRedo());
    EXPECT_TRUE(history.Undo().text.isEmpty());
    EXPECT_EQ(history.Redo().text, QStringLiteral("x"));
}

TEST(FieldHistory, AResetLeavesNothingToUndo) {
    FieldHistory history;
    Record(history, State("a", kTyped), true);
    history.Reset(State("kept", kForeign));
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Current().origins, TextOrigins(4, kForeign));
}

TEST(FieldHistory, KeepsItsLastSteps) {
    FieldHistory history;
    for (int step = 0; step < int(FieldHistory::kMaxSteps) + 10; ++step) {
        Record(history, State(step % 2 ? "a" : "", kTyped), false);
    }
    int undone = 0;
    while (history.CanUndo()) {
        history.Undo();
        ++undone;
    }
    EXPECT_EQ(undone, int(FieldHistory::kMaxSteps) - 1);
}

} // namespace
