#pragma once
// CLineWrapper cuts the aligned text line and mark line of an evaluation into
// display lines of `lineWidth` characters, both strings at the same positions:
// after the last blank of an overlong line, after every line end, and hard
// (W + 1 bytes) when a line holds no blank. Only the text byte decides where a
// line may break.
//
// The object also carries the characters per editor line, the two header
// lines cut from an opened typed text and the typed text taken for evaluation;
// the wrapping itself reads only `lineWidth`.

#include <string>
#include <vector>

class CEvaluator;

class CLineWrapper {
  public:
    CLineWrapper() = default;

    // Rebuilds `textLines` and `markLines` from the evaluator's text and mark line.
    void Wrap(const CEvaluator& evaluator);
    void Wrap(const std::string& textLine, const std::string& markLine);

    // Offers one text byte and the mark byte beneath it to the pending line.
    // 1: the pair was placed here; 0: the caller appends it to the pending line.
    int AddChar(unsigned char text, unsigned char mark);

    // Wrapping.
    int lineWidth = 52; // 24..500, set before every wrapping
    std::vector<std::string> textLines;
    std::vector<std::string> markLines; // entry n belongs to textLines[n], same length
    int lastBlank = 0;                  // 0: none (a blank at position 0 is not remembered)
    int pendingLength = 0;
    std::string pendingText;
    std::string pendingMark;

    // Characters per editor line and the typed text, kept beside the wrapper.
    int editorLineChars = 0;
    std::string savedHeaderLine1; // the "Doba:" line of an opened typed text
    std::string savedHeaderLine2; // its "-----" line
    std::string rawTypedText;     // typed text as taken from the editor, CR LF, not normalised

  private:
    void FinishPendingLine();
    void SplitPendingLineAfterBlank();
};
