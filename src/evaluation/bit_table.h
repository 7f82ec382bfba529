#pragma once
// Longest-common-subsequence tables kept bit-parallel, one bit vector per row:
// bit c-1 of row a is set where cell (a, c) equals cell (a, c-1), so cell (a, c)
// is c minus the set bits below c. Row 0 has every bit set. A row follows from
// the one above it and the columns whose element equals the row's element:
//     matched = row & equal;  next = (row + matched) | (row & ~equal)
// The word table uses one 64-bit word per row (40 columns), the character
// table two (80 columns).

#include <bit>
#include <cstdint>
#include <utility>

namespace zapis {

// 128 columns: `low` holds columns 1 to 64, `high` the rest.
struct BitRow {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
};

inline int CountBits(std::uint64_t bits) {
#if defined(__POPCNT__)
    return std::popcount(bits);
#else
    // Without the instruction std::popcount is a library call; this is cheaper.
    bits -= (bits >> 1) & 0x5555555555555555u;
    bits = (bits & 0x3333333333333333u) + ((bits >> 2) & 0x3333333333333333u);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<int>((bits * 0x0101010101010101u) >> 56);
#endif
}

inline std::uint64_t BitsBelow(int column) {
    return column >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << column) - 1;
}

inline bool HasBit(std::uint64_t row, int bit) {
    return (row >> bit) & 1u;
}

inline bool HasBit(const BitRow& row, int bit) {
    return bit < 64 ? HasBit(row.low, bit) : HasBit(row.high, bit - 64);
}

// Cell (a, `column`) of a table whose row a is `row`.
inline int CellOf(std::uint64_t row, int column) {
    return column - CountBits(row & BitsBelow(column));
}

inline int CellOf(const BitRow& row, int column) {
    if (column <= 64) {
        return CellOf(row.low, column);
    }
    return column - CountBits(row.low) - CountBits(row.high & BitsBelow(column - 64));
}

inline std::uint64_t NextRow(std::uint64_t row, std::uint64_t equal) {
    const std::uint64_t matched = row & equal;
    return (row + matched) | (row & ~equal);
}

inline BitRow NextRow(const BitRow& row, const BitRow& equal) {
    const std::uint64_t matchedLow = row.low & equal.low;
    const std::uint64_t matchedHigh = row.high & equal.high;
    const std::uint64_t sumLow = row.low + matchedLow;
    const std::uint64_t carry = sumLow < row.low ? 1 : 0;
    return {sumLow | (row.low & ~equal.low), (row.high + matchedHigh + carry) | (row.high & ~equal.high)};
}

enum class WalkStep { extra, missing, match };

// Walks the table back from cell (a, c) while both are at least 1, telling
// `onStep` each step with the cell it leaves: the typed element a-1 given up
// (extra), the reference element c-1 given up (missing) or the two paired
// (match). Where giving up either keeps the score, the typed element goes only
// when more typed than reference elements remain. Returns where the walk
// stopped. The cells are followed by their differences, so only a step to the
// row above counts bits.
template <typename Row, typename OnStep>
std::pair<int, int> WalkBitTable(const Row* rows, int a, int c, OnStep&& onStep) {
    if (a < 1 || c < 1) {
        return {a, c};
    }
    int cell = CellOf(rows[a], c);
    int above = CellOf(rows[a - 1], c);
    while (a >= 1 && c >= 1) {
        const bool sameLeft = HasBit(rows[a], c - 1);
        const bool sameAbove = cell == above;
        if (sameLeft && !(a > c && sameAbove)) {
            onStep(WalkStep::missing, a, c);
            above -= HasBit(rows[a - 1], c - 1) ? 0 : 1;
            --c;
        } else if (sameLeft || sameAbove) {
            onStep(WalkStep::extra, a, c);
            --a;
            cell = above;
            above = a >= 1 ? CellOf(rows[a - 1], c) : 0;
        } else {
            onStep(WalkStep::match, a, c);
            --a;
            --c;
            --cell;
            above = a >= 1 ? CellOf(rows[a - 1], c) : 0;
        }
    }
    return {a, c};
}

} // namespace zapis
