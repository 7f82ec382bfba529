/*
 * Computes an MD5 digest in pieces. Update adds bytes to a 64-byte buffer and runs Transform on
 * each full block, while a 64-bit bit count, split over two 32-bit words, keeps the total length.
 * FinalHex pads the message and adds the bit count through Update, so the last block goes through
 * Transform too, then writes the four state words out as hex, low byte first. Words are read and
 * written little-endian whatever the host's byte order is.
 */
#include "evaluation/checksum.h"

#include <algorithm>
#include <bit>

namespace {

// Per-round shift amounts and the sine-derived constants of RFC 1321.
constexpr std::array<int, 16> kShifts = {7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};

constexpr std::array<std::uint32_t, 64> kSines = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

// The message word each step adds: in order, then 5k+1, 3k+5 and 7k modulo 16.
constexpr std::array<int, 64> MakeWordOrder() {
    // Example for k = 1: the second round uses word 6, the third word 8 and the fourth word 7.
    std::array<int, 64> order{};
    for (int k = 0; k < 16; ++k) {
        order[k] = k;
        order[16 + k] = (5 * k + 1) % 16;
        order[32 + k] = (3 * k + 5) % 16;
        order[48 + k] = (7 * k) % 16;
    }
    return order;
}

constexpr std::array<int, 64> kWordOrder = MakeWordOrder();

std::uint32_t LoadLittleEndian(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
           std::uint32_t{bytes[3]} << 24;
}

void StoreLittleEndian(std::uint32_t value, unsigned char* bytes) {
    for (int k = 0; k < 4; ++k) {
        bytes[k] = static_cast<unsigned char>(value >> (8 * k));
    }
}

} // namespace

CZAPISChecksum::CZAPISChecksum() : state_{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476} {}

void CZAPISChecksum::Update(std::string_view bytes) {
    Update(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

void CZAPISChecksum::Update(const unsigned char* data, std::size_t length) {
    // The bytes already in the buffer are found from the count before it grows. Example: after 70
    // bytes the count is 560 bits, 560 >> 3 is 70, and 70 & 0x3F leaves 6.
    std::size_t used = (bitCount_[0] >> 3) & 0x3F;

    // The bit count is kept modulo 2^64, as RFC 1321 defines it.
    const std::uint64_t bits = (std::uint64_t{bitCount_[1]} << 32 | bitCount_[0]) + std::uint64_t{length} * 8;
    bitCount_[0] = static_cast<std::uint32_t>(bits);
    bitCount_[1] = static_cast<std::uint32_t>(bits >> 32);

    std::size_t taken = 0;
    const std::size_t room = 64 - used;
    // The new bytes fill the buffer, so it is finished and transformed, and then whole blocks are
    // transformed straight from the input. Example: with 6 used and 130 new, 58 finish the buffer,
    // one block covers bytes 58 to 121, and the last 8 are copied to offset 0.
    if (length >= room) {
        std::copy_n(data, room, buffer_.begin() + used);
        Transform(buffer_.data());
        for (taken = room; taken + 64 <= length; taken += 64) {
            Transform(data + taken);
        }
        used = 0;
    }
    std::copy_n(data + taken, length - taken, buffer_.begin() + used);
}

std::string CZAPISChecksum::FinalHex() {
    std::array<unsigned char, 8> lengthBytes{};
    // The length bytes are taken before padding, because the padding's own Update calls add to the
    // count.
    StoreLittleEndian(bitCount_[0], lengthBytes.data());
    StoreLittleEndian(bitCount_[1], lengthBytes.data() + 4);

    // Pad to 56 bytes modulo 64: one 0x80 byte, then zeros.
    const std::size_t used = (bitCount_[0] >> 3) & 0x3F;
    // The padding leaves 56 bytes modulo 64, so the 8 length bytes end a block. Example: 60 used
    // gives 60 bytes of padding, 120 in all. 56 used gives 64, the most the 64-byte padding array
    // can hold.
    const std::size_t padLength = used < 56 ? 56 - used : 120 - used;
    std::array<unsigned char, 64> padding{};
    padding[0] = 0x80;
    Update(padding.data(), padLength);
    Update(lengthBytes.data(), lengthBytes.size());

    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(32);
    for (const std::uint32_t word : state_) {
        for (int k = 0; k < 4; ++k) {
            const auto byte = static_cast<unsigned char>(word >> (8 * k));
            hex.push_back(kDigits[byte >> 4]);
            hex.push_back(kDigits[byte & 0x0F]);
        }
    }
    // The buffer is zeroed so the message's bytes do not stay in the object.
    buffer_.fill(0);
    return hex;
}

void CZAPISChecksum::Transform(const unsigned char* block) {
    std::array<std::uint32_t, 16> words{};
    for (int k = 0; k < 16; ++k) {
        words[k] = LoadLittleEndian(block + 4 * k);
    }

    std::uint32_t a = state_[0];
    std::uint32_t b = state_[1];
    std::uint32_t c = state_[2];
    std::uint32_t d = state_[3];
    // Each round is unrolled, so that the word order, the shifts and the mixing
    // function are constants of every step.
    const auto step = [&](int index, std::uint32_t mixed) {
        // The four registers rotate: a takes d, d takes c, c takes b, and b takes the new value.
        const std::uint32_t sum = a + mixed + kSines[index] + words[kWordOrder[index]];
        a = d;
        d = c;
        c = b;
        // Each round has four shifts that repeat in turn. Example: index 17 is round 1 and slot 1,
        // so it takes kShifts[5], which is 9.
        b += std::rotl(sum, kShifts[(index / 16) * 4 + index % 4]);
    };
#pragma GCC unroll 16
    for (int index = 0; index < 16; ++index) {
        step(index, (b & c) | (~b & d));
    }
#pragma GCC unroll 16
    for (int index = 16; index < 32; ++index) {
        step(index, (b & d) | (c & ~d));
    }
#pragma GCC unroll 16
    for (int index = 32; index < 48; ++index) {
        step(index, b ^ c ^ d);
    }
#pragma GCC unroll 16
    for (int index = 48; index < 64; ++index) {
        step(index, c ^ (b | ~d));
    }
    // The block's result is added to the state from before the block.
    state_[0] += a;
    state_[1] += b;
    state_[2] += c;
    state_[3] += d;
}
