/*
 * Aligns a typed text with its reference text into two byte strings of equal length, textLine and
 * markLine. Compare walks both texts from the start and handles separators one byte at a time.
 * Each stretch of word bytes goes to AlignWords. AlignWords either copies an equal word outright,
 * or finds the nearest matching word pair through the word table and aligns the bytes in front of
 * that pair through the character table. Compare resets all the state. MergeSubstitutions works on
 * the lines that Compare leaves.
 */
#include "evaluation/evaluator.h"

#include "evaluation/line_access.h"

#include <algorithm>
#include <bit>
#include <cstdint>

using namespace zapis;

namespace {

constexpr unsigned char kStepMatch = 0x20;

// A read outside the text, including a negative position, gives 0 instead of failing, so the walks
// can ask for any byte without checking bounds first.
unsigned char ByteAt(const std::string& text, int pos) {
    return pos >= 0 && static_cast<size_t>(pos) < text.size() ? static_cast<unsigned char>(text[pos]) : 0;
}

} // namespace

unsigned char CEvaluator::TypedByte(int pos) const {
    return ByteAt(typedText, pos);
}

unsigned char CEvaluator::RefByte(int pos) const {
    return ByteAt(referenceText, pos);
}

void CEvaluator::EmitMatch(unsigned char ch) {
    textLine.push_back(static_cast<char>(ch));
    markLine.push_back(static_cast<char>(kMarkCorrect));
}

void CEvaluator::EmitExtra(unsigned char ch) {
    textLine.push_back(static_cast<char>(mcExtra));
    markLine.push_back(static_cast<char>(ch == ' ' ? static_cast<unsigned char>(mcExtraSpace) : ch));
}

void CEvaluator::EmitMissing(unsigned char ch) {
    textLine.push_back(static_cast<char>(ch));
    markLine.push_back(static_cast<char>(mcMissing));
}

// The dictionary is cleared and both indexes are rebuilt on every call, so the word numbers of the
// two texts come from one dictionary and can be compared.
int CEvaluator::Compare() {
    typedLength = static_cast<int>(typedText.size());
    refLength = static_cast<int>(referenceText.size());
    typedPos = 0;
    refPos = 0;
    textLine.clear();
    markLine.clear();
    // Every byte of either text becomes at most one position of the lines.
    textLine.reserve(typedText.size() + referenceText.size());
    markLine.reserve(typedText.size() + referenceText.size());
    wordDictionary.Clear();
    typedWordIndex.Build(typedText, wordDictionary);
    refWordIndex.Build(referenceText, wordDictionary);

    for (;;) {
        const bool typedLeft = typedPos < typedLength;
        const bool refLeft = refPos < refLength;
        if (!typedLeft && !refLeft) {
            return 1;
        }
        const unsigned char typed = TypedByte(typedPos);
        const unsigned char ref = RefByte(refPos);
        if (typedLeft && refLeft && typed == ref && IsWordBoundary(typed)) {
            EmitMatch(typed);
            ++typedPos;
            ++refPos;
        } else if (typedLeft && IsWordBoundary(typed)) {
            // When both sides are at separators that differ, the typed one is emitted as extra
            // first; the reference separator is handled on a later pass of the loop.
            EmitExtra(typed);
            ++typedPos;
        } else if (refLeft && IsWordBoundary(ref)) {
            EmitMissing(ref);
            ++refPos;
        } else {
            // Reached when neither side is at a separator, or when one text is used up and the
            // other is inside a word.
            AlignWords();
        }
    }
}

void CEvaluator::AlignWords() {
    // When the next typed word equals the next reference word, the word table's walk
    // always ends on that pair (every path runs through cell (1, 1)), so the tables
    // would only confirm it: copy the word at once.
    const bool bothAtWords = typedPos < typedLength && refPos < refLength;
    if (bothAtWords && CopyEqualWord()) {
        return;
    }
    const int typedWords =
        typedWordIndex.Window(typedText, typedPos, typedWordStarts, typedWordIds, kMaxWords, wordDictionary);
    const int refWords =
        refWordIndex.Window(referenceText, refPos, refWordStarts, refWordIds, kMaxWords, wordDictionary);
    BuildWordTable(typedWords, refWords);
    const auto [typedWord, refWord] = FindFirstWordMatch(typedWords, refWords);

    int typedSegment = typedLength - typedPos;
    int refSegment = refLength - refPos;
    if (typedWord >= 0) {
        typedSegment = typedWordStarts[typedWord] - typedPos;
        refSegment = refWordStarts[refWord] - refPos;
    }
    typedSegment = std::min(typedSegment, kMaxSegment);
    refSegment = std::min(refSegment, kMaxSegment);

    if (typedSegment > 0 || refSegment > 0) {
        CompareSegment(typedSegment, refSegment);
        typedPos += typedSegment;
        refPos += refSegment;
    }
    if (typedSegment == kMaxSegment || refSegment == kMaxSegment) {
        return; // the matched pair is looked for again from the new positions
    }
    CopyMatchedWord();
}

