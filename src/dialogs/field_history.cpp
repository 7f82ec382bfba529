/*
 * Keeps the steps in a vector with the index of the current one. Recording cuts off what could be
 * redone, while Undo and Redo only move the index.
 */
#include "dialogs/field_history.h"

#include <utility>

namespace zapis {

void FieldHistory::Reset(State start) {
    states_.assign(1, std::move(start));
    current_ = 0;
    typing_ = false;
}

void FieldHistory::Record(State state, const TextChange& change, bool byHand) {
    const bool typing = byHand && change.removed == 0 && change.inserted > 0;
    // For example, typing "a" at 3 leaves the caret at 4; a "b" then typed at 4 replaces that step
    // rather than adding one.
    const bool goesOn = typing && typing_ && change.at == Current().caret;
    states_.resize(current_ + 1);
    typing_ = typing;
    if (goesOn) {
        states_[current_] = std::move(state);
        return;
    }
    states_.push_back(std::move(state));
    // At 1001 steps the oldest is dropped, so index 0 is no longer the Reset state.
    if (states_.size() > kMaxSteps) {
        states_.erase(states_.begin());
    }
    current_ = states_.size() - 1;
}

const FieldHistory::State& FieldHistory::Undo() {
    typing_ = false;
    if (CanUndo()) {
        --current_;
    }
    return Current();
}

const FieldHistory::State& FieldHistory::Redo() {
    typing_ = false;
    if (CanRedo()) {
        ++current_;
    }
    return Current();
}

} // namespace zapis
