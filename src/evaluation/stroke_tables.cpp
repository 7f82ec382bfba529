/*
 * Fills the per-byte keystroke tables of the four keyboard families and hands out one shared table
 * per family. Each Init function sets every byte to 1, then overwrites the listed bytes and ranges
 * with 2, 3 or 4. StrokeTableForLayout builds all four tables once, on its first call, and maps a
 * layout index to one of them.
 */
#include "evaluation/stroke_tables.h"

#include "evaluation/keyboard_layout.h"

#include <initializer_list>

namespace zapis {
namespace {

void SetCost(StrokeTable& table, std::initializer_list<unsigned char> bytes, int cost) {
    for (const unsigned char byte : bytes) {
        table[byte] = cost;
    }
}

void SetCostRange(StrokeTable& table, unsigned char first, unsigned char last, int cost) {
    // An int counter lets a range end at 0xFF; an unsigned char counter would wrap to 0 and the
    // loop would never stop.
    for (int byte = first; byte <= last; ++byte) {
        table[byte] = cost;
    }
}

} // namespace

void InitStrokeTableCzech(StrokeTable& table) {
    // The fill must come first: SetCost and SetCostRange overwrite only the bytes they list, so
    // every other byte keeps cost 1.
    table.fill(1);
    SetCost(table, {0x21, 0x22, 0x25, 0x27, 0x28, 0x2F}, 2);
    SetCostRange(table, 0x30, 0x39, 2);
    SetCost(table, {0x3A, 0x3B, 0x3C, 0x3E, 0x3F, 0x40}, 2);
    SetCostRange(table, 0x41, 0x5A, 2);
    SetCost(table, {0x5F, 0xA1, 0xF3}, 2);
    SetCost(table, {0x9D, 0xC1, 0xC9, 0xCD, 0xD3, 0xDA, 0xDD, 0xEF, 0xF2}, 3);
    SetCost(table, {0x8A, 0x8E, 0xC8, 0xCC, 0xD8}, 4);
}

void InitStrokeTableSlovak(StrokeTable& table) {
    table.fill(1);
    SetCost(table, {0x21, 0x22, 0x25, 0x28, 0x29, 0x2F}, 2);
    SetCostRange(table, 0x30, 0x39, 2);
    SetCost(table, {0x3A, 0x3B, 0x3C, 0x3E, 0x3F, 0x40}, 2);
    SetCostRange(table, 0x41, 0x5A, 2);
    SetCost(table, {0x5F, 0xA1, 0xE0, 0xE5, 0xF3}, 2);
    SetCost(table, {0xC1, 0xC9, 0xCD, 0xD3, 0xDA, 0xDD, 0xEC, 0xEF, 0xF8}, 3);
    SetCost(table, {0x8A, 0x8D, 0x8E, 0xBC, 0xC8, 0xCC, 0xCF, 0xD2, 0xD8}, 4);
}

void InitStrokeTableUs(StrokeTable& table) {
    table.fill(1);
    SetCostRange(table, 0x21, 0x26, 2); // ! " # $ % &
    SetCost(table, {0x28, 0x29, 0x2A, 0x2B, 0x3A, 0x3C, 0x3E, 0x3F, 0x40}, 2);
    SetCostRange(table, 0x41, 0x5A, 2);
    SetCost(table, {0x5E, 0x5F, 0x7B, 0x7C, 0x7D}, 2);
}

void InitStrokeTableGerman(StrokeTable& table) {
    table.fill(1);
    SetCost(table, {0x21, 0x22, 0x24, 0x25, 0x26, 0x28, 0x29, 0x2A, 0x2F, 0x3A, 0x3B, 0x3D, 0x3F}, 2);
    SetCostRange(table, 0x41, 0x5A, 2);
    SetCost(table, {0x5F, 0xA7, 0xC4, 0xD6, 0xDC}, 2);
}

void InitStrokeTableForLayout(StrokeTable& table, int layout) {
    switch (layout) {
    case klSlovakQwertz:
    case klSlovakQwerty:
        InitStrokeTableSlovak(table);
        break;
    case klUs:
        InitStrokeTableUs(table);
        break;
    case klGerman:
        InitStrokeTableGerman(table);
        break;
    default:
        InitStrokeTableCzech(table);
        break;
    }
}

const StrokeTable& StrokeTableForLayout(int layout) {
    // Function-local statics are initialised once, on the first call, and C++ makes that
    // initialisation thread-safe. The returned reference stays valid for the program's lifetime.
    static const auto make = [](int family) {
        StrokeTable table{};
        InitStrokeTableForLayout(table, family);
        return table;
    };
    static const StrokeTable slovak = make(klSlovakQwertz);
    static const StrokeTable us = make(klUs);
    static const StrokeTable german = make(klGerman);
    // klCzechQwertz reaches the default branch of InitStrokeTableForLayout, which fills the Czech
    // table.
    static const StrokeTable czech = make(klCzechQwertz);
    switch (layout) {
    case klSlovakQwertz:
    case klSlovakQwerty:
        return slovak;
    case klUs:
        return us;
    case klGerman:
        return german;
    // Any index other than the Slovak, US and German ones, an unknown one included, gets the Czech
    // table, as in InitStrokeTableForLayout.
    default:
        return czech;
    }
}

} // namespace zapis
