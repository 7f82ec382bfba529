#pragma once
// The words of one text, found once per comparison: their starts and their
// numbers in the comparison's word dictionary. The alignment asks for a window
// of words at ever later positions; the index hands them out without scanning
// the text again after every error.

#include "evaluation/word_dictionary.h"

#include <string>
#include <vector>

namespace zapis {

class WordIndex {
  public:
    // Indexes every word of `text` (words are separated by blanks and line ends).
    void Build(const std::string& text, WordDictionary& dictionary);

    // Fills `starts` and `ids` with up to `maxWords` words from position `from` on
    // and writes -1 after the last start; returns their number. A `from` inside a
    // word starts the window with the rest of that word. `from` must not decrease
    // between calls after a `Build`.
    int Window(const std::string& text, int from, int* starts, int* ids, int maxWords,
               WordDictionary& dictionary);

  private:
    // The number of the word that starts at `from`; `wordEnd` receives the
    // position of the separator or the text end that closes it.
    static int IdOf(const std::string& text, int from, int* wordEnd, WordDictionary& dictionary);

    std::vector<int> starts_;
    std::vector<int> ids_;
    std::size_t cursor_ = 0;
};

} // namespace zapis
