#pragma once
// The statistics pass of an evaluation: over the display lines of the wrapper,
// up to the line where typing ended, count each line's keystrokes and errors
// into the record (per line and in running sums), then derive the totals, the
// speed and accuracy, and the slowest and most mistyped characters.

#include "evaluation/eval_type.h"
#include "evaluation/result_record.h"

class CKeyStats;
class CLineWrapper;

namespace zapis {

// Clears the totals, speed, accuracy, the character slots and the per-line entries.
void ResetStatistics(CResultRecord& record);

// The whole pass. `layout` is the `KeyboardLayoutIndex` captured when typing
// began, `evalType` the error unit. Substituted characters are counted as errors
// in `keyStats`; its `elapsedMs` gives the speed.
void ComputeStatistics(CResultRecord& record, CKeyStats& keyStats, const CLineWrapper& wrapper, int layout,
                       EvalType evalType);

// Evaluates display lines 0 to the last typed one. Afterwards the per-line
// entries hold one value per display line of the wrapper.
void EvaluateLines(CResultRecord& record, const CLineWrapper& wrapper, CKeyStats& keyStats, int layout,
                   EvalType evalType);

} // namespace zapis
