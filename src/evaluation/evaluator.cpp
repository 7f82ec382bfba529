#include "evaluation/evaluator.h"

#include "evaluation/line_access.h"

#include <algorithm>
#include <bit>
#include <cstdint>

using namespace zapis;

namespace {

constexpr unsigned char kStepMatch = 0x20;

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

int CEvaluator::Compare() {
    typedLength = static_cast<int>(typedText.size());
    refLength = static_cast<int>(referenceText.size());
    typedPos = 0;
    refPos = 0;
    textLine.clear();
    markLine.clear();
    typedWordIndex.Build(typedText);
    refWordIndex.Build(referenceText);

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
            EmitExtra(typed);
            ++typedPos;
        } else if (refLeft && IsWordBoundary(ref)) {
            EmitMissing(ref);
            ++refPos;
        } else {
            AlignWords();
        }
    }
}

void CEvaluator::AlignWords() {
    // When the next typed word equals the next reference word, the word table's walk
    // always ends on that pair (every path runs through cell (1, 1)), so the tables
    // would only confirm it: copy the word at once.
    const bool bothAtWords = typedPos < typedLength && refPos < refLength;
    if (bothAtWords && WordsEqual(typedPos, refPos)) {
        CopyMatchedWord();
        return;
    }
    const int typedWords = typedWordIndex.Window(typedText, typedPos, typedWordStarts, typedWordKeys, kMaxWords);
    const int refWords = refWordIndex.Window(referenceText, refPos, refWordStarts, refWordKeys, kMaxWords);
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

void CEvaluator::CopyMatchedWord() {
    while (typedPos < typedLength && refPos < refLength && !IsWordBoundary(RefByte(refPos)) &&
           !IsWordBoundary(TypedByte(typedPos))) {
        EmitMatch(TypedByte(typedPos));
        ++typedPos;
        ++refPos;
    }
}

// The rows are computed bit-parallel (one row per typed word): the set of
// reference words equal to typed word a-1 updates row a-1 into row a. Those sets
// come from a small hash table of the reference window's word keys.
void CEvaluator::BuildWordTable(int typedWords, int refWords) {
    constexpr int kSlots = 128; // a power of two well above kMaxWords
    std::uint32_t slotKeys[kSlots];
    std::uint64_t slotWords[kSlots] = {};
    const auto slotOf = [&](std::uint32_t key) {
        int slot = static_cast<int>(key & (kSlots - 1));
        while (slotWords[slot] != 0 && slotKeys[slot] != key) {
            slot = (slot + 1) & (kSlots - 1);
        }
        return slot;
    };
    for (int c = 0; c < refWords; ++c) {
        const int slot = slotOf(refWordKeys[c]);
        slotKeys[slot] = refWordKeys[c];
        slotWords[slot] |= std::uint64_t{1} << c;
    }

    wordTable[0] = ~std::uint64_t{0};
    for (int a = 1; a <= typedWords; ++a) {
        std::uint64_t equalWords = slotWords[slotOf(typedWordKeys[a - 1])];
        for (std::uint64_t candidates = equalWords; candidates != 0; candidates &= candidates - 1) {
            const int c = std::countr_zero(candidates);
            if (!WordsEqual(typedWordStarts[a - 1], refWordStarts[c])) {
                equalWords &= ~(std::uint64_t{1} << c);
            }
        }
        const std::uint64_t row = wordTable[a - 1];
        const std::uint64_t matched = row & equalWords;
        wordTable[a] = (row + matched) | (row - matched);
    }
}

int CEvaluator::WordCell(int typedWords, int refWords) const {
    const std::uint64_t below = (std::uint64_t{1} << refWords) - 1;
    return refWords - std::popcount(wordTable[typedWords] & below);
}

bool CEvaluator::WordsEqual(int typedAt, int refAt) const {
    const auto endsWord = [](unsigned char byte) { return byte == 0 || IsWordBoundary(byte); };
    for (;; ++typedAt, ++refAt) {
        const unsigned char typed = TypedByte(typedAt);
        const unsigned char ref = RefByte(refAt);
        if (endsWord(typed) || endsWord(ref)) {
            return endsWord(typed) && endsWord(ref);
        }
        if (typed != ref) {
            return false;
        }
    }
}

std::pair<int, int> CEvaluator::FindFirstWordMatch(int typedWords, int refWords) const {
    std::pair<int, int> match{-1, -1};
    const int maxSteps = typedWords * refWords;
    int a = typedWords;
    int c = refWords;
    for (int step = 0; step < maxSteps && a >= 1 && c >= 1; ++step) {
        const int cell = WordCell(a, c);
        if (cell == WordCell(a, c - 1)) {
            if (a > c && cell == WordCell(a - 1, c)) {
                --a;
            } else {
                --c;
            }
        } else if (cell == WordCell(a - 1, c)) {
            --a;
        } else {
            match = {a - 1, c - 1};
            --a;
            --c;
        }
    }
    return match;
}

void CEvaluator::BuildCharTable(int typedSegment, int refSegment) {
    std::fill(charTable[0], charTable[0] + refSegment + 1, 0);
    for (int a = 1; a <= typedSegment; ++a) {
        charTable[a][0] = 0;
    }
    for (int a = 1; a <= typedSegment; ++a) {
        const unsigned char typed = TypedByte(typedPos + a - 1);
        for (int c = 1; c <= refSegment; ++c) {
            if (typed == RefByte(refPos + c - 1)) {
                charTable[a][c] = charTable[a - 1][c - 1] + 1;
            } else {
                charTable[a][c] = std::max(charTable[a - 1][c], charTable[a][c - 1]);
            }
        }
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
    int a = typedSegment;
    int c = refSegment;
    while (a >= 1 && c >= 1) {
        const int cell = charTable[a][c];
        if (cell == charTable[a][c - 1]) {
            if (a > c && cell == charTable[a - 1][c]) {
                push(mcExtra, TypedByte(typedPos + a - 1));
                --a;
            } else {
                push(mcMissing, RefByte(refPos + c - 1));
                --c;
            }
        } else if (cell == charTable[a - 1][c]) {
            push(mcExtra, TypedByte(typedPos + a - 1));
            --a;
        } else {
            push(kStepMatch, RefByte(refPos + c - 1));
            --a;
            --c;
        }
    }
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

void CEvaluator::MergeSubstitutions() {
    const size_t length = textLine.size();
    size_t write = 0;
    size_t unpairedExtra = 0;
    size_t unpairedMissing = 0;
    for (size_t read = 0; read < length; ++read) {
        const char text = textLine[read];
        const char mark = markLine[read];
        if (static_cast<unsigned char>(text) == mcExtra) {
            if (unpairedMissing > 0) {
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
