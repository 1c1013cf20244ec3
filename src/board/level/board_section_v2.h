#pragma once
// A section of a level: a named rectangle of cells that the level generator lays onto the board as a whole, drawn
// among the level's sections in proportion to its weighting and, when allowed, with its columns rotated sideways.
// Cells are held [column, row], zero-based, and shared with the board that they are laid onto.

#include <memory>
#include <string>
#include <vector>

#include "board/cell.h"
#include "foundation/core/index.h"
#include "foundation/core/weighting.h"

class BoardSectionV2 : public Weighting::Weighted {
public:
    using CellPtr = std::shared_ptr<Cell>;

    /// A grid of cells [column, row], the row index running fastest: entry (x, y) is cells[x * length + y].
    struct Grid {
        int width = 0;
        int length = 0;
        std::vector<CellPtr> cells;
    };

    BoardSectionV2() = default;
    /// Three columns by `length` rows, all empty, weighting 1, shift allowed.
    BoardSectionV2(std::string name, int length);

    std::string name;
    bool canShiftX = true;

    float weighting() const override { return weighting_; }
    void SetWeighting(float weighting) override { weighting_ = weighting; }
    /// x the width in columns, y the length in rows.
    Index2 size() const { return size_; }

    /// A new width x length grid that keeps the cells of the part both grids share.
    void SetSize(int width, int length);
    /// Takes the grid as it is; the size is left alone, so the grid must match it.
    void SetCells(Grid grid);
    const Grid& grid() const { return grid_; }
    /// Forgets the grid (the size stays).
    void Clear() { grid_ = {}; }

    /// The cell at (x, y), or null outside the size (or the grid) and for an empty cell.
    const CellPtr& operator()(int x, int y) const;
    const CellPtr& operator[](Index2 index) const { return (*this)(index.x, index.y); }
    /// Stores a cell (or null); ignored outside the size.
    void Set(Index2 index, CellPtr cell);

    /// Rotates the cells: (column, row) moves to ((column + x) mod width, (row + y) mod length).
    void Shift(int x, int y);
    int Count(Cell::Type type) const;
    void SetAllProbabilities(float probability, Cell::Type forType);
    bool HasCellType(Cell::Type type) const;

    /// The order of a level's sections: larger weighting first (a weighting that is not a number counts as the
    /// smallest), then by name. Negative, zero or positive like a three-way comparison.
    int CompareTo(const BoardSectionV2& other) const;

private:
    bool Inside(int x, int y) const;

    float weighting_ = 1;
    Index2 size_;
    Grid grid_;
};
