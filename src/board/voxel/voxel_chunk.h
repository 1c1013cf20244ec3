#pragma once
// A box of voxels on a scene object: a grid of 32-bit values (0 empty, else a 1-based palette colour) whose lower
// corner is the object's position, linked to at most one neighbouring chunk on each side. Writes raise onChange (one
// per changed voxel), and onEmpty when the last filled voxel is cleared; the chunk world raises onAdded and onRemoved
// through Add and Remove. The meshers read it through volume(), which reaches into the neighbours' grids.

#include <cstdint>
#include <optional>

#include "board/voxel/voxel_cell.h"
#include "board/voxel/voxel_grid.h"
#include "board/voxel/voxel_volume.h"
#include "foundation/core/index.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class VoxelChunk : public Component {
public:
    using Cell = VoxelCell;
    using CellCorners = VoxelCellCorners;

    static void Describe(Type<VoxelChunk>& type);

    /// The adjacent chunk on each side, or none (set by the chunk world, or in content).
    Ref<VoxelChunk> neighborLeft, neighborRight, neighborUp, neighborDown, neighborForward, neighborBack;

    /// A voxel changed; also raised on request and when the chunk world links a new neighbour.
    Event<> onChange;
    /// The last filled voxel was cleared.
    Event<VoxelChunk&> onEmpty;
    Event<> onAdded;
    Event<> onRemoved;

    /// Cells per axis. The grid follows it: the first write after a change of size starts an empty grid.
    Index3 numCells;
    /// Edge length of one cell, in world units.
    float cellSize = 1;

    /// The voxels as last written; no grid (size 0) until the first write.
    const VoxelGrid& fields() const { return fields_; }
    /// Number of filled voxels. While a write raises onChange it still reads as before the write: the count follows
    /// once the change has been told.
    int count() const { return hasGrid() ? fields_.count() - untold_ : 0; }
    bool empty() const { return count() <= 0; }
    /// The box of the grid in the world; the object's position is its lower corner.
    Bounds bounds() const;
    Vec3 GetCellPosition(Index3 cell) const;
    /// Changes with every raise of onChange, so that a view can tell whether it missed one.
    uint64_t changeCount() const { return changeCount_; }

    /// The voxel, or 0 outside the grid (or before the first write).
    uint32_t Get(int x, int y, int z) const;
    uint32_t Get(Index3 cell) const { return Get(cell.x, cell.y, cell.z); }
    /// The voxel at a world point (nearest cell, halves to even), or 0 where there is none.
    uint32_t Get(const Vec3& point) const;
    /// Writes a voxel; a write outside the grid, or of the value already there, changes nothing and raises nothing.
    void Set(int x, int y, int z, uint32_t value);
    void Set(Index3 cell, uint32_t value) { Set(cell.x, cell.y, cell.z, value); }
    void Set(const Vec3& point, uint32_t value);
    /// The cell that holds a world point, on each axis (point - position) / cellSize to the nearest integer, halves
    /// to even; none for a cell size of 0 or less, or a point too far away to index.
    std::optional<Index3> CellAt(const Vec3& point) const;

    /// Empties every voxel one by one (x outermost, then y, then z), each raising onChange and the last onEmpty.
    void Clear();
    virtual void Add();
    virtual void Remove();
    void MarkChanged();

    Cell GetCell(int x, int y, int z, uint32_t outOfBoundsFill) const;
    Cell GetCell(Index3 cell, uint32_t outOfBoundsFill) const {
        return GetCell(cell.x, cell.y, cell.z, outOfBoundsFill);
    }
    CellCorners GetCellCorners(int x, int y, int z) const;
    CellCorners GetCellCorners(Index3 cell) const { return GetCellCorners(cell.x, cell.y, cell.z); }

    /// What the meshers read: this grid at numCells, with the grids of the linked neighbours.
    VoxelVolume volume() const;

private:
    bool hasGrid() const { return fields_.HasSize(numCells.x, numCells.y, numCells.z); }
    void RaiseChange();

    VoxelGrid fields_;
    uint64_t changeCount_ = 0;
    int untold_ = 0;  // filled voxels gained by writes whose onChange is being raised
};
