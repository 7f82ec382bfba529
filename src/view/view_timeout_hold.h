#pragma once
// Marks the view as handling a key or an input-method event: a modal message
// inside the handler runs an event loop in which the writing timer may fire,
// and the evaluation must not run under the handler's feet. A time-out that
// came meanwhile is held and runs at keyHandled, when the outermost handler
// is done.

#include "view/zapis_editor_view.h"

class CZapisEditorView::TimeoutHold {
  public:
    explicit TimeoutHold(CZapisEditorView& view) : view_(view) { ++view_.m_nTimeoutHold; }
    ~TimeoutHold() {
        if (--view_.m_nTimeoutHold == 0) {
            Q_EMIT view_.keyHandled();
        }
    }
    TimeoutHold(const TimeoutHold&) = delete;
    TimeoutHold& operator=(const TimeoutHold&) = delete;

  private:
    CZapisEditorView& view_;
};
