#include "evaluation/error_counting.h"
#include "evaluation/line_access.h"

namespace zapis {

namespace {

void ClearLineErrors(CResultRecord& record) {
    record.lineRawErrors = 0;
    record.lineUncounted = 0;
    record.lineCountedErrors = 0;
}

struct LinePosition {
    unsigned char mark = ' ';
    unsigned char text = ' ';
};

// The state of the six-group count within one word.
struct SixGroup {
    int typed = 0;  // typed characters in the current group, 0 to 6
    int errors = 0; // errors in the current group
    bool full = false;
    LinePosition previous;
    LinePosition twoBack;

    void StartWord() { *this = SixGroup{}; }

    void CountTyped() {
        if (++typed == 7) {
            typed = 1;
            if (full) {
                full = false;
                errors = 0;
            }
        } else if (typed == 6) {
            full = true;
        }
    }

    // A missing character after a full group opens the next group.
    void CountMissing() {
        if (full) {
            full = false;
            errors = 0;
        }
    }
};

} // namespace

void CountErrorsByCharacter(CResultRecord& record) {
    ClearLineErrors(record);
    const std::string& text = record.curTextLine;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (IsErrorPosition(LineByte(text, k), LineByte(record.curMarkLine, k))) {
            ++record.lineRawErrors;
        }
    }
    record.lineCountedErrors = record.lineRawErrors;
}

void CountErrorsByWord(CResultRecord& record) {
    ClearLineErrors(record);
    const std::string& text = record.curTextLine;
    int wordErrors = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const unsigned char t = LineByte(text, k);
        const unsigned char m = LineByte(record.curMarkLine, k);
        if (t == ' ') {
            // An error on the blank between words counts by itself.
            wordErrors = 0;
            if (m != kMarkCorrect) {
                ++record.lineRawErrors;
            }
        } else if (IsErrorPosition(t, m)) {
            ++record.lineRawErrors;
            if (wordErrors > 0) {
                ++record.lineUncounted;
            }
            ++wordErrors;
        }
    }
    record.lineCountedErrors = record.lineRawErrors - record.lineUncounted;
}

void CountErrorsBySixGroup(CResultRecord& record) {
    ClearLineErrors(record);
    const std::string& text = record.curTextLine;
    SixGroup group;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const unsigned char t = LineByte(text, k);
        const unsigned char m = LineByte(record.curMarkLine, k);
        if (t == ' ') {
            // Groups never span a blank; only a missing blank is an error here.
            group.StartWord();
            if (m == mcMissing) {
                ++record.lineRawErrors;
            }
            continue;
        }
        if (m == mcMissing) {
            group.CountMissing();
        } else {
            group.CountTyped();
        }
        if (IsErrorPosition(t, m)) {
            ++record.lineRawErrors;
            if (group.errors > 0) {
                ++record.lineUncounted;
            }
            ++group.errors;
        }
        // Two characters swapped across a group boundary cost one error, not two.
        if (group.typed == 1 && m == mcMissing && group.errors == 1 && group.twoBack.text == mcExtra &&
            group.twoBack.mark == t) {
            ++record.lineUncounted;
            group.errors = 0;
            group.previous = LinePosition{};
        }
        group.twoBack = group.previous;
        group.previous = LinePosition{m, t};
    }
    record.lineCountedErrors = record.lineRawErrors - record.lineUncounted;
}

} // namespace zapis
