#pragma once
// The undo history of a field whose characters carry their origins: each
// step is the text as the field held it, with the origins of its characters
// and the caret. The field's own history knows nothing of origins, so its
// Undo and Redo go through this one, and what they bring back comes with
// the origins it had.

#include "dialogs/text_origins.h"

#include <QString>

#include <cstddef>
#include <vector>

namespace zapis {

class FieldHistory {
  public:
    struct State {
        QString text;
        TextOrigins origins; // one per UTF-16 unit of `text`
        int caret = 0;
    };

    // The most steps kept; older ones can no longer be undone.
    static constexpr std::size_t kMaxSteps = 1000;

    FieldHistory() : states_(1) {}

    // Starts afresh at `start`, with nothing to undo or redo.
    void Reset(State start);
    // The user edited the field into `state` by `change` of the current text
    // (`byHand`: with keys, not by a paste); what could be redone is gone.
    // Typing that goes on at the caret where the last typing left it joins
    // that step, so that a word typed is undone at once.
    void Record(State state, const TextChange& change, bool byHand);

    const State& Current() const { return states_[current_]; }
    bool CanUndo() const { return current_ > 0; }
    bool CanRedo() const { return current_ + 1 < states_.size(); }
    // The state before (after) the current one becomes current; without one
    // the current one stays.
    const State& Undo();
    const State& Redo();

  private:
    std::vector<State> states_;
    std::size_t current_ = 0;
    bool typing_ = false; // the current step is typing, which more typing may join
};

} // namespace zapis
