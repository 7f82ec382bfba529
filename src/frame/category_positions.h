#pragma once
// Where the three categories stand in the ribbon's category list.

namespace zapis {

struct CategoryPositions {
    int etalon;
    int editor;
    int result;
};

// 1, 2, 3 when the ribbon lists more than three categories, else 0, 1, 2.
constexpr CategoryPositions CategoryPositionsFor(int categoryCount) {
    return categoryCount > 3 ? CategoryPositions{1, 2, 3} : CategoryPositions{0, 1, 2};
}

} // namespace zapis
