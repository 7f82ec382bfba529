#pragma once
// The header of a typed text saved for later evaluation, and the header shown
// above a typed text:
//
//   Doba: 12.3 [s]
//   ----- Jana: 2024/01/31 10:20:30 -----
//   (an empty line)
//
// The reader takes the writing time and the author's name from the first two
// lines of an opened text. Lines are the text's own lines (CR LF), never the
// lines the editor wraps on screen, so a narrow window cannot turn part of a
// header into typed text. The reader accepts every header the program writes:
// "Doba: 0.0 [s]" (no time was measured), a one-letter name and a name that
// holds ':'.

#include "evaluation/clock.h"
#include "evaluation/result_record.h"

#include <optional>
#include <string>
#include <string_view>

// What a typed text was found to begin with, as the session keeps it.
enum HeaderKind : int {
    hkNotExamined = 0, // the text has not been looked at yet
    hkNone = 1,        // no header: the text carries no writing time
    hkTimed = 2,       // a "Doba:" header: its lines are removed, the name is taken from it
    hkBad = -1,        // a header that cannot be used
};

namespace zapis {

// A header line is kept with at most this many bytes.
inline constexpr std::size_t kSavedHeaderLineCapacity = 515;

struct TypedTextHeader {
    HeaderKind kind = hkNone;
    // hkTimed: whether the header carries a writing time ("Doba: 0.0 [s]" does not).
    bool timed = false;
    int elapsedMs = 0;      // the writing time when `timed`, at least 1
    std::string authorName; // hkTimed: the name in the dashed line
};

// The first two lines of a text with CR LF line breaks (the second is empty
// when the text has a single line).
struct LeadingLines {
    std::string_view first;
    std::string_view second;
};
LeadingLines FirstTwoLines(std::string_view text);

// Reads a header from the first two lines of a text:
// - hkNone unless line 1 has at least 7 bytes and starts with "Doba:" and
//   line 2 has at least 10 bytes and starts with "-----";
// - hkBad when the seconds from byte 6 of line 1 are not a number, are not
//   finite, or give less than 1 ms or at least the not-measured value, or when
//   line 2 names nobody;
// - hkTimed otherwise; zero seconds give a header without a time.
// The name runs from byte 6 up to the last ": " of line 2 (up to its first
// ':' when it has no ": "), and holds at least one byte.
TypedTextHeader ParseTypedTextHeader(std::string_view line1, std::string_view line2);

// The timing of a text opened from a file: whether its time was measured,
// whether it is evaluated later than typed, and the key statistics' elapsedMs.
struct OpenedTextTiming {
    int timeMeasured = 0;
    bool evaluatedLater = false;
    int elapsedMs = 0;
};

// The header check of a text opened from a file, before its first evaluation.
// An elapsed time of 0 becomes the not-measured value. Without a header the
// time is not measured; a timed header supplies the time, and any "Doba:"
// header marks the text as evaluated later. When the student typed into the
// text (`typedInto`), its time no longer counts as measured. A bad header
// changes nothing else.
TypedTextHeader CheckOpenedTextHeader(std::string_view text, bool typedInto, OpenedTextTiming& timing);

// The number at the start of `text` as the C library's atof reads it in the C
// locale: leading white space skipped, a sign, then the longest decimal or
// "0x" hexadecimal floating-point number, an infinity or a NaN. Nothing when
// no number starts there or the number is out of the range of a double.
std::optional<double> ReadLeadingNumber(std::string_view text);

// Removes a recognised header from `text` (CR LF line breaks) in three passes
// of one line each; a pass does nothing when the text has no further line.
// Pass 1 keeps its line in `savedLine1`, pass 2 in `savedLine2` (each at most
// 515 bytes; both are emptied first), pass 3 removes the line after the
// header, normally the empty line.
void CutTypedTextHeader(std::string& text, std::string& savedLine1, std::string& savedLine2);

// What the header above a typed text is made of.
struct TypedTextHeaderSource {
    int headerKind = hkNotExamined; // the session's header kind of the typed text
    // False for an opened text whose writing time is not known (typed into, or
    // saved without a time): its header then carries "Doba: 0.0 [s]", so that
    // reading it back does not take a time that does not belong to the text.
    bool timeKnown = true;
    std::string_view savedLine1; // the lines of the header the text was opened with
    std::string_view savedLine2;
    std::string_view authorName; // for a new header
    int elapsedMs = 0;           // for a new header
    int editorLineChars = 0;     // a new header's rule is at least 40 wide
};

// The header lines with their CR LF and the empty line after them. A text
// opened with a header keeps its two lines; otherwise `BuildResultHeader`
// fills the header strings of `block` and its duration line and short header
// line are used.
std::string BuildTypedTextHeader(ReportBlock& block, const TypedTextHeaderSource& source, const Clock& clock);

} // namespace zapis
