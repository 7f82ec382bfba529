/*
 * Checks the four family stroke tables byte by byte, and checks that each layout index selects the
 * right family through both StrokeTableForLayout and InitStrokeTableForLayout. Costs maps a byte
 * to its stroke count, and any byte missing from the map is expected to cost 1. ExpectTable walks
 * all 256 bytes, so it catches wrong entries as well as stray extra ones. The family cases reuse
 * the same expected maps, so both Slovak layouts expect one table, while klNone, out-of-range and
 * negative indices expect the Czech one.
 */
#include "evaluation/keyboard_layout.h"
#include "evaluation/stroke_tables.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace zapis {
namespace {

using Costs = std::map<int, int>; // byte -> strokes, every other byte 1

// Both ends are included, so AddRange(costs, 0x41, 0x5A, 2) sets 26 bytes.
void AddRange(Costs& costs, int first, int last, int strokes) {
    for (int byte = first; byte <= last; ++byte) {
        costs[byte] = strokes;
    }
}

// A later Add or AddRange on the same byte replaces the earlier cost, so the order of the calls
// decides any overlap.
void Add(Costs& costs, std::initializer_list<int> bytes, int strokes) {
    for (const int byte : bytes) {
        costs[byte] = strokes;
    }
}

// Czech and Slovak both charge 2 for the ranges 0x30 to 0x39 and 0x41 to 0x5A, and differ in the
// single bytes listed at 2, 3 and 4 strokes.
Costs CzechCosts() {
    Costs costs;
    Add(costs, {0x21, 0x22, 0x25, 0x27, 0x28, 0x2F, 0x3A, 0x3B, 0x3C, 0x3E, 0x3F, 0x40, 0x5F, 0xA1, 0xF3}, 2);
    AddRange(costs, 0x30, 0x39, 2);
    AddRange(costs, 0x41, 0x5A, 2);
    Add(costs, {0x9D, 0xC1, 0xC9, 0xCD, 0xD3, 0xDA, 0xDD, 0xEF, 0xF2}, 3);
    Add(costs, {0x8A, 0x8E, 0xC8, 0xCC, 0xD8}, 4);
    return costs;
}

Costs SlovakCosts() {
    Costs costs;
    Add(costs,
        {0x21, 0x22, 0x25, 0x28, 0x29, 0x2F, 0x3A, 0x3B, 0x3C, 0x3E, 0x3F, 0x40, 0x5F, 0xA1, 0xE0, 0xE5,
         0xF3},
        2);
    AddRange(costs, 0x30, 0x39, 2);
    AddRange(costs, 0x41, 0x5A, 2);
    Add(costs, {0xC1, 0xC9, 0xCD, 0xD3, 0xDA, 0xDD, 0xEC, 0xEF, 0xF8}, 3);
    Add(costs, {0x8A, 0x8D, 0x8E, 0xBC, 0xC8, 0xCC, 0xCF, 0xD2, 0xD8}, 4);
    return costs;
}

// Unlike the Czech and Slovak tables, US and German charge 2 only for the range 0x41 to 0x5A, not
// 0x30 to 0x39, and have no 3- or 4-stroke bytes.
Costs UsCosts() {
    Costs costs;
    Add(costs, {0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x28, 0x29, 0x2A, 0x2B,
                0x3A, 0x3C, 0x3E, 0x3F, 0x40, 0x5E, 0x5F, 0x7B, 0x7C, 0x7D},
        2);
    AddRange(costs, 0x41, 0x5A, 2);
    return costs;
}

Costs GermanCosts() {
    Costs costs;
    Add(costs,
        {0x21, 0x22, 0x24, 0x25, 0x26, 0x28, 0x29, 0x2A, 0x2F, 0x3A, 0x3B, 0x3D, 0x3F, 0x5F, 0xA7, 0xC4, 0xD6,
         0xDC},
        2);
    AddRange(costs, 0x41, 0x5A, 2);
    return costs;
}

// The int loop variable indexes the table directly, and the failure message prints the byte in hex
// so it can be found in the lists above.
void ExpectTable(const StrokeTable& table, const Costs& costs) {
    for (int byte = 0; byte < 256; ++byte) {
        const auto it = costs.find(byte);
        EXPECT_EQ(table[byte], it == costs.end() ? 1 : it->second) << "byte 0x" << std::hex << byte;
    }
}

struct TableCase {
    std::string name;
    // Fills the given table in place and does not return one.
    void (*init)(StrokeTable&);
    Costs costs;
};

class StrokeTableTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(StrokeTableTest, HoldsTheFamilysStrokes) {
    StrokeTable table;
    // 9 is a cost no family uses, so any entry that init leaves untouched fails ExpectTable.
    table.fill(9); // every entry is overwritten
    GetParam().init(table);
    ExpectTable(table, GetParam().costs);
}

INSTANTIATE_TEST_SUITE_P(Rows, StrokeTableTest,
                         ::testing::Values(TableCase{"Czech", InitStrokeTableCzech, CzechCosts()},
                                           TableCase{"Slovak", InitStrokeTableSlovak, SlovakCosts()},
                                           TableCase{"Us", InitStrokeTableUs, UsCosts()},
                                           TableCase{"German", InitStrokeTableGerman, GermanCosts()}),
                         [](const auto& info) { return info.param.name; });

struct FamilyCase {
    std::string name;
    int layout;
    Costs costs;
};

class StrokeTableForLayoutTest : public ::testing::TestWithParam<FamilyCase> {};

// Both forms must agree: the returned table and the one filled in place are checked against the
// same map.
TEST_P(StrokeTableForLayoutTest, TakesTheLayoutsFamily) {
    const FamilyCase& c = GetParam();
    ExpectTable(StrokeTableForLayout(c.layout), c.costs);
    // Value-initialized to zeros, so here an untouched entry shows as 0 rather than 9.
    StrokeTable filled{};
    InitStrokeTableForLayout(filled, c.layout);
    ExpectTable(filled, c.costs);
}

// 42 and -1 lie outside the named layouts and are expected to fall to the Czech table, the same
// one as klNone.
INSTANTIATE_TEST_SUITE_P(Rows, StrokeTableForLayoutTest,
                         ::testing::Values(FamilyCase{"SlovakQwertz", klSlovakQwertz, SlovakCosts()},
                                           FamilyCase{"SlovakQwerty", klSlovakQwerty, SlovakCosts()},
                                           FamilyCase{"Us", klUs, UsCosts()},
                                           FamilyCase{"German", klGerman, GermanCosts()},
                                           FamilyCase{"None", klNone, CzechCosts()},
                                           FamilyCase{"CzechQwertz", klCzechQwertz, CzechCosts()},
                                           FamilyCase{"CzechQwerty", klCzechQwerty, CzechCosts()},
                                           FamilyCase{"OutOfRange", 42, CzechCosts()},
                                           FamilyCase{"Negative", -1, CzechCosts()}),
                         [](const auto& info) { return info.param.name; });

// Spot checks on bytes where the families differ: '=' costs 1 in both Czech and Slovak, the
// apostrophe costs 2 in Czech but 1 in Slovak, and '5' costs 1 in US and German.
TEST(StrokeTables, KeepTheirQuirks) {
    EXPECT_EQ(StrokeTableForLayout(klCzechQwertz)['='], 1);
    EXPECT_EQ(StrokeTableForLayout(klSlovakQwertz)['='], 1);
    EXPECT_EQ(StrokeTableForLayout(klCzechQwertz)['\''], 2);
    EXPECT_EQ(StrokeTableForLayout(klSlovakQwertz)['\''], 1);
    EXPECT_EQ(StrokeTableForLayout(klUs)['5'], 1);
    EXPECT_EQ(StrokeTableForLayout(klGerman)['5'], 1);
}

} // namespace
} // namespace zapis
