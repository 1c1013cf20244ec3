#pragma once
// The logical board of a run: a grid a few columns wide (an odd number) and without end forward, on which every
// piece stands. Pieces, searches and listeners speak in centred indices (column -halfWidth..+halfWidth, row forward
// from 0); storage, the look-up and the emptied-cell set use zero-based ones (column + halfWidth, row). A cell's
// position is (column x cellSize, 0, row x cellSize) in the board's local space. The endless variant receives the
// rows of level sections; the finite one only ever holds empty cells; the empty one holds none.

#include <functional>
#include <memory>
#include <span>
#include <unordered_set>
#include <vector>

#include "board/cell.h"
#include "foundation/core/index.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

class LevelV2;
class BoardSectionV2;
class Piece;

class GameBoard : public Component {
public:
    static void Describe(Type<GameBoard>& type);

    /// The row limit that every caller passes to FindNextCellType.
    static constexpr int MAX_FIND_ROWS = 100;

    int width = 0;
    float cellSize = 1;
    /// Zero-based cells emptied for the rest of the run.
    std::unordered_set<Index2> cellOverrides;
    /// Raised by AddOverride with the centred index.
    Event<Index2> onCellOverride;
    /// The centred columns, in the order of the last search.
    std::vector<int> xCache;

    int halfWidth() const { return (width - 1) / 2; }
    Index2 AsZeroIndex(Index2 cell) const { return {cell.x + halfWidth(), cell.y}; }
    Index2 FromZeroIndex(Index2 cell) const { return {cell.x - halfWidth(), cell.y}; }

    /// The centre of a centred cell, in the board's space or, when worldRelative, in the world.
    Vec3 GetCellPosition(Index2 cell, bool worldRelative) const;
    /// The centred cell at a position: with boardLocal the position is first carried from the world into the
    /// board's space; then x and z over cellSize, each to the nearest whole number, halves to the even one.
    Index2 GetPositionCell(const Vec3& position, bool boardLocal) const;

    /// The cell at zero-based (x, y); null for an empty, overridden or unheld cell.
    virtual Cell* At(int x, int y) const = 0;
    Cell* operator[](Index2 zeroBased) const { return At(zeroBased.x, zeroBased.y); }
    virtual void Clear() = 0;
    /// The level whose section produced the row; null when none did.
    virtual LevelV2* GetLevelAtRow(int row) const = 0;

    /// Empties a centred cell for the rest of the run and tells the listeners.
    void AddOverride(Index2 index);
    /// A piece on the board died: its cell (by its stored index) counts as empty from now on; no one is told.
    void OnPieceKilled(const Piece& piece);

    /// The first centred cell, row by row from startRow and in a fresh random column order within a row, that holds
    /// one of `cellTypes`, or is empty when includeEmpty; cells in `ignoreCells` (centred) are passed over. (0, 0)
    /// when nothing matches within maxRows rows.
    Index2 FindNextCellType(std::span<const Cell::Type> cellTypes, int startRow,
                            const std::unordered_set<Index2>* ignoreCells, bool includeEmpty, int maxRows);

    /// Whether a collider overlapping the sphere of `overlapRadius` at the cell's centre (taken as a world point: the
    /// board stands at the origin) belongs to an object carrying a T, such as an Unbreakable or a Hole.
    template <class T>
    bool CellHasComponent(Index2 index, float overlapRadius) const {
        return CellHasObject(index, overlapRadius,
                             [](const GameObject& object) { return object.GetComponent<T>() != nullptr; });
    }
    bool CellHasObject(Index2 index, float overlapRadius, const std::function<bool(const GameObject&)>& carries) const;

    void Created() override;
};

class GameBoardInfinite : public GameBoard {
public:
    static void Describe(Type<GameBoardInfinite>& type);

    /// Board row of the first held row; rows are never dropped, so it stays 0.
    int startRow = 0;
    /// One row of `width` entries per held row.
    std::vector<std::vector<std::shared_ptr<Cell>>> cells;
    std::vector<std::shared_ptr<LevelV2>> rowLevels;

    Cell* At(int x, int y) const override;
    LevelV2* GetLevelAtRow(int row) const override;
    void Clear() override;
    int rowCount() const { return static_cast<int>(cells.size()); }

    /// Appends the section's rows, its columns rotated left by offsetX (0 or more); unless ignoreProbabilities,
    /// each present cell is kept when a draw in [0, 1] is at most its probability (one draw per cell, column order
    /// within a row, rows in order).
    void Load(const std::shared_ptr<LevelV2>& level, const BoardSectionV2& section, int offsetX,
              bool ignoreProbabilities);
};

class GameBoardFinite : public GameBoard {
public:
    static void Describe(Type<GameBoardFinite>& type);

    int length = 0;

    Cell* At(int x, int y) const override;
    LevelV2* GetLevelAtRow(int row) const override;
    void Clear() override;
    void Created() override;
    /// A fixed board takes no sections: both loads leave it empty (the second reports success).
    void Load(std::span<const std::shared_ptr<BoardSectionV2>>, int) {}
    bool Load(const BoardSectionV2&, int, int, bool) { return true; }

private:
    std::vector<std::shared_ptr<Cell>> grid_;  // [column * length + row]
    int gridLength_ = 0;
};

class GameBoardEmpty : public GameBoard {
public:
    static void Describe(Type<GameBoardEmpty>& type);
    Cell* At(int, int) const override { return nullptr; }
    LevelV2* GetLevelAtRow(int) const override { return nullptr; }
    void Clear() override {}
};
