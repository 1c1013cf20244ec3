/*
 * Keeps a section's cells in one flat array, column after column, next to a separately stored
 * size, and builds look-ups, edits, rotation and ordering on them. Single-cell reads and writes
 * pass through Inside, which tests the size and the grid, so the two may differ without an access
 * leaving the array. Shift, Count and SetAllProbabilities walk the raw grid instead and ignore the
 * size.
 */
#include "board/level/board_section_v2.h"

#include <cmath>
#include <utility>

#include "foundation/core/math_utils.h"

BoardSectionV2::BoardSectionV2(std::string name, int length) : name(std::move(name)) { SetSize(3, length); }

// The stride is the length, so a changed length moves the cells within the array: going from 3 x 2
// to 3 x 4, cell (1, 1) moves from entry 3 to entry 5. A negative extent gives an empty grid,
// while the size keeps the number as passed.
void BoardSectionV2::SetSize(int width, int length) {
    Grid fresh;
    fresh.width = std::max(width, 0);
    fresh.length = std::max(length, 0);
    fresh.cells.resize(static_cast<size_t>(fresh.width) * static_cast<size_t>(fresh.length));
    for (int x = 0; x < std::min(fresh.width, grid_.width); ++x)
        for (int y = 0; y < std::min(fresh.length, grid_.length); ++y)
            fresh.cells[static_cast<size_t>(x * fresh.length + y)] =
                grid_.cells[static_cast<size_t>(x * grid_.length + y)];
    grid_ = std::move(fresh);
    size_ = {width, length};
}

void BoardSectionV2::SetCells(Grid grid) { grid_ = std::move(grid); }

// Both tests are needed: after Clear the size still admits (0, 0), but the grid no longer holds
// it.
bool BoardSectionV2::Inside(int x, int y) const {
    return x >= 0 && y >= 0 && x < size_.x && y < size_.y && x < grid_.width && y < grid_.length;
}

// Returns a reference, so a miss needs a lasting null pointer to refer to.
const BoardSectionV2::CellPtr& BoardSectionV2::operator()(int x, int y) const {
    static const CellPtr none;
    if (!Inside(x, y)) return none;
    return grid_.cells[static_cast<size_t>(x * grid_.length + y)];
}

void BoardSectionV2::Set(Index2 index, CellPtr cell) {
    if (!Inside(index.x, index.y)) return;
    grid_.cells[static_cast<size_t>(index.x * grid_.length + index.y)] = std::move(cell);
}

void BoardSectionV2::Shift(int x, int y) {
    const int width = grid_.width, length = grid_.length;
    if (width < 1 || length < 1) return;
    std::vector<CellPtr> moved(grid_.cells.size());
    for (int c = 0; c < width; ++c)
        for (int r = 0; r < length; ++r) {
            // A rotation gives each cell its own target, so the pointers can be moved out without
            // one overwriting another. With 3 columns and x = 1, column 2 goes to 3 mod 3 = 0.
            int nc = MathUtils::Mod(c + x, width), nr = MathUtils::Mod(r + y, length);
            moved[static_cast<size_t>(nc * length + nr)] = std::move(grid_.cells[static_cast<size_t>(c * length + r)]);
        }
    grid_.cells = std::move(moved);
}

int BoardSectionV2::Count(Cell::Type type) const {
    int count = 0;
    for (const CellPtr& cell : grid_.cells) count += cell && cell->type == type;
    return count;
}

// Changes the cell objects themselves, so whoever shares them sees the new probability too.
void BoardSectionV2::SetAllProbabilities(float probability, Cell::Type forType) {
    for (const CellPtr& cell : grid_.cells)
        if (cell && cell->type == forType) cell->probability = probability;
}

bool BoardSectionV2::HasCellType(Cell::Type type) const {
    for (int y = 0; y < size_.y; ++y)
        for (int x = 0; x < size_.x; ++x)
            if (const CellPtr& cell = (*this)(x, y); cell && cell->type == type) return true;
    return false;
}

int BoardSectionV2::CompareTo(const BoardSectionV2& other) const {
    // Larger first: compare the other's weighting with this one's, a NaN below every number.
    const float a = other.weighting_, b = weighting_;
    // With weighting 3 here and 1 in the other, a = 1 is below b = 3 and the result is -1: this
    // section comes first. If only this weighting is NaN, the result is 1 and it comes last.
    const bool aNan = std::isnan(a), bNan = std::isnan(b);
    if (aNan != bNan) return aNan ? -1 : 1;
    if (!aNan && a != b) return a < b ? -1 : 1;
    return name.compare(other.name) < 0 ? -1 : name == other.name ? 0 : 1;
}
