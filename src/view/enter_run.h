#pragma once
// EnterRun: the Enters typed in a row in the editor (the third one ends the
// typing) and the line breaks they inserted, which the evaluation takes out
// again. Any caret move or edit other than the Enter being inserted ends the
// run.

#include <array>
#include <cstdint>

class QPlainTextEdit;

namespace zapis {

class EnterRun {
  public:
    // Enters typed in a row.
    int Count() const { return m_nCount; }
    // When the first of them came (steady milliseconds of the program clock).
    std::int64_t FirstEnterMs() const { return m_tbFirstEnter; }

    // One more Enter at `nowMs`: its line break goes in at the caret as far
    // as the typing limit allows; a refused one still counts.
    void AddEnter(QPlainTextEdit& editor, std::int64_t nowMs);
    // Whether the breaks of two Enters lie right before the caret, in order.
    bool BreaksBeforeCaret(const QPlainTextEdit& editor) const;
    // Takes out the breaks of the run when they lie right before the caret.
    // True when any were taken out.
    bool RemoveBreaks(QPlainTextEdit& editor);

    // Ends the run.
    void Clear() { m_nCount = 0; }
    // The caret moved or the text changed: the run ends unless it was the
    // run's own Enter.
    void OnCaretOrTextChanged() {
        if (!m_bInserting) {
            m_nCount = 0;
        }
    }

  private:
    bool InsertBreak(QPlainTextEdit& editor);

    int m_nCount = 0;
    std::int64_t m_tbFirstEnter = 0;
    std::array<int, 2> m_positions{}; // where the Enters of the run inserted their breaks
    int m_nBreaks = 0;                // how many breaks they inserted (the limit may refuse them)
    bool m_bInserting = false;        // the run's own Enter is changing the text
};

} // namespace zapis
