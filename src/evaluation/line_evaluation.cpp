#include "evaluation/error_counting.h"
#include "evaluation/line_access.h"
#include "evaluation/typing_end.h"

namespace zapis {

void CutUntypedTail(CResultRecord& record) {
    const std::string& mark = record.curMarkLine;
    const int length = static_cast<int>(record.curTextLine.size());
    for (int k = length - 1; k >= 0; --k) {
        if (LineByte(mark, static_cast<std::size_t>(k)) == mcMissing) {
            continue;
        }
        int missing = 0;
        for (int before = k - 1; before >= 0 && before >= k - kTypingEndLookBack; --before) {
            if (LineByte(mark, static_cast<std::size_t>(before)) == mcMissing) {
                ++missing;
            }
        }
        if (missing < kTypingEndMissingLimit) {
            record.curTextLine.resize(static_cast<std::size_t>(k) + 1);
            return;
        }
    }
}

void EvaluateLine(CResultRecord& record, EvalType evalType, bool lastTypedLine) {
    if (lastTypedLine) {
        CutUntypedTail(record);
    }
    const bool hadText = !record.curTextLine.empty();
    CutMissingRuns(record);
    if (hadText && record.curTextLine.empty()) {
        // The whole line was a left-out run: it ends inside that run and inside
        // no extra run, so an extra run at the start of the next line is a new one.
        record.extraCarry = 0;
    }
    CutExtraRuns(record);
    switch (evalType) {
    case etSixGroup:
        CountErrorsBySixGroup(record);
        break;
    case etWord:
        CountErrorsByWord(record);
        break;
    default:
        CountErrorsByCharacter(record);
        break;
    }
    record.lineCountedErrors += record.missingRuns + record.extraRuns;
    record.lineRawErrors += record.missingRunChars + record.extraRunChars;
}

} // namespace zapis
