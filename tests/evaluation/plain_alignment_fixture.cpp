/*
 * Aligns a typed string with a reference string the direct way, and writes the result as a text
 * line and a mark line of equal length. PlainAligner walks both strings from their starts: blanks
 * and line ends are paired, given up as extra, or marked missing one at a time. At a word, a
 * longest-common-subsequence table over at most 40 words finds the first typed word that equals a
 * reference word. The bytes before that pair are aligned with a second table over at most 80 bytes
 * each, and then the matched word is copied.
 */
#include "plain_alignment_fixture.h"

#include "evaluation/mark_char.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace zapis::testing {
namespace {

constexpr int kMaxWords = 40;
constexpr int kMaxSegment = 80;
constexpr unsigned char kStepMatch = ' ';

// Only the blank and mcLineEnd separate words. Any other byte counts as word content here,
// including the 0 returned past the end, so WordsEqual adds its own check for 0.
bool IsSeparator(unsigned char byte) {
    return byte == ' ' || byte == mcLineEnd;
}

class PlainAligner {
  public:
    PlainAligner(const std::string& reference, const std::string& typed)
        : ref_(reference), typed_(typed), refLength_(static_cast<int>(reference.size())),
          typedLength_(static_cast<int>(typed.size())) {}

    // A typed separator is given up before a reference separator is marked missing. So a blank
    // typed where a line end is expected yields an extra byte and then a missing one. A reference
    // separator facing a typed word byte is marked missing; a word byte facing anything else
    // starts a word alignment.
    PlainAlignment Run() {
        for (;;) {
            const bool typedLeft = typedPos_ < typedLength_;
            const bool refLeft = refPos_ < refLength_;
            if (!typedLeft && !refLeft) {
                return std::move(out_);
            }
            const unsigned char typed = TypedByte(typedPos_);
            const unsigned char ref = RefByte(refPos_);
            if (typedLeft && refLeft && typed == ref && IsSeparator(typed)) {
                Emit(typed, ' ');
                ++typedPos_;
                ++refPos_;
            } else if (typedLeft && IsSeparator(typed)) {
                EmitExtra(typed);
                ++typedPos_;
            } else if (refLeft && IsSeparator(ref)) {
                Emit(ref, mcMissing);
                ++refPos_;
            } else {
                AlignWords();
            }
        }
    }

  private:
    // Reads past the end give 0, so a lookahead at the last position needs no length check by the
    // caller.
    unsigned char TypedByte(int pos) const {
        return pos < typedLength_ ? static_cast<unsigned char>(typed_[pos]) : 0;
    }
    unsigned char RefByte(int pos) const {
        return pos < refLength_ ? static_cast<unsigned char>(ref_[pos]) : 0;
    }

    void Emit(unsigned char text, unsigned char mark) {
        out_.textLine.push_back(static_cast<char>(text));
        out_.markLine.push_back(static_cast<char>(mark));
    }
    // An extra typed byte shows as mcExtra in the text line with the typed byte itself in the mark
    // line, except that a typed blank is recorded as mcExtraSpace.
    void EmitExtra(unsigned char typed) {
        Emit(mcExtra, typed == ' ' ? static_cast<unsigned char>(mcExtraSpace) : typed);
    }

    // Skips any run of separators and records where each word starts, stopping after kMaxWords
    // words so the indices fit wordTable_.
    static std::vector<int> WordStarts(const std::string& text, int from) {
        std::vector<int> starts;
        const int length = static_cast<int>(text.size());
        for (int pos = from; pos < length && static_cast<int>(starts.size()) < kMaxWords;) {
            if (IsSeparator(static_cast<unsigned char>(text[pos]))) {
                ++pos;
                continue;
            }
            starts.push_back(pos);
            while (pos < length && !IsSeparator(static_cast<unsigned char>(text[pos]))) {
                ++pos;
            }
        }
        return starts;
    }

    // Words match only if they agree byte by byte and end at the same offset. 'ab' against 'abc'
    // reaches the end of 'ab' while the other side still has 'c', so the result is false.
    bool WordsEqual(int typedAt, int refAt) const {
        const auto ends = [](unsigned char byte) { return byte == 0 || IsSeparator(byte); };
        for (;; ++typedAt, ++refAt) {
            const unsigned char typed = TypedByte(typedAt);
            const unsigned char ref = RefByte(refAt);
            if (ends(typed) || ends(ref)) {
                return ends(typed) && ends(ref);
            }
            if (typed != ref) {
                return false;
            }
        }
    }

    // The walk shared by both tables; `step` is told 'x' (typed element given
    // up), 'm' (reference element given up) or '=' (a pair) with the cell.
    template <typename Table, typename Step>
    static std::pair<int, int> Walk(const Table& table, int a, int c, Step step) {
        // Backtracks toward (0, 0) and stops once either index is 0, returning what is left. A
        // cell equal to its left neighbour gives up the reference element, unless a > c and it
        // also equals the cell above; then the typed element goes. A cell equal only to the cell
        // above gives up the typed element. A cell equal to neither came from a match.
        while (a >= 1 && c >= 1) {
            const int cell = table[a][c];
            if (cell == table[a][c - 1]) {
                if (a > c && cell == table[a - 1][c]) {
                    step('x', a, c);
                    --a;
                } else {
                    step('m', a, c);
                    --c;
                }
            } else if (cell == table[a - 1][c]) {
                step('x', a, c);
                --a;
            } else {
                step('=', a, c);
                --a;
                --c;
            }
        }
        return {a, c};
    }

