/*
 * Checks that WordDictionary numbers words by exact byte equality: each new word gets the next
 * number from 0 in the order first seen, a repeated word gets its earlier number back, and Clear
 * starts the numbering over. The last test fills the dictionary far past its first table and
 * checks that the numbers stay put.
 */
#include "evaluation/word_dictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zapis {
namespace {

TEST(WordDictionary, EqualBytesShareANumber) {
    // The words start at bytes 0, 4, 8, 12 and 15; the last one is four bytes long because its
    // final byte is a single non-ASCII byte.
    const std::string text = "dom dom Dom do dom\xE1";
    const std::string_view bytes(text);
    WordDictionary dictionary;
    dictionary.Clear();
    const int dom = dictionary.IdOf(bytes.substr(0, 3));
    EXPECT_EQ(dictionary.IdOf(bytes.substr(4, 3)), dom);
    EXPECT_NE(dictionary.IdOf(bytes.substr(8, 3)), dom); // letter case matters
    EXPECT_NE(dictionary.IdOf(bytes.substr(12, 2)), dom);
    EXPECT_NE(dictionary.IdOf(bytes.substr(15, 4)), dom); // so do diacritics
    // Five lookups but only four distinct byte strings, because the second "dom" reuses the first
    // number.
    EXPECT_EQ(dictionary.Size(), 4);
}

TEST(WordDictionary, ClearForgetsTheWords) {
    const std::string first = "prvy";
    const std::string second = "druhy";
    WordDictionary dictionary;
    dictionary.Clear();
    // After Clear the first word asked for gets number 0.
    EXPECT_EQ(dictionary.IdOf(first), 0);
    dictionary.Clear();
    EXPECT_EQ(dictionary.Size(), 0);
    // The second Clear makes "druhy" number 0, so "prvy", which is new again, becomes 1.
    EXPECT_EQ(dictionary.IdOf(second), 0);
    EXPECT_EQ(dictionary.IdOf(first), 1);
}

// Far more words than the first table holds: every word keeps its own number.
TEST(WordDictionary, KeepsTheNumbersWhileItGrows) {
    std::vector<std::string> words;
    for (int k = 0; k < 5000; ++k) {
        words.push_back("w" + std::to_string(k));
    }
    WordDictionary dictionary;
    // The second round checks that Clear on a dictionary that has already grown starts again at 0
    // and does not keep the old numbers.
    for (int round = 0; round < 2; ++round) {
        dictionary.Clear();
        for (int k = 0; k < 5000; ++k) {
            ASSERT_EQ(dictionary.IdOf(words[k]), k);
        }
        // The backward pass asks only for known words, so it must return the old numbers and add
        // nothing, which leaves Size at 5000.
        for (int k = 4999; k >= 0; --k) {
            ASSERT_EQ(dictionary.IdOf(words[k]), k);
        }
        EXPECT_EQ(dictionary.Size(), 5000);
    }
}

} // namespace
} // namespace zapis