// Copies without comparing bytes, because the pair was chosen by equal word numbers or by
// CopyEqualWord. It takes the typed bytes up to the first separator on either side, or up to the
// end of either text.
void CEvaluator::CopyMatchedWord() {
    const int from = typedPos;
    while (typedPos < typedLength && refPos < refLength && !IsWordBoundary(RefByte(refPos)) &&
           !IsWordBoundary(TypedByte(typedPos))) {
        ++typedPos;
        ++refPos;
    }
    const auto length = static_cast<std::size_t>(typedPos - from);
    textLine.append(typedText, static_cast<std::size_t>(from), length);
    markLine.append(length, static_cast<char>(kMarkCorrect));
}

bool CEvaluator::CopyEqualWord() {
    const char* typed = typedText.data() + typedPos;
    const char* ref = referenceText.data() + refPos;
    const int typedLeft = typedLength - typedPos;
    const int refLeft = refLength - refPos;
    // The end of a word: a separator, or a 0 byte (which is also what is read
    // past the end of a text).
    const auto endsWord = [](const char* bytes, int at, int left) {
        const auto byte = at < left ? static_cast<unsigned char>(bytes[at]) : 0;
        return byte == 0 || IsWordBoundary(byte);
    };
    // Example: typed "ab cd" and reference "ab x". The loop stops at length 2 on the two blanks,
    // both sides end a word there, and "ab" is copied as correct with both positions moved by 2.
    const int shorter = std::min(typedLeft, refLeft);
    int length = 0;
    while (length < shorter && typed[length] == ref[length] && !endsWord(typed, length, typedLeft)) {
        ++length;
    }
    // Different words, or a word that is a prefix of the other ("ab" against "abc"), fall back to
    // the tables.
    if (!endsWord(typed, length, typedLeft) || !endsWord(ref, length, refLeft)) {
        return false;
    }
    if (length < shorter && typed[length] == 0) {
        CopyMatchedWord(); // a 0 byte ends the comparison but not the copy
        return true;
    }
    textLine.append(typed, static_cast<std::size_t>(length));
    markLine.append(static_cast<std::size_t>(length), static_cast<char>(kMarkCorrect));
    typedPos += length;
    refPos += length;
    return true;
}

void CEvaluator::BuildWordTable(int typedWords, int refWords) {
    if (wordColumns.size() < static_cast<std::size_t>(wordDictionary.Size())) {
        wordColumns.resize(static_cast<std::size_t>(wordDictionary.Size()), 0);
    }
    for (int c = 0; c < refWords; ++c) {
        // A word found at several columns of the reference window sets several bits; the 40
        // columns fit in one 64-bit row.
        wordColumns[static_cast<std::size_t>(refWordIds[c])] |= std::uint64_t{1} << c;
    }
    wordTable[0] = ~std::uint64_t{0};
    for (int a = 1; a <= typedWords; ++a) {
        wordTable[a] = NextRow(wordTable[a - 1], wordColumns[static_cast<std::size_t>(typedWordIds[a - 1])]);
    }
    for (int c = 0; c < refWords; ++c) {
        wordColumns[static_cast<std::size_t>(refWordIds[c])] = 0;
    }
}

// The pair nearest the starts of the windows on the walk back from (T, R).
std::pair<int, int> CEvaluator::FindFirstWordMatch(int typedWords, int refWords) const {
    std::pair<int, int> match{-1, -1};
    // The walk goes from (T, R) back towards (0, 0), so each later match overwrites the one before
    // it. Cells are counted from 1 and word indexes from 0, hence the minus ones. With no match
    // the result stays (-1, -1).
    WalkBitTable(wordTable, typedWords, refWords, [&match](WalkStep step, int a, int c) {
        if (step == WalkStep::match) {
            match = {a - 1, c - 1};
        }
    });
    return match;
}

