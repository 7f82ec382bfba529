/*
 * Splits a text into words at IsWordBoundary bytes and numbers them through a shared
 * WordDictionary. Build records each word's start and number once. Window then copies them from a
 * position on, moving cursor_ forward only, and numbers the tail of a word when that position
 * falls inside it.
 */
#include "evaluation/word_index.h"

#include "evaluation/line_access.h"

namespace zapis {
namespace {

bool IsSeparatorAt(const std::string& text, int pos) {
    return IsWordBoundary(static_cast<unsigned char>(text[pos]));
}

} // namespace

int WordIndex::IdOf(const std::string& text, int from, int* wordEnd, WordDictionary& dictionary) {
    const int length = static_cast<int>(text.size());
    int pos = from;
    while (pos < length && !IsSeparatorAt(text, pos)) {
        ++pos;
    }
    *wordEnd = pos;
    return dictionary.IdOf(std::string_view(text).substr(from, pos - from));
}

void WordIndex::Build(const std::string& text, WordDictionary& dictionary) {
    starts_.clear();
    ids_.clear();
    cursor_ = 0;
    const std::string_view bytes(text);
    const std::size_t length = bytes.size();
    const auto isSeparator = [&bytes](std::size_t pos) {
        return IsWordBoundary(static_cast<unsigned char>(bytes[pos]));
    };
    for (std::size_t pos = 0; pos < length;) {
        if (isSeparator(pos)) {
            ++pos;
            continue;
        }
        const std::size_t start = pos;
        while (pos < length && !isSeparator(pos)) {
            ++pos;
        }
        starts_.push_back(static_cast<int>(start));
        ids_.push_back(dictionary.IdOf(bytes.substr(start, pos - start)));
    }
}

int WordIndex::Window(const std::string& text, int from, int* starts, int* ids, int maxWords,
                      WordDictionary& dictionary) {
    int count = 0;
    const int length = static_cast<int>(text.size());
    // At position 0 or on a word's first byte, the word is already in starts_.
    const bool insideWord =
        from > 0 && from < length && !IsSeparatorAt(text, from) && !IsSeparatorAt(text, from - 1);
    if (insideWord && maxWords > 0) {
        int wordEnd = from;
        starts[0] = from;
        ids[0] = IdOf(text, from, &wordEnd, dictionary);
        count = 1;
    }
    // The start of a word cut into lies before from, so that word is skipped here and appears only
    // as its tail.
    while (cursor_ < starts_.size() && starts_[cursor_] < from) {
        ++cursor_;
    }
    for (std::size_t word = cursor_; word < starts_.size() && count < maxWords; ++word, ++count) {
        starts[count] = starts_[word];
        ids[count] = ids_[word];
    }
    // `starts` needs room for maxWords + 1 entries to hold this end mark.
    starts[count] = -1;
    return count;
}

} // namespace zapis
