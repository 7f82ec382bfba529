#pragma once
// Counting the errors of one display line, held in `curTextLine` and
// `curMarkLine` of the record. The last typed line first loses its untyped
// tail; then runs of whole left-out words and runs of whole extra words are cut
// out of the line (each run one counted error, each position cut one raw error);
// what is left is counted in the chosen unit.

#include "evaluation/eval_type.h"
#include "evaluation/result_record.h"

namespace zapis {

// Counts the errors of the current display line into `lineRawErrors` and
// `lineCountedErrors`; `lastTypedLine` marks the line where typing ended.
// An error unit outside the three known ones counts by character.
void EvaluateLine(CResultRecord& record, EvalType evalType, bool lastTypedLine);

// The steps of `EvaluateLine`, in order.

// Shortens `curTextLine` after the last typed position that is not a stray
// match inside the untyped rest (fewer than 5 of the 9 marks before it missing).
void CutUntypedTail(CResultRecord& record);
// Cuts runs of left-out words; sets `missingRunChars`, `missingRuns` and `missingCarry`.
void CutMissingRuns(CResultRecord& record);
// Cuts runs of extra words; sets `extraRunChars`, `extraRuns` and `extraCarry`.
void CutExtraRuns(CResultRecord& record);

// The unit counters: each sets `lineRawErrors`, `lineUncounted` and
// `lineCountedErrors` from the current (reduced) line.
void CountErrorsByCharacter(CResultRecord& record);
void CountErrorsBySixGroup(CResultRecord& record);
void CountErrorsByWord(CResultRecord& record);

} // namespace zapis
