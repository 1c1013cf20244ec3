#pragma once
// What a mesher reads: a box of voxels, the grids of the chunks next to it on each side (where there are any), and
// the edge length of one voxel. It answers the neighbourhood questions, across the borders to the neighbour grids.
// The box has the grid's size, or a size of its own when the grid has not been made yet (a chunk that was never
// written reads as empty inside its size). A view only: the grids belong to their chunks (or to the bake) and must
// outlive it.

#include <cstdint>

#include "board/voxel/voxel_cell.h"
#include "board/voxel/voxel_grid.h"
#include "board/voxel/voxel_side.h"

struct VoxelVolume {
    const VoxelGrid* grid = &VoxelGrid::Empty();
    /// The grid next to this one on each side, or null where there is none.
    const VoxelGrid* right = nullptr;
    const VoxelGrid* left = nullptr;
    const VoxelGrid* up = nullptr;
    const VoxelGrid* down = nullptr;
    const VoxelGrid* forward = nullptr;
    const VoxelGrid* back = nullptr;
    /// Edge length of one voxel, in world units.
    float cellSize = 1;
    /// The box's size in voxels.
    int sizeX = 0, sizeY = 0, sizeZ = 0;

    VoxelVolume() = default;
    /// A lone grid without neighbours.
    explicit VoxelVolume(const VoxelGrid& grid, float cellSize = 1)
        : grid(&grid), cellSize(cellSize), sizeX(grid.sizeX()), sizeY(grid.sizeY()), sizeZ(grid.sizeZ()) {}

    bool Contains(int x, int y, int z) const {
        return x >= 0 && y >= 0 && z >= 0 && x < sizeX && y < sizeY && z < sizeZ;
    }
    /// Whether the grid holds the whole box (else the box has no voxels).
    bool hasGrid() const { return grid->HasSize(sizeX, sizeY, sizeZ); }

    /// The voxel and its six face neighbours. Outside the grid every field is `fill`. At a border a neighbour comes
    /// from the grid on that side (its first or last layer, indexed with this grid's size) or is `fill` where there
    /// is none.
    VoxelCell GetCell(int x, int y, int z, uint32_t fill) const;
    /// The one neighbour of GetCell (x, y, z, fill) on `side`, for a voxel inside the grid.
    uint32_t Next(int x, int y, int z, VoxelSide side, uint32_t fill) const;
    /// The voxel and its eight diagonal neighbours, from this grid alone (0 outside it); EMPTY outside the grid.
    VoxelCellCorners GetCellCorners(int x, int y, int z) const;
};
