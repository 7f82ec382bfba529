#pragma once
// The distinct words of one comparison, each with a small number: two words
// have the same number exactly when their bytes are equal. The word table then
// compares numbers, and one bit vector per number tells in which columns of
// the reference window a typed word occurs.

#include <cstdint>
#include <string_view>
#include <vector>

namespace zapis {

class WordDictionary {
  public:
    // Forgets every word; the numbers start again at 0.
    void Clear();

    // The number of `word`, a new one for a word not seen since `Clear`. The
    // bytes must stay in place until the next `Clear`.
    int IdOf(std::string_view word);

    // How many numbers have been given out.
    int Size() const { return static_cast<int>(words_.size()); }

  private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t stamp = 0; // the slot is taken when this is the current stamp
        int id = 0;
    };
    struct Word {
        std::string_view bytes;
        std::uint32_t hash;
    };

    std::size_t SlotOf(std::uint32_t hash) const;
    void Grow();

    std::vector<Slot> slots_;
    std::vector<Word> words_;
    std::uint32_t stamp_ = 0;
};

} // namespace zapis
