#include "evaluation/word_index.h"

#include "evaluation/line_access.h"

namespace zapis {
namespace {

bool IsSeparatorAt(const std::string& text, int pos) {
    return IsWordBoundary(static_cast<unsigned char>(text[pos]));
}

} // namespace

std::uint32_t WordIndex::KeyOf(const std::string& text, int from, int* wordEnd) {
    const int length = static_cast<int>(text.size());
    std::uint32_t key = 2166136261u;
    int pos = from;
    for (; pos < length && !IsSeparatorAt(text, pos); ++pos) {
        key = (key ^ static_cast<unsigned char>(text[pos])) * 16777619u;
    }
    *wordEnd = pos;
    return key;
}

void WordIndex::Build(const std::string& text) {
    starts_.clear();
    keys_.clear();
    cursor_ = 0;
    const int length = static_cast<int>(text.size());
    for (int pos = 0; pos < length;) {
        if (IsSeparatorAt(text, pos)) {
            ++pos;
            continue;
        }
        starts_.push_back(pos);
        keys_.push_back(KeyOf(text, pos, &pos));
    }
}

int WordIndex::Window(const std::string& text, int from, int* starts, std::uint32_t* keys, int maxWords) {
    int count = 0;
    const int length = static_cast<int>(text.size());
    const bool insideWord = from > 0 && from < length && !IsSeparatorAt(text, from) && !IsSeparatorAt(text, from - 1);
    if (insideWord && maxWords > 0) {
        int wordEnd = from;
        starts[0] = from;
        keys[0] = KeyOf(text, from, &wordEnd);
        count = 1;
    }
    while (cursor_ < starts_.size() && starts_[cursor_] < from) {
        ++cursor_;
    }
    for (std::size_t word = cursor_; word < starts_.size() && count < maxWords; ++word, ++count) {
        starts[count] = starts_[word];
        keys[count] = keys_[word];
    }
    starts[count] = -1;
    return count;
}

} // namespace zapis
