#pragma once
// Holds a time-out of the writing timer while the view handles a key or an
// input-method event: a modal message inside the handler runs an event loop in
// which the timer may fire, and the evaluation must not run under the
// handler's feet. The held time-out runs when the outermost handler is done.

#include "view/zapis_editor_view.h"

class CZapisEditorView::TimeoutHold {
  public:
    explicit TimeoutHold(CZapisEditorView& view) : view_(view) { ++view_.m_nTimeoutHold; }
    ~TimeoutHold() {
        if (--view_.m_nTimeoutHold == 0 && view_.m_bTimeoutHeld) {
            view_.m_bTimeoutHeld = false;
            view_.EvaluateOnTimeout();
        }
    }
    TimeoutHold(const TimeoutHold&) = delete;
    TimeoutHold& operator=(const TimeoutHold&) = delete;

  private:
    CZapisEditorView& view_;
};
