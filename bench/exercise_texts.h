#pragma once
// Generated exercise texts for the benchmarks: a Slovak-looking reference of
// 14400 bytes, a typed copy with about 5 % errors and an unrelated text.

#include <random>
#include <string>

namespace zapis::bench {

inline constexpr size_t kMaxTextBytes = 14400;

inline std::string MakeReference(unsigned seed, size_t size = kMaxTextBytes) {
    static const std::string letters =
        "aeiouklmnrstvzpdbh\xE1\xE4\xE8\xE9\xED\xBE\xF2\xF3\xF4\x9A\x9D\xFA\xFD\x9E";
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> wordLength(1, 9);
    std::uniform_int_distribution<int> letter(0, static_cast<int>(letters.size()) - 1);
    std::uniform_int_distribution<int> lineBreak(0, 11);
    std::string text;
    while (text.size() < size) {
        if (!text.empty()) {
            text += lineBreak(random) == 0 ? "\r\n" : " ";
        }
        for (int i = wordLength(random); i > 0; --i) {
            text += letters[letter(random)];
        }
    }
    text.resize(size);
    return text;
}

// About 5 % of the words carry an error: a substituted letter, a left-out word or an extra word.
inline std::string MakeTypedCopy(const std::string& reference, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> roll(0, 59);
    std::string typed;
    bool inWord = false;
    bool skipping = false;
    for (const char byte : reference) {
        const bool separator = byte == ' ' || byte == '\r' || byte == '\n';
        if (!separator && !inWord) {
            const int r = roll(random);
            skipping = r == 0;
            if (r == 1) {
                typed += "navyse ";
            }
        }
        inWord = !separator;
        if (skipping && !separator) {
            continue;
        }
        typed += (!separator && roll(random) == 2) ? 'x' : byte;
    }
    return typed;
}

} // namespace zapis::bench
