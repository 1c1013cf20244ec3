#pragma once
// A box of voxels in memory: a grid of 32-bit values, 0 for empty and any other value a 1-based palette colour. The
// grid keeps the number of filled voxels. It is what a chunk holds and what the bake fills from a model, so the
// meshers work on it without any scene object.

#include <cstddef>
#include <cstdint>
#include <vector>

class VoxelGrid {
public:
    VoxelGrid() = default;
    /// An empty grid of sx * sy * sz voxels; a size below 0 counts as 0.
    VoxelGrid(int sx, int sy, int sz);

    int sizeX() const { return sx_; }
    int sizeY() const { return sy_; }
    int sizeZ() const { return sz_; }
    bool HasSize(int sx, int sy, int sz) const { return sx == sx_ && sy == sy_ && sz == sz_; }
    bool Contains(int x, int y, int z) const { return x >= 0 && y >= 0 && z >= 0 && x < sx_ && y < sy_ && z < sz_; }
    /// Number of filled (non-zero) voxels.
    int count() const { return count_; }

    /// The voxel, or 0 outside the grid.
    uint32_t Get(int x, int y, int z) const { return Contains(x, y, z) ? values_[Offset(x, y, z)] : 0; }
    /// Stores a voxel and returns the value it replaces; a write outside the grid changes nothing and returns 0.
    uint32_t Set(int x, int y, int z, uint32_t value);
    /// Every voxel back to 0.
    void Clear();

    /// The values with x fastest, then y, then z.
    const std::vector<uint32_t>& values() const { return values_; }

    /// A grid with no voxels, for a neighbour that exists but has not been written yet.
    static const VoxelGrid& Empty();

private:
    size_t Offset(int x, int y, int z) const {
        return (static_cast<size_t>(z) * static_cast<size_t>(sy_) + static_cast<size_t>(y)) * static_cast<size_t>(sx_) +
               static_cast<size_t>(x);
    }

    int sx_ = 0, sy_ = 0, sz_ = 0;
    int count_ = 0;
    std::vector<uint32_t> values_;
};