    // Walk runs backwards, so the last '=' it reports is the earliest matched pair. typedWord and
    // refWord therefore end on the first typed word that has a partner, and -1 means no word
    // matched.
    void AlignWords() {
        const std::vector<int> typedStarts = WordStarts(typed_, typedPos_);
        const std::vector<int> refStarts = WordStarts(ref_, refPos_);
        const int typedWords = static_cast<int>(typedStarts.size());
        const int refWords = static_cast<int>(refStarts.size());
        auto& table = wordTable_;
        for (int a = 1; a <= typedWords; ++a) {
            for (int c = 1; c <= refWords; ++c) {
                table[a][c] = WordsEqual(typedStarts[a - 1], refStarts[c - 1])
                                  ? table[a - 1][c - 1] + 1
                                  : std::max(table[a - 1][c], table[a][c - 1]);
            }
        }
        int typedWord = -1;
        int refWord = -1;
        Walk(table, typedWords, refWords, [&](char kind, int a, int c) {
            if (kind == '=') {
                typedWord = a - 1;
                refWord = c - 1;
            }
        });

        // Segments are the bytes from the current positions up to the anchor pair, separators
        // included, or to the ends when nothing matched. Each is capped at kMaxSegment so it fits
        // charTable_.
        int typedSegment = typedLength_ - typedPos_;
        int refSegment = refLength_ - refPos_;
        if (typedWord >= 0) {
            typedSegment = typedStarts[typedWord] - typedPos_;
            refSegment = refStarts[refWord] - refPos_;
        }
        typedSegment = std::min(typedSegment, kMaxSegment);
        refSegment = std::min(refSegment, kMaxSegment);
        if (typedSegment > 0 || refSegment > 0) {
            CompareSegment(typedSegment, refSegment);
            typedPos_ += typedSegment;
            refPos_ += refSegment;
        }
        // When a segment hits the cap, the word copy is left to later passes of Run, which
        // recompute the words from the new positions.
        if (typedSegment == kMaxSegment || refSegment == kMaxSegment) {
            return;
        }
        // Copies the anchor word with match marks. WordsEqual made the two words equal, so both
        // positions stop at the same separator. Without an anchor both positions are already at
        // their ends, and the loop does nothing.
        while (typedPos_ < typedLength_ && refPos_ < refLength_ && !IsSeparator(RefByte(refPos_)) &&
               !IsSeparator(TypedByte(typedPos_))) {
            Emit(TypedByte(typedPos_), ' ');
            ++typedPos_;
            ++refPos_;
        }
    }

    // Example: typed 'the ' against reference 'a ' share only the blank. The walk pairs the
    // blanks, gives up 'e' and 'h' while a > c, then marks 'a' missing at (1, 1), and 't' is left
    // over. The output reads extra t, missing a, extra h, extra e, matched blank.
    void CompareSegment(int typedSegment, int refSegment) {
        auto& table = charTable_;
        for (int a = 1; a <= typedSegment; ++a) {
            for (int c = 1; c <= refSegment; ++c) {
                table[a][c] = TypedByte(typedPos_ + a - 1) == RefByte(refPos_ + c - 1)
                                  ? table[a - 1][c - 1] + 1
                                  : std::max(table[a - 1][c], table[a][c - 1]);
            }
        }
        std::vector<std::pair<unsigned char, unsigned char>> steps; // kind and byte, last first
        auto [a, c] = Walk(table, typedSegment, refSegment, [&](char kind, int at, int ct) {
            if (kind == 'x') {
                steps.emplace_back(mcExtra, TypedByte(typedPos_ + at - 1));
            } else {
                steps.emplace_back(kind == 'm' ? static_cast<unsigned char>(mcMissing) : kStepMatch,
                                   RefByte(refPos_ + ct - 1));
            }
        });
        // Only one of these two loops can run, because Walk stops as soon as a or c reaches 0.
        for (; c > 0; --c) {
            steps.emplace_back(mcMissing, RefByte(refPos_ + c - 1));
        }
        for (; a > 0; --a) {
            steps.emplace_back(mcExtra, TypedByte(typedPos_ + a - 1));
        }
        // Replaying the steps in reverse restores reading order. Matched and missing steps emit
        // the reference byte with their mark.
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
            if (step->first == mcExtra) {
                EmitExtra(step->second);
            } else {
                Emit(step->second, step->first);
            }
        }
    }

    // The aligner holds references to the caller's strings. AlignPlainly builds and runs it in one
    // expression, so the arguments outlive it.
    const std::string& ref_;
    const std::string& typed_;
    const int refLength_;
    const int typedLength_;
    int refPos_ = 0;
    int typedPos_ = 0;
    PlainAlignment out_;
    // Row 0 and column 0 stay 0; the rest is filled before it is read.
    std::vector<std::array<int, kMaxWords + 1>> wordTable_ =
        std::vector<std::array<int, kMaxWords + 1>>(kMaxWords + 1);
    std::vector<std::array<int, kMaxSegment + 1>> charTable_ =
        std::vector<std::array<int, kMaxSegment + 1>>(kMaxSegment + 1);
};

} // namespace

PlainAlignment AlignPlainly(const std::string& reference, const std::string& typed) {
    return PlainAligner(reference, typed).Run();
}

} // namespace zapis::testing