void CEvaluator::BuildCharTable(int typedSegment, int refSegment) {
    const auto* typed = reinterpret_cast<const unsigned char*>(typedText.data()) + typedPos;
    const auto* ref = reinterpret_cast<const unsigned char*>(referenceText.data()) + refPos;
    // Column c sets bit c of low for columns 0 to 63, and bit c - 64 of high for columns 64 to 79,
    // so an 80-byte segment fits in one BitRow.
    for (int c = 0; c < refSegment; ++c) {
        BitRow& columns = byteColumns[ref[c]];
        if (c < 64) {
            columns.low |= std::uint64_t{1} << c;
        } else {
            columns.high |= std::uint64_t{1} << (c - 64);
        }
    }
    charTable[0] = BitRow{~std::uint64_t{0}, ~std::uint64_t{0}};
    for (int a = 1; a <= typedSegment; ++a) {
        charTable[a] = NextRow(charTable[a - 1], byteColumns[typed[a - 1]]);
    }
    for (int c = 0; c < refSegment; ++c) {
        byteColumns[ref[c]] = BitRow{};
    }
}

// Fills the steps from the last to the first and returns their number.
int CEvaluator::WalkCharTable(int typedSegment, int refSegment) {
    int count = 0;
    const auto push = [&](unsigned char kind, unsigned char ch) {
        stepKinds[count] = kind;
        stepChars[count] = ch;
        ++count;
    };
    // An extra step records the typed byte of its row; a match or missing step records the
    // reference byte of its column. The cell where the walk stopped comes back in a and c.
    auto [a, c] = WalkBitTable(charTable, typedSegment, refSegment, [&](WalkStep step, int at, int ct) {
        if (step == WalkStep::extra) {
            push(mcExtra, TypedByte(typedPos + at - 1));
        } else {
            push(step == WalkStep::match ? kStepMatch : static_cast<unsigned char>(mcMissing),
                 RefByte(refPos + ct - 1));
        }
    });
    // Whatever lies before the stopping cell is pushed as missing, then as extra, so after the
    // reversal the extras come first. Example: stopping at a = 2, c = 1 pushes r0, t1, t0, which
    // become extra t0, extra t1, missing r0.
    for (; c > 0; --c) {
        push(mcMissing, RefByte(refPos + c - 1));
    }
    for (; a > 0; --a) {
        push(mcExtra, TypedByte(typedPos + a - 1));
    }
    return count;
}

void CEvaluator::CompareSegment(int typedSegment, int refSegment) {
    BuildCharTable(typedSegment, refSegment);
    const int count = WalkCharTable(typedSegment, refSegment);
    // The steps were filled from last to first; reversing them puts them in text order before they
    // are emitted.
    std::reverse(stepKinds, stepKinds + count);
    std::reverse(stepChars, stepChars + count);
    stepKinds[count] = 0;
    stepChars[count] = 0;

    for (int i = 0; i < count; ++i) {
        switch (stepKinds[i]) {
        case kStepMatch:
            EmitMatch(stepChars[i]);
            break;
        case mcMissing:
            EmitMissing(stepChars[i]);
            break;
        default:
            EmitExtra(stepChars[i]);
            break;
        }
    }
}

// Pairs the extra and missing positions that lie between the same two correct positions into
// substitutions and compacts both lines in place. A paired position keeps the reference byte in
// the text line and the typed byte in the mark line. Example: (r, missing) followed by (mcExtra,
// t) becomes the single position (r, t).
void CEvaluator::MergeSubstitutions() {
    const size_t length = textLine.size();
    size_t write = 0;
    size_t unpairedExtra = 0;
    size_t unpairedMissing = 0;
    // An extra adds to its counter only while no missing is pending, and the reverse holds too. So
    // at most one counter is nonzero, and the pending positions are always the last ones written.
    for (size_t read = 0; read < length; ++read) {
        const char text = textLine[read];
        const char mark = markLine[read];
        if (static_cast<unsigned char>(text) == mcExtra) {
            if (unpairedMissing > 0) {
                // write - unpairedMissing is the oldest pending missing position, so pairs form in
                // order: missings m1 m2 followed by extras e1 e2 give m1/e1 and m2/e2.
                markLine[write - unpairedMissing] = mark;
                --unpairedMissing;
                continue;
            }
            ++unpairedExtra;
        } else if (static_cast<unsigned char>(mark) == mcMissing) {
            if (unpairedExtra > 0) {
                textLine[write - unpairedExtra] = text;
                --unpairedExtra;
                continue;
            }
            ++unpairedMissing;
        } else {
            unpairedExtra = 0;
            unpairedMissing = 0;
        }
        textLine[write] = text;
        markLine[write] = mark;
        ++write;
    }
    textLine.resize(write);
    markLine.resize(write);
}
