/*
 * Stores voxels in one flat array and keeps the filled count in step with each write, so count()
 * needs no scan.
 */
#include "board/voxel/voxel_grid.h"

#include <algorithm>

VoxelGrid::VoxelGrid(int sx, int sy, int sz) : sx_(std::max(sx, 0)), sy_(std::max(sy, 0)), sz_(std::max(sz, 0)) {
    values_.assign(static_cast<size_t>(sx_) * static_cast<size_t>(sy_) * static_cast<size_t>(sz_), 0);
}

uint32_t VoxelGrid::Set(int x, int y, int z, uint32_t value) {
    if (!Contains(x, y, z)) return 0;
    uint32_t& slot = values_[Offset(x, y, z)];
    uint32_t old = slot;
    slot = value;
    // Only a change between empty and filled counts: 0 to 3 adds 1, 3 to 5 adds 0, 3 to 0
    // subtracts 1.
    count_ += (old == 0 && value != 0) - (old != 0 && value == 0);
    return old;
}

void VoxelGrid::Clear() {
    std::fill(values_.begin(), values_.end(), 0u);
    count_ = 0;
}

const VoxelGrid& VoxelGrid::Empty() {
    static const VoxelGrid empty;
    return empty;
}
