/*
 * Maps between positions and cells and answers what stands in a cell, for an endless, a finite and
 * an empty board. Callers use columns centred on 0, while storage and overrides count columns from
 * 0, and AsZeroIndex converts between them. An override hides a cell without changing its record,
 * because the records are shared with the loaded sections. The endless board appends rows through
 * Load, and the finite one keeps a grid of fixed size.
 */
#include "board/game_board.h"

#include <algorithm>
#include <cmath>

#include "board/level/board_section_v2.h"
#include "board/level/level_v2.h"
#include "board/piece.h"
#include "foundation/core/math_utils.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"

void GameBoard::Describe(Type<GameBoard>& type) {
    type.Base<Component>().Field("width", &GameBoard::width).Field("cellSize", &GameBoard::cellSize);
}

void GameBoard::Created() {
    cellOverrides.clear();
    xCache.clear();
    // A negative width is raised to 0 first, as it would turn into a huge size in the cast.
    xCache.reserve(static_cast<size_t>(std::max(width, 0)));
    // Both ends are included: a half width of 2 gives the columns -2, -1, 0, 1 and 2.
    for (int x = -halfWidth(); x <= halfWidth(); ++x) xCache.push_back(x);
}

Vec3 GameBoard::GetCellPosition(Index2 cell, bool worldRelative) const {
    Vec3 local = cell.AsVector2(true) * cellSize;
    return worldRelative ? transform().TransformPoint(local) : local;
}

Index2 GameBoard::GetPositionCell(const Vec3& position, bool boardLocal) const {
    // With boardLocal set, the position is taken as a world position and brought into the board's
    // space first. Otherwise it must already be in that space.
    Vec3 p = boardLocal ? transform().InverseTransformPoint(position) : position;
    // The default rounding mode takes halves to the even neighbour.
    return {static_cast<int32_t>(std::nearbyint(p.x / cellSize)), static_cast<int32_t>(std::nearbyint(p.z / cellSize))};
}

bool GameBoard::CellHasObject(Index2 index, float overlapRadius,
                              const std::function<bool(const GameObject&)>& carries) const {
    // At most 64 colliders are examined, on any layer.
    Collider* found[64];
    const int count = Physics::OverlapSphere(GetCellPosition(index, false), overlapRadius, Layers::AllMask, found);
    for (int i = 0; i < count; ++i)
        if (found[i] && carries(found[i]->gameObject())) return true;
    return false;
}

// Adding the same cell twice leaves one entry in the set, but the event is raised each time.
void GameBoard::AddOverride(Index2 index) {
    cellOverrides.insert(AsZeroIndex(index));
    onCellOverride.Raise(index);
}

// Hides the cell just as AddOverride does, but raises no event.
void GameBoard::OnPieceKilled(const Piece& piece) { cellOverrides.insert(AsZeroIndex(piece.index)); }

Index2 GameBoard::FindNextCellType(std::span<const Cell::Type> cellTypes, int startRow,
                                   const std::unordered_set<Index2>* ignoreCells, bool includeEmpty, int maxRows) {
    // Shuffles the columns in place by swapping each entry with a random one at or before it. The
    // order stays changed after the call, and one search uses the same column order for every row.
    for (int i = static_cast<int>(xCache.size()) - 1; i > 0; --i)
        std::swap(xCache[static_cast<size_t>(i)], xCache[static_cast<size_t>(Random::Range(0, i + 1))]);
    // Rows are searched from startRow upwards, so a match in a nearer row wins and chance only
    // decides between columns of the same row. The cells to ignore are given with centred columns.
    for (int r = startRow; r < startRow + maxRows; ++r)
        for (int c : xCache) {
            if (ignoreCells && ignoreCells->contains({c, r})) continue;
            const Cell* cell = (*this)[AsZeroIndex({c, r})];
            if (!cell && includeEmpty) return {c, r};
            if (cell && std::find(cellTypes.begin(), cellTypes.end(), cell->type) != cellTypes.end()) return {c, r};
        }
    // Reached when nothing matched within maxRows rows.
    return Index2::ZERO;
}

// ---- endless ----

void GameBoardInfinite::Describe(Type<GameBoardInfinite>& type) {
    type.Base<GameBoard>().Property("rows", [](const GameBoardInfinite& board) { return board.rowCount(); });
}

// With startRow 100 and 20 rows held, y may be 100 to 119, and y 105 reads cells[5]. Overrides are
// looked up by the full row number, not by the place in the list.
Cell* GameBoardInfinite::At(int x, int y) const {
    if (x < 0 || x >= width || y < startRow || y - startRow >= rowCount()) return nullptr;
    if (cellOverrides.contains({x, y})) return nullptr;
    const auto& row = cells[static_cast<size_t>(y - startRow)];
    return static_cast<size_t>(x) < row.size() ? row[static_cast<size_t>(x)].get() : nullptr;
}

// Relies on rowLevels having one entry per row of cells, which Load and Clear keep in step.
LevelV2* GameBoardInfinite::GetLevelAtRow(int row) const {
    const int held = row - startRow;
    return held >= 0 && held < static_cast<int>(rowLevels.size()) ? rowLevels[static_cast<size_t>(held)].get()
                                                                  : nullptr;
}

void GameBoardInfinite::Clear() {
    cellOverrides.clear();
    cells.clear();
    rowLevels.clear();
}

// Appends the section's rows after those already held. Columns beyond the section's width stay
// null, and those beyond the board's are dropped.
void GameBoardInfinite::Load(const std::shared_ptr<LevelV2>& level, const BoardSectionV2& section, int offsetX,
                             bool ignoreProbabilities) {
    const Index2 size = section.size();
    for (int i = 0; i < size.y; ++i) {
        rowLevels.push_back(level);
        std::vector<std::shared_ptr<Cell>> row(static_cast<size_t>(std::max(width, 0)));
        for (int col = 0; col < size.x && col < width; ++col) {
            // The offset wraps around the section: with a width of 5 and an offset of 2, column 4
            // reads column 1.
            const std::shared_ptr<Cell>& source = section(MathUtils::Mod(col + offsetX, size.x), i);
            // Each cell gets its own random draw, so the same section can come out differently
            // each time. With ignoreProbabilities no random number is used up.
            if (source && (ignoreProbabilities || Random::Value() <= source->probability))
                row[static_cast<size_t>(col)] = source;
        }
        cells.push_back(std::move(row));
    }
}

// ---- finite ----

void GameBoardFinite::Describe(Type<GameBoardFinite>& type) {
    type.Base<GameBoard>().Field("length", &GameBoardFinite::length);
}

void GameBoardFinite::Created() {
    GameBoard::Created();
    // Remembers the length that the grid was made with, so a later change of `length` cannot upset
    // the bounds check in At. Clear takes up the new value.
    gridLength_ = std::max(length, 0);
    grid_.assign(static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(gridLength_), nullptr);
}

Cell* GameBoardFinite::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= gridLength_ || cellOverrides.contains({x, y})) return nullptr;
    // Cells of one column lie together: with a grid length of 10, x 3 and y 4 give entry 34.
    return grid_[static_cast<size_t>(x * gridLength_ + y)].get();
}

// A finite board keeps no level for its rows.
LevelV2* GameBoardFinite::GetLevelAtRow(int) const { return nullptr; }

void GameBoardFinite::Clear() {
    cellOverrides.clear();
    gridLength_ = std::max(length, 0);
    grid_.assign(static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(gridLength_), nullptr);
}

// Adds no fields of its own to those of GameBoard.
void GameBoardEmpty::Describe(Type<GameBoardEmpty>& type) { type.Base<GameBoard>(); }
