#include "evaluation/word_dictionary.h"

#include <limits>

namespace zapis {

namespace {

constexpr std::size_t kInitialSlots = 1024; // a power of two

// FNV-1a over the bytes of a word.
std::uint32_t HashOf(std::string_view word) {
    std::uint32_t hash = 2166136261u;
    for (const char byte : word) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619u;
    }
    return hash;
}

} // namespace

void WordDictionary::Clear() {
    words_.clear();
    if (slots_.empty()) {
        slots_.resize(kInitialSlots);
    }
    // A new stamp empties every slot at once; only its wrap-around needs a sweep.
    if (stamp_ == std::numeric_limits<std::uint32_t>::max()) {
        slots_.assign(slots_.size(), Slot{});
        stamp_ = 0;
    }
    ++stamp_;
}

std::size_t WordDictionary::SlotOf(std::uint32_t hash) const {
    return (hash ^ (hash >> 16)) & (slots_.size() - 1);
}

int WordDictionary::IdOf(std::string_view word) {
    if (slots_.empty()) {
        Clear();
    }
    const std::uint32_t hash = HashOf(word);
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = SlotOf(hash);
    for (; slots_[slot].stamp == stamp_; slot = (slot + 1) & mask) {
        const Slot& taken = slots_[slot];
        if (taken.hash == hash && words_[static_cast<std::size_t>(taken.id)].bytes == word) {
            return taken.id;
        }
    }
    const int id = Size();
    slots_[slot] = Slot{hash, stamp_, id};
    words_.push_back(Word{word, hash});
    if (words_.size() * 2 > slots_.size()) {
        Grow();
    }
    return id;
}

// Doubles the slots and files every word again; at most half the slots are taken.
void WordDictionary::Grow() {
    slots_.assign(slots_.size() * 2, Slot{});
    stamp_ = 1;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t id = 0; id < words_.size(); ++id) {
        std::size_t slot = SlotOf(words_[id].hash);
        while (slots_[slot].stamp == stamp_) {
            slot = (slot + 1) & mask;
        }
        slots_[slot] = Slot{words_[id].hash, stamp_, static_cast<int>(id)};
    }
}

} // namespace zapis
