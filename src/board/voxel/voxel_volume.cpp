/*
 * Answers what lies at and around a voxel, reading the own grid inside the box and a neighbour's
 * grid across a face. GetCell gathers all six face neighbours at once, while Next fetches a single
 * one by the same border rules. Corner lookups stay within the own grid.
 */
#include "board/voxel/voxel_volume.h"

namespace {

// The coordinates are already in the neighbour's own frame; the callers wrap the crossed axis to
// its first or last layer.
uint32_t Beyond(const VoxelGrid* neighbour, int x, int y, int z, uint32_t fill) {
    return neighbour ? neighbour->Get(x, y, z) : fill;
}

}  // namespace

VoxelCell VoxelVolume::GetCell(int x, int y, int z, uint32_t fill) const {
    const VoxelGrid& g = *grid;
    if (!Contains(x, y, z)) return VoxelCell(fill);
    // With sizeX = 16, the right neighbour of x = 15 is read at x = 0 of the right grid, and the
    // left neighbour of x = 0 at x = 15 of the left grid.
    const int lastX = sizeX - 1, lastY = sizeY - 1, lastZ = sizeZ - 1;
    VoxelCell cell;
    cell.value = g.Get(x, y, z);
    cell.right = x < lastX ? g.Get(x + 1, y, z) : Beyond(right, 0, y, z, fill);
    cell.left = x > 0 ? g.Get(x - 1, y, z) : Beyond(left, lastX, y, z, fill);
    cell.up = y < lastY ? g.Get(x, y + 1, z) : Beyond(up, x, 0, z, fill);
    cell.down = y > 0 ? g.Get(x, y - 1, z) : Beyond(down, x, lastY, z, fill);
    cell.forward = z < lastZ ? g.Get(x, y, z + 1) : Beyond(forward, x, y, 0, fill);
    cell.back = z > 0 ? g.Get(x, y, z - 1) : Beyond(back, x, y, lastZ, fill);
    return cell;
}

VoxelCellCorners VoxelVolume::GetCellCorners(int x, int y, int z) const {
    const VoxelGrid& g = *grid;
    if (!Contains(x, y, z)) return VoxelCellCorners::EMPTY;
    // After the voxel itself the corners run with x fastest, then z, then y. The order must match
    // the constructor's parameters.
    return VoxelCellCorners(g.Get(x, y, z), g.Get(x - 1, y - 1, z - 1), g.Get(x + 1, y - 1, z - 1),
                            g.Get(x - 1, y - 1, z + 1), g.Get(x + 1, y - 1, z + 1), g.Get(x - 1, y + 1, z - 1),
                            g.Get(x + 1, y + 1, z - 1), g.Get(x - 1, y + 1, z + 1), g.Get(x + 1, y + 1, z + 1));
}

uint32_t VoxelVolume::Next(int x, int y, int z, VoxelSide side, uint32_t fill) const {
    // The voxel is not tested against the box here, so the caller must pass one inside it.
    const VoxelGrid& g = *grid;
    switch (side) {
        case VoxelSide::Right:
            return x < sizeX - 1 ? g.Get(x + 1, y, z) : Beyond(right, 0, y, z, fill);
        case VoxelSide::Left:
            return x > 0 ? g.Get(x - 1, y, z) : Beyond(left, sizeX - 1, y, z, fill);
        case VoxelSide::Top:
            return y < sizeY - 1 ? g.Get(x, y + 1, z) : Beyond(up, x, 0, z, fill);
        case VoxelSide::Bottom:
            return y > 0 ? g.Get(x, y - 1, z) : Beyond(down, x, sizeY - 1, z, fill);
        case VoxelSide::Front:
            return z < sizeZ - 1 ? g.Get(x, y, z + 1) : Beyond(forward, x, y, 0, fill);
        case VoxelSide::Back:
            return z > 0 ? g.Get(x, y, z - 1) : Beyond(back, x, y, sizeZ - 1, fill);
        case VoxelSide::Nothing:
            break;
    }
    // Reached for Nothing and for a value that combines several sides.
    return fill;
}
