/*
 * Checks how CEvaluator aligns typed text against a reference, using two lines of equal length.
 * The text line holds the reference, with an extra marker wherever a typed byte has no
 * counterpart. The mark line holds a blank for each match, the typed byte for each extra or
 * substituted byte, and a missing marker for each reference byte not typed. Hand-worked rows run
 * Compare and then MergeSubstitutions, which joins a neighbouring extra and missing byte into one
 * substitution. Targeted tests cover the 80-byte pieces that long texts are aligned in, and
 * property tests compare the unmerged output with the fixture's plain table alignment.
 */
#include "evaluation/evaluator.h"

#include "evaluation/mark_char.h"
#include "evaluation/text_normalization.h"
#include "plain_alignment_fixture.h"
#include "support/readable_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

namespace zapis {
namespace {

using testing::Bytes;
using testing::Readable;

// Copies of the evaluator's two output lines, taken before the evaluator is destroyed.
struct Alignment {
    std::string textLine;
    std::string markLine;
};

// Builds a fresh evaluator for each call, so nothing carries over between the merged and unmerged
// runs. A Compare result other than 1 is recorded without stopping the test, so the lines are
// still returned.
Alignment Align(const std::string& reference, const std::string& typed, bool merge) {
    auto evaluator = std::make_unique<CEvaluator>();
    evaluator->referenceText = reference;
    evaluator->typedText = typed;
    EXPECT_EQ(evaluator->Compare(), 1);
    if (merge) {
        // The merge rewrites in place the lines Compare left, so it must come after Compare.
        evaluator->MergeSubstitutions();
    }
    return {evaluator->textLine, evaluator->markLine};
}

// Reference, typed, final lines, and the lines before the merge where it changes them.
struct AlignmentCase {
    const char* name;
    const char* reference;
    const char* typed;
    const char* textLine;
    const char* markLine;
    // Null when the merge leaves Compare's output unchanged; the test then expects the final lines
    // before the merge too.
    const char* textBeforeMerge = nullptr;
    const char* markBeforeMerge = nullptr;
};

class AlignmentExamples : public ::testing::TestWithParam<AlignmentCase> {};

// Bytes turns the readable row into evaluator input and Readable turns the output back, so the
// rows stay legible.
TEST_P(AlignmentExamples, CompareThenMerge) {
    const auto& row = GetParam();
    const Alignment merged = Align(Bytes(row.reference), Bytes(row.typed), true);
    EXPECT_EQ(Readable(merged.textLine), row.textLine);
    EXPECT_EQ(Readable(merged.markLine), row.markLine);

    const Alignment compared = Align(Bytes(row.reference), Bytes(row.typed), false);
    EXPECT_EQ(Readable(compared.textLine), row.textBeforeMerge ? row.textBeforeMerge : row.textLine);
    EXPECT_EQ(Readable(compared.markLine), row.markBeforeMerge ? row.markBeforeMerge : row.markLine);
}

// In the rows, ␣ is a blank (a match in the mark line), ¶ a line end, ÷ the extra marker and ¬ the
// missing marker; a typed blank shows as … in the mark line. For substitution, Compare puts the
// typed x as an extra before the reference e and marks the e missing (d÷ef over x¬); the merge
// keeps x over e. In transposed_letters and swapped_words the extra and missing bytes are not
// neighbours, so nothing merges: typed "cat " is extra, "the " matches, and the reference "cat "
// is missing.
INSTANTIATE_TEST_SUITE_P(
    Worked, AlignmentExamples,
    ::testing::Values(
        AlignmentCase{"identical", "abc␣def␣ghi", "abc␣def␣ghi", "abc␣def␣ghi", "␣␣␣␣␣␣␣␣␣␣␣"},
        AlignmentCase{"substitution", "abc␣def␣ghi", "abc␣dxf␣ghi", "abc␣def␣ghi", "␣␣␣␣␣x␣␣␣␣␣",
                      "abc␣d÷ef␣ghi", "␣␣␣␣␣x¬␣␣␣␣␣"},
        AlignmentCase{"left_out_word", "abc␣def␣ghi", "abc␣ghi", "abc␣def␣ghi", "␣␣␣␣¬¬¬¬␣␣␣"},
        AlignmentCase{"extra_word", "abc␣def␣ghi", "abc␣def␣xyz␣ghi", "abc␣def␣÷÷÷÷ghi", "␣␣␣␣␣␣␣␣xyz…␣␣␣"},
        AlignmentCase{"doubled_blank", "abc␣def", "abc␣␣def", "abc␣÷def", "␣␣␣␣…␣␣␣"},
        AlignmentCase{"missing_blank", "abc␣def", "abcdef", "abc␣def", "␣␣␣¬␣␣␣"},
        AlignmentCase{"blank_for_line_end", "abc¶def", "abc␣def", "abc¶def", "␣␣␣…␣␣␣", "abc÷¶def",
                      "␣␣␣…¬␣␣␣"},
        AlignmentCase{"line_end_for_blank", "abc␣def", "abc¶def", "abc␣def", "␣␣␣¶␣␣␣", "abc÷␣def",
                      "␣␣␣¶¬␣␣␣"},
        AlignmentCase{"stops_in_the_middle", "abc␣def␣ghi", "abc␣de", "abc␣def␣ghi", "␣␣␣␣␣␣¬¬¬¬¬"},
        AlignmentCase{"typed_beyond_the_end", "abc", "abc␣def", "abc÷÷÷÷", "␣␣␣…def"},
        AlignmentCase{"wrong_case", "Ahoj␣svet", "ahoj␣svet", "Ahoj␣svet", "a␣␣␣␣␣␣␣␣", "÷Ahoj␣svet",
                      "a¬␣␣␣␣␣␣␣␣"},
        AlignmentCase{"transposed_letters", "abcd", "acbd", "a÷bcd", "␣c␣¬␣"},
        AlignmentCase{"two_extra_one_missing", "abc␣def", "axyc␣def", "ab÷c␣def", "␣xy␣␣␣␣␣", "a÷b÷c␣def",
                      "␣x¬y␣␣␣␣␣"},
        AlignmentCase{"one_word_of_three", "a␣b␣a", "a", "a␣b␣a", "␣¬¬¬¬"},
        AlignmentCase{"three_words_of_one", "a", "a␣b␣a", "a÷÷÷÷", "␣…b…a"},
        AlignmentCase{"swapped_words", "the␣cat␣sat", "cat␣the␣sat", "÷÷÷÷the␣cat␣sat", "cat…␣␣␣␣¬¬¬¬␣␣␣"},
        AlignmentCase{"nothing_typed", "ab", "", "ab", "¬¬"},
        AlignmentCase{"no_reference", "", "ab", "÷÷", "ab"}),
    [](const auto& info) { return std::string(info.param.name); });

// Compares raw bytes, so the mark line must be exactly reference.size() copies of mcMissing, with
// no other mark at the blank or the line end.
TEST(Alignment, NothingTypedMarksBlanksAndLineEndsMissingToo) {
    const std::string reference = Bytes("ab␣cd¶ef");
    const Alignment result = Align(reference, "", true);
    EXPECT_EQ(result.textLine, reference);
    EXPECT_EQ(result.markLine, std::string(reference.size(), static_cast<char>(mcMissing)));
}

// 200 words of 6 bytes plus "koniec" make 1206 bytes, far more than one 80-byte piece, so the
// missing marks must continue through many cycles after the typed word matches the first five
// bytes.
TEST(Alignment, LongUntypedRestIsMarkedMissingAcrossManyCycles) {
    std::string reference;
    for (int word = 0; word < 200; ++word) {
        reference += "slovo ";
    }
    reference += "koniec";
    const Alignment result = Align(reference, "slovo", true);
    EXPECT_EQ(result.textLine, reference);
    EXPECT_EQ(result.markLine.substr(0, 5), "     ");
    // From byte 5 on, including the blank after the matched word, only mcMissing may appear.
    EXPECT_EQ(result.markLine.find_first_not_of(static_cast<char>(mcMissing), 5), std::string::npos);
}

TEST(Alignment, UnrelatedTextsAreAlignedInPiecesOfEightyBytes) {
    const std::string reference(200, 'a');
    const std::string typed(200, 'b');
    const Alignment result = Align(reference, typed, false);
    // Each cycle aligns 80 bytes of each text (then the last 40): every byte is extra or missing,
    // alternating by the tie rule, and the merge pairs them into substitutions.
    ASSERT_EQ(result.textLine.size(), 400u);
    // Under the tie rule, each pair starts with the typed b as extra; 400 is the 200 reference
    // bytes plus 200 extra markers.
    EXPECT_EQ(result.markLine.substr(0, 4), "b\xAC"
                                            "b\xAC");
    // Merging turns each extra and missing pair into one substitution, so the text line shrinks
    // back to the 200 reference bytes and the mark line is exactly the typed bytes.
    const Alignment merged = Align(reference, typed, true);
    EXPECT_EQ(merged.textLine, reference);
    EXPECT_EQ(merged.markLine, typed);
}

TEST(Alignment, WordLongerThanEightyBytesIsAlignedInPieces) {
    std::string reference(100, 'k');
    std::string typed = reference;
    typed[90] = 'x';
    const Alignment result = Align(reference, typed, true);
    // The first 80 bytes match; the last 20 are aligned on their own, where the x and the
    // k it replaced are not neighbours and stay an extra and a missing byte.
    EXPECT_EQ(result.textLine, std::string(90, 'k') + "\xF7" + std::string(10, 'k'));
    // The mark line has 90 matches, the x at the extra position, and 9 matches pairing typed k
    // 91–99 with reference k 90–98. The last reference k is missing, and both lines are 101 bytes.
    EXPECT_EQ(result.markLine, std::string(90, ' ') + "x" + std::string(9, ' ') + "\xAC");
}

TEST(Alignment, MatchedWordMoreThanEightyBytesAheadIsFoundInTheNextCycle) {
    const std::string reference = std::string(90, 'q') + " cie\xBE";
    const std::string typed = "cie\xBE";
    const Alignment result = Align(reference, typed, true);
    EXPECT_EQ(result.textLine, reference);
    // The 90 bytes and the blank (91 bytes) are all missing; the four bytes of the word match even
    // though they start past the first 80 bytes.
    EXPECT_EQ(result.markLine, std::string(91, static_cast<char>(mcMissing)) + "    ");
}

TEST(Alignment, MarkerBytesInTheTextAreNotEscaped) {
    // A typed ÷ before a matching word stays an extra byte; the text line still reads back the reference.
    const Alignment result = Align("ab cd",
                                   "\xF7"
                                   "ab cd",
                                   true);
    EXPECT_EQ(result.textLine, "\xF7"
                               "ab cd");
    // The mark line holds the typed byte at the extra position, and here it equals the marker byte
    // in the text line.
    EXPECT_EQ(result.markLine, "\xF7     ");
}

// Random Slovak-looking texts: the two lines always have equal length and the text
// line without its extra markers is the reference.
std::string RandomText(std::mt19937& random, int words) {
    static const std::string letters =
        "aeiouklmnrstvzp\xE1\xE4\xE8\xEF\xE9\xED\xE5\xBE\xF2\xF3\xF4\xE0\x9A\x9D\xFA\xFD\x9E";
    std::uniform_int_distribution<int> wordLength(1, 9);
    std::uniform_int_distribution<int> letter(0, static_cast<int>(letters.size()) - 1);
    std::uniform_int_distribution<int> separator(0, 19);
    std::string text;
    for (int word = 0; word < words; ++word) {
        // Roll 0 gives a CR LF pair (5 %), 1 gives two blanks (5 %), anything else one blank, and
        // 2 also puts a tab before the word. The roll is drawn for the first word too, which gets
        // no separator but can still get the tab.
        const int kind = separator(random);
        if (word > 0) {
            text += kind == 0 ? "\r\n" : (kind == 1 ? "  " : " ");
        }
        if (kind == 2) {
            text += '\t';
        }
        for (int i = wordLength(random); i > 0; --i) {
            text += letters[letter(random)];
        }
    }
    return text;
}

std::string Mutate(std::mt19937& random, const std::string& text) {
    std::uniform_int_distribution<int> roll(0, 99);
    std::string typed;
    for (const char byte : text) {
        // Out of 100: 0–2 drop the byte, 3–5 replace it with x, 6–7 keep it and append a
        // blank-delimited extra word, and 8–99 keep it.
        const int r = roll(random);
        if (r < 3) {
            continue; // left out
        }
        if (r < 6) {
            typed += 'x'; // substituted
            continue;
        }
        typed += byte;
        if (r < 8) {
            typed += " n\xE1hodn\xE9 "; // extra words
        }
    }
    return typed;
}

TEST(AlignmentProperty, LinesHaveEqualLengthAndTextLineRestoresTheReference) {
    std::mt19937 random(20261214);
    auto evaluator = std::make_unique<CEvaluator>();
    // One evaluator serves all 3000 rounds, so each Compare must rebuild its lines from the
    // current texts.
    for (int round = 0; round < 3000; ++round) {
        std::string reference = RandomText(random, 1 + round % 60);
        // Every seventh round types an unrelated text of round % 50 words, zero words included.
        std::string typed = round % 7 == 0 ? RandomText(random, round % 50) : Mutate(random, reference);
        // Both texts are trimmed and normalized before Compare, and the restored line is checked
        // against the normalized reference.
        TrimTextEnd(reference);
        NormalizeText(reference);
        TrimTextEnd(typed);
        NormalizeText(typed);
        evaluator->referenceText = reference;
        evaluator->typedText = typed;
        evaluator->Compare();
        // The unmerged lines are checked first, then the same alignment is merged in place and
        // checked again; both invariants must hold at each stage.
        for (const bool merged : {false, true}) {
            if (merged) {
                evaluator->MergeSubstitutions();
            }
            ASSERT_EQ(evaluator->textLine.size(), evaluator->markLine.size()) << "round " << round;
            std::string restored = evaluator->textLine;
            std::erase(restored, static_cast<char>(mcExtra));
            ASSERT_EQ(restored, reference) << "round " << round;
        }
    }
}

// Texts over a tiny alphabet, so that equal words and equal bytes abound and the
// tie rules decide; some words are longer than the 80-byte pieces.
std::string TieText(std::mt19937& random, const std::string& letters, int words) {
    std::uniform_int_distribution<int> letter(0, static_cast<int>(letters.size()) - 1);
    std::uniform_int_distribution<int> roll(0, 99);
    std::string text;
    for (int word = 0; word < words; ++word) {
        // One roll decides both. Below 8 the separator is the byte 0xB6, 8–15 gives two blanks,
        // else one. The first word gets a leading separator only when the roll is below 10.
        const int kind = roll(random);
        if (word > 0 || kind < 10) {
            text += kind < 8 ? "\xB6" : (kind < 16 ? "  " : " ");
        }
        // A roll below 4 makes a word of 60–159 letters, so some cross an 80-byte piece boundary;
        // other words have 1–4 letters.
        const int length = kind < 4 ? 60 + roll(random) : 1 + roll(random) % 4;
        for (int i = 0; i < length; ++i) {
            text += letters[letter(random)];
        }
    }
    return text;
}

// Each byte kept, left out, replaced, or followed by an inserted byte or word.
std::string TieTypo(std::mt19937& random, const std::string& text, const std::string& letters) {
    std::uniform_int_distribution<int> roll(0, 99);
    std::uniform_int_distribution<int> letter(0, static_cast<int>(letters.size()) - 1);
    std::string typed;
    for (const char byte : text) {
        // Rolls 0–7 drop the byte and 8–15 replace it with a random letter, which may equal it.
        // Rolls 94–96 add one letter after it and 97–99 add a blank-delimited one-letter word.
        const int r = roll(random);
        if (r < 8) {
            continue;
        }
        typed += r < 16 ? letters[letter(random)] : byte;
        if (r >= 94) {
            const char inserted = letters[letter(random)];
            typed += r >= 97 ? std::string{' ', inserted, ' '} : std::string(1, inserted);
        }
    }
    return typed;
}

TEST(AlignmentProperty, AgreesWithThePlainTables) {
    std::mt19937 random(141226);
    const std::string alphabets[] = {"a", "ab", "abc", "ab\xE1"};
    auto evaluator = std::make_unique<CEvaluator>();
    for (int round = 0; round < 800; ++round) {
        // Rounds cycle through the four alphabets; with the one-letter alphabet all words of a
        // length and all bytes are equal, so only the tie rules decide.
        const std::string& letters = alphabets[round % 4];
        const std::string reference = TieText(random, letters, 1 + round % 70);
        std::string typed;
        // Round % 5 gives an unrelated text of the same letters, an unrelated text of up to 89
        // words in possibly other letters, or, in three rounds of five, a typo copy.
        switch (round % 5) {
        case 0:
            typed = TieText(random, letters, round % 60); // unrelated
            break;
        case 1:
            typed = TieText(random, alphabets[(round / 5) % 4], round % 90); // unrelated, other letters
            break;
        default:
            typed = TieTypo(random, reference, letters);
            break;
        }
        evaluator->referenceText = reference;
        evaluator->typedText = typed;
        evaluator->Compare();
        const testing::PlainAlignment plain = testing::AlignPlainly(reference, typed);
        // Texts go in raw, without trimming or normalization, and the unmerged lines must equal
        // the plain alignment; Readable only makes a failure message legible.
        ASSERT_EQ(Readable(evaluator->textLine), Readable(plain.textLine)) << "round " << round;
        ASSERT_EQ(Readable(evaluator->markLine), Readable(plain.markLine)) << "round " << round;
    }
}

TEST(AlignmentProperty, AgreesWithThePlainTablesOnExercises) {
    std::mt19937 random(20261215);
    auto evaluator = std::make_unique<CEvaluator>();
    for (int round = 0; round < 60; ++round) {
        // The last rounds have more distinct words than the word numbering first makes room for.
        const int words = round < 57 ? 40 + 3 * round : 900;
        std::string reference = RandomText(random, words);
        // Every fourth round types an unrelated text of the same word count; unlike the tie test,
        // both texts are normalized and compared as raw bytes.
        std::string typed = round % 4 == 0 ? RandomText(random, words) : Mutate(random, reference);
        for (std::string* text : {&reference, &typed}) {
            TrimTextEnd(*text);
            NormalizeText(*text);
        }
        evaluator->referenceText = reference;
        evaluator->typedText = typed;
        evaluator->Compare();
        const testing::PlainAlignment plain = testing::AlignPlainly(reference, typed);
        ASSERT_EQ(evaluator->textLine, plain.textLine) << "round " << round;
        ASSERT_EQ(evaluator->markLine, plain.markLine) << "round " << round;
    }
}

} // namespace
} // namespace zapis
