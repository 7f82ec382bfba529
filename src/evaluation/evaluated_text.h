#pragma once
// The evaluated text: the "Doba:" line and the dashed rule, the report lines,
// the '=' rule, then two rows for each display line (above, the corrections;
// below, the count field, the line as typed and the keystrokes so far), and the
// signature line when it is switched on. The bytes composed here are the one
// authoritative form: the editor shows them converted, and saving, the PDF and
// the signature check all use these bytes.
//
// Texts are Windows-1250 bytes with CR LF line breaks.

#include "evaluation/clock.h"
#include "evaluation/eval_type.h"
#include "evaluation/paste_origin.h"
#include "evaluation/result_record.h"

#include <string>
#include <string_view>
#include <vector>

namespace zapis {

// The suffixes of the document titles of the three displays.
inline constexpr std::string_view kEvaluatedTitleSuffix = "_vtx";
inline constexpr std::string_view kTypedWithHeaderTitleSuffix = "_htx";
inline constexpr std::string_view kTypedNotEvaluatedTitleSuffix = "_ntx";

// Turns text line `typedRow` and mark line `correctionRow` of one display line,
// in place, into the row as typed ('*' where a reference byte is missing) and
// the row of corrections (blank under a correct byte, the missing or right
// byte, 0x85 standing for a blank, '*' above a byte that must go). Works over
// the length of the text line; a missing mark byte counts as correct.
void MergeMarkedLine(std::string& typedRow, std::string& correctionRow);

// Whether nothing of a display line was typed: every position of its mark line
// is a missing byte (an empty line counts as untyped).
bool IsUntypedLine(std::string_view textLine, std::string_view markLine);

// The count field of a display line: "raw(counted)" filled up with blanks to 8
// bytes, or 8 blanks when the line has no raw error.
std::string CountField(int rawErrors, int countedErrors);

struct EvaluatedTextSettings {
    std::string_view authorName;                    // the name in the dashed rule
    int elapsedMs = 0;                              // CKeyStats::kNotMeasured when not measured
    int leftMargin = 2;                             // blanks in front of each line; below 0 counts as 0
    EvalType evalType = etCharacter;                // report line 2 only for a unit other than etCharacter
    bool showUntyped = false;                       // keep the rows of the untyped display lines at the end
    bool signature = true;                          // close with the "Podpis: " line
    bool openedFromFile = false;                    // report line 10 (the note) when opened from a file
    PasteOrigin pasteOrigin = PasteOrigin::nothing; // or when anything was pasted
};

struct EvaluatedText {
    std::string text;                  // the whole evaluated text
    std::vector<std::string> pdfLines; // report lines and the '=' rule without line
                                       // break, then every row with its CR LF, no margin
    std::string pdfTitle;              // the dashed rule without its '-' bytes
};

// Composes the evaluated text from the display lines of the wrapper and the
// per-line counts and report lines of `result`. Fills the header strings of
// `result.report` (date and time from `clock`) for a rule as wide as the
// longest display line plus 12, at least 40.
EvaluatedText ComposeEvaluatedText(const std::vector<std::string>& textLines,
                                   const std::vector<std::string>& markLines, CResultRecord& result,
                                   const EvaluatedTextSettings& settings, const Clock& clock);

} // namespace zapis
