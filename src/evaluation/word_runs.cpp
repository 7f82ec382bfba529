// Runs of whole left-out words and runs of whole extra words are cut out of a
// display line: each run is one counted error, each position cut one raw error.
// A run that goes on across the end of a display line is counted only on the
// line where it starts; a run that starts a line after a word boundary is a new
// run and counts like any other.

#include "evaluation/error_counting.h"
#include "evaluation/line_access.h"

#include <algorithm>
#include <string>
#include <utility>

namespace zapis {

namespace {

// The positions appended since the last cut: always a stretch of the line
// being walked, so it is kept as its start and length.
class LineReducer {
  public:
    LineReducer(const std::string& text, const std::string& mark) : text_(text), mark_(mark) {
        outText_.reserve(text.size());
        outMark_.reserve(text.size());
    }

    int Length() const { return length_; }
    void Append() { ++length_; }

    // Keeps `count` positions of the segment from its position `from`.
    void Keep(int from, int count) {
        if (count <= 0) {
            return;
        }
        const std::size_t start = segmentStart_ + static_cast<std::size_t>(from);
        const auto length = static_cast<std::size_t>(count);
        outText_.append(text_, start, length);
        // A mark line shorter than its text line reads as 0 bytes past its end.
        const std::size_t marks = start < mark_.size() ? std::min(length, mark_.size() - start) : 0;
        outMark_.append(mark_, std::min(start, mark_.size()), marks);
        outMark_.append(length - marks, '\0');
    }

    // Starts an empty segment at line position `pos`.
    void Restart(std::size_t pos) {
        segmentStart_ = pos;
        length_ = 0;
    }

    void StoreInto(CResultRecord& record) {
        record.curTextLine = std::move(outText_);
        record.curMarkLine = std::move(outMark_);
    }

  private:
    const std::string& text_;
    const std::string& mark_;
    std::string outText_;
    std::string outMark_;
    std::size_t segmentStart_ = 0;
    int length_ = 0;
};

enum class MissingState { wordStart, inWord, missingWord, missingRun };
enum class ExtraState { wordStart, inWord, extraRun, extraWords };

// The run before the line's first typed (or reference) character goes on from
// the previous line when that line ended inside a run.
bool ContinuesRun(bool atLineStart, int carry) {
    return atLineStart && carry == 1;
}

// Whether `byte` stands among the first `length` bytes of `line`.
bool Contains(const std::string& line, std::size_t length, unsigned char byte) {
    return line.find(static_cast<char>(byte)) < length;
}

// A line without any run: the working lines only take the text line's length.
void KeepWholeLine(CResultRecord& record) {
    record.curMarkLine.resize(record.curTextLine.size(), '\0');
}

} // namespace

void CutMissingRuns(CResultRecord& record) {
    record.missingRunChars = 0;
    record.missingRuns = 0;
    const std::string& text = record.curTextLine;
    if (text.empty()) {
        record.curMarkLine.clear();
        return; // an empty line neither ends nor starts a run
    }
    if (!Contains(record.curMarkLine, text.size(), mcMissing)) {
        record.missingCarry = 0;
        KeepWholeLine(record);
        return;
    }
    LineReducer line(text, record.curMarkLine);
    MissingState state = MissingState::wordStart;
    // Segment position of the boundary before the run; -1 when the run starts
    // the segment, so that every position of it is cut and counted.
    int open = -1;
    int close = 0;
    bool firstWord = true;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const unsigned char t = LineByte(text, k);
        const unsigned char m = LineByte(record.curMarkLine, k);
        if (IsWordBoundary(t)) {
            if (state == MissingState::inWord || state == MissingState::wordStart) {
                state = MissingState::wordStart;
                open = line.Length();
            } else {
                state = MissingState::missingRun;
                close = line.Length();
            }
        } else if (m == mcMissing) {
            if (state == MissingState::wordStart) {
                state = MissingState::missingWord;
            }
        } else {
            if (state == MissingState::missingRun) {
                line.Keep(0, open + 1);
                record.missingRunChars += close - open;
                line.Keep(close + 1, line.Length() - close - 1);
                line.Restart(k);
                open = -1;
                close = 0;
                if (!ContinuesRun(firstWord, record.missingCarry)) {
                    ++record.missingRuns;
                }
            }
            firstWord = false;
            state = MissingState::inWord;
        }
        line.Append();
    }
    if (state == MissingState::missingWord || state == MissingState::missingRun) {
        line.Keep(0, open + 1);
        record.missingRunChars += line.Length() - open - 1;
        if (!ContinuesRun(firstWord, record.missingCarry)) {
            ++record.missingRuns;
        }
        record.missingCarry = 1;
    } else {
        line.Keep(0, line.Length());
        record.missingCarry = 0;
    }
    line.StoreInto(record);
}

void CutExtraRuns(CResultRecord& record) {
    record.extraRunChars = 0;
    record.extraRuns = 0;
    const std::string& text = record.curTextLine;
    if (text.empty()) {
        record.curMarkLine.clear();
        return; // an empty line neither ends nor starts a run
    }
    if (!Contains(text, text.size(), mcExtra)) {
        record.extraCarry = 0;
        KeepWholeLine(record);
        return;
    }
    LineReducer line(text, record.curMarkLine);
    ExtraState state = ExtraState::wordStart;
    int open = 0;  // segment position of the run's first extra character
    int close = 0; // segment position of its last extra blank or boundary
    bool firstWord = true;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const unsigned char t = LineByte(text, k);
        const unsigned char m = LineByte(record.curMarkLine, k);
        const bool inRun = state == ExtraState::extraRun || state == ExtraState::extraWords;
        if (IsWordBoundary(t)) {
            if (inRun) {
                close = line.Length();
            } else {
                state = ExtraState::wordStart;
            }
        } else if (t == mcExtra) {
            if (state == ExtraState::wordStart) {
                state = ExtraState::extraRun;
                open = line.Length();
            } else if (inRun && m == mcExtraSpace) {
                state = ExtraState::extraWords;
                close = line.Length();
            }
        } else {
            // A run without an extra blank is not cut: its characters stay in the line.
            if (state == ExtraState::extraWords) {
                line.Keep(0, open);
                record.extraRunChars += close - open + 1;
                line.Keep(close + 1, line.Length() - close - 1);
                line.Restart(k);
                open = 0;
                close = 0;
                if (!ContinuesRun(firstWord, record.extraCarry)) {
                    ++record.extraRuns;
                }
            }
            firstWord = false;
            state = ExtraState::inWord;
        }
        line.Append();
    }
    if (state == ExtraState::extraRun || state == ExtraState::extraWords) {
        line.Keep(0, open);
        record.extraRunChars += line.Length() - open;
        if (!ContinuesRun(firstWord, record.extraCarry)) {
            ++record.extraRuns;
        }
        record.extraCarry = 1;
    } else {
        line.Keep(0, line.Length());
        record.extraCarry = 0;
    }
    line.StoreInto(record);
}

} // namespace zapis
