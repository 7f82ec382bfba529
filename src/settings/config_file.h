#pragma once
// The directory configuration file "ZapisEditorDir.CFG" beside the program.
// An entry is its key, any bytes other than '!' and '"', then the directory in
// double quotes; line ends mean nothing. The reader is plain C++ so that it can
// be fuzzed on its own.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zapis {

inline constexpr std::string_view kConfigFileName = "ZapisEditorDir.CFG";
// Only the first bytes of the file count.
inline constexpr std::size_t kConfigReadLimit = 2000;
// A key is recognised by this many leading characters.
inline constexpr std::size_t kConfigKeyLength = 8;
inline constexpr std::size_t kConfigValueLimit = 198;

// The value of `key` in the file's bytes (Windows-1250), or nothing when the
// key is missing, disabled by a '!' after it, or has no opening quote.
//
// The key search counts matched characters; a byte that breaks a match starts
// the count again from zero and is not compared with the key's first
// character, so "DDIR_ARCH" does not hold "DIR_ARCH". A value ends at its
// closing quote, at the end of the bytes or after kConfigValueLimit bytes, and
// at a zero byte, which would end it as a text.
inline std::optional<std::string> FindConfigValue(std::string_view bytes, std::string_view key) {
    bytes = bytes.substr(0, kConfigReadLimit);
    const std::size_t keyLength = std::min(key.size(), kConfigKeyLength);
    if (keyLength == 0) {
        return std::nullopt;
    }
    std::size_t position = 0;
    std::size_t matched = 0;
    while (position < bytes.size() && matched < keyLength) {
        matched = bytes[position] == key[matched] ? matched + 1 : 0;
        ++position;
    }
    if (matched < keyLength) {
        return std::nullopt;
    }
    for (; position < bytes.size(); ++position) {
        if (bytes[position] == '!') {
            return std::nullopt;
        }
        if (bytes[position] == '"') {
            std::string_view value = bytes.substr(position + 1, kConfigValueLimit);
            value = value.substr(0, value.find_first_of(std::string_view("\"\0", 2)));
            return std::string(value);
        }
    }
    return std::nullopt;
}

} // namespace zapis
