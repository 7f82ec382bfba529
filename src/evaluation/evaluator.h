#pragma once
// CEvaluator aligns the typed text with the reference text. Words are aligned
// first, by a longest common subsequence over windows of up to 40 words; the
// stretches in front of the first matched word are aligned character by
// character over at most 80 bytes of each text; the matched word is copied as
// correct and the process repeats. The result is two byte strings of equal
// length: the text line (every reference byte once, mcExtra for a typed byte
// without counterpart) and the mark line (what was typed at each position).

#include "evaluation/word_index.h"

#include <cstdint>
#include <string>
#include <utility>


class CEvaluator {
public:
    static constexpr int kMaxWords = 40;
    static constexpr int kMaxSegment = 80;

    CEvaluator() = default;

    // Aligns `typedText` with `referenceText` into `textLine` and `markLine`. Always 1.
    int Compare();
    // Turns neighbouring extra and missing characters into substitutions.
    void MergeSubstitutions();

    int refLength = 0;
    int refPos = 0;
    int typedLength = 0;
    int typedPos = 0;
    int charTable[kMaxSegment + 1][kMaxSegment + 1] = {};
    unsigned char stepKinds[2 * kMaxSegment + 2] = {};
    unsigned char stepChars[2 * kMaxSegment + 2] = {};
    int refWordStarts[kMaxWords + 1] = {};
    int typedWordStarts[kMaxWords + 1] = {};
    // The word table, one bit vector per typed word: bit c-1 of row a is clear where
    // cell (a, c) exceeds cell (a, c-1), so cell (a, c) = c - the set bits below c.
    // Cell (a, c) is the number of matching words in the longest common subsequence
    // of the first a typed words and the first c reference words of the windows.
    std::uint64_t wordTable[kMaxWords + 1] = {};
    std::string referenceText;
    std::string typedText;
    std::string markLine;
    std::string textLine;

private:
    zapis::WordIndex typedWordIndex;
    zapis::WordIndex refWordIndex;
    std::uint32_t typedWordKeys[kMaxWords] = {};
    std::uint32_t refWordKeys[kMaxWords] = {};

    void AlignWords();
    void BuildWordTable(int typedWords, int refWords);
    bool WordsEqual(int typedAt, int refAt) const;
    int WordCell(int typedWords, int refWords) const;
    std::pair<int, int> FindFirstWordMatch(int typedWords, int refWords) const;
    void CompareSegment(int typedSegment, int refSegment);
    void BuildCharTable(int typedSegment, int refSegment);
    int WalkCharTable(int typedSegment, int refSegment);
    void CopyMatchedWord();
    void EmitMatch(unsigned char ch);
    void EmitExtra(unsigned char ch);
    void EmitMissing(unsigned char ch);

    // Bytes of the two texts; 0 past the end.
    unsigned char TypedByte(int pos) const;
    unsigned char RefByte(int pos) const;
};
