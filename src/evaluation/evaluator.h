#pragma once
// CEvaluator aligns the typed text with the reference text. Words are aligned
// first, by a longest common subsequence over windows of up to 40 words; the
// stretches in front of the first matched word are aligned character by
// character over at most 80 bytes of each text; the matched word is copied as
// correct and the process repeats. The result is two byte strings of equal
// length: the text line (every reference byte once, mcExtra for a typed byte
// without counterpart) and the mark line (what was typed at each position).

#include "evaluation/bit_table.h"
#include "evaluation/word_dictionary.h"
#include "evaluation/word_index.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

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
    // The character table of the current segment pair, one bit row per typed
    // byte (see bit_table.h): cell (a, c) is the length of the longest common
    // subsequence of the first a typed bytes and the first c reference bytes.
    zapis::BitRow charTable[kMaxSegment + 1] = {};
    unsigned char stepKinds[2 * kMaxSegment + 2] = {};
    unsigned char stepChars[2 * kMaxSegment + 2] = {};
    int refWordStarts[kMaxWords + 1] = {};
    int typedWordStarts[kMaxWords + 1] = {};
    // The word table, one bit row per typed word: cell (a, c) is the number of
    // matching words in the longest common subsequence of the first a typed
    // words and the first c reference words of the windows.
    std::uint64_t wordTable[kMaxWords + 1] = {};
    std::string referenceText;
    std::string typedText;
    std::string markLine;
    std::string textLine;

  private:
    zapis::WordDictionary wordDictionary;
    zapis::WordIndex typedWordIndex;
    zapis::WordIndex refWordIndex;
    int typedWordIds[kMaxWords] = {};
    int refWordIds[kMaxWords] = {};
    // Per word number, the columns of the reference window holding that word;
    // all 0 between two tables.
    std::vector<std::uint64_t> wordColumns;
    // Per byte, the columns of the reference segment holding that byte; all 0
    // between two tables.
    zapis::BitRow byteColumns[256] = {};

    void AlignWords();
    void BuildWordTable(int typedWords, int refWords);
    std::pair<int, int> FindFirstWordMatch(int typedWords, int refWords) const;
    void CompareSegment(int typedSegment, int refSegment);
    void BuildCharTable(int typedSegment, int refSegment);
    int WalkCharTable(int typedSegment, int refSegment);
    void CopyMatchedWord();
    // Copies the words at both positions as correct when they are equal.
    bool CopyEqualWord();
    void EmitMatch(unsigned char ch);
    void EmitExtra(unsigned char ch);
    void EmitMissing(unsigned char ch);

    // Bytes of the two texts; 0 past the end.
    unsigned char TypedByte(int pos) const;
    unsigned char RefByte(int pos) const;
};
