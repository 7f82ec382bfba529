#pragma once
// CZAPISChecksum: the MD5 digest (RFC 1321) that signs an evaluated text. The
// text's bytes are hashed as they are, Windows-1250, without any conversion.
// Each digest uses a fresh object.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class CZAPISChecksum {
  public:
    CZAPISChecksum();
    virtual ~CZAPISChecksum() = default;

    // Feeds bytes; every complete 64-byte block is transformed at once.
    void Update(const unsigned char* data, std::size_t length);
    void Update(std::string_view bytes);

    // Pads, appends the bit count and returns the digest as 32 lower-case
    // hexadecimal digits. The object is spent afterwards.
    std::string FinalHex();

    // "Podpis: " followed by the digest of all bytes of `text`: always 40 characters.
    static std::string MakeSignatureLine(std::string_view text);

  private:
    void Transform(const unsigned char* block);

    std::array<unsigned char, 64> buffer_{};
    std::array<std::uint32_t, 2> bitCount_{}; // low word first
    std::array<std::uint32_t, 4> state_{};
};
