/*
 * Stores a chunk's voxels and tells listeners of each change. The other Set overloads and Clear
 * all end in the Set that takes three indices, which makes the grid when needed, stores the value
 * and raises the events. A grid whose size does not match numCells reads as no voxels at all.
 * Reads that need neighbouring cells go through volume, which joins the linked chunks' grids to
 * this one.
 */
#include "board/voxel/voxel_chunk.h"

#include <cmath>

#include "board/voxel/voxel_grid_codec.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"

void VoxelChunk::Describe(Type<VoxelChunk>& type) {
    type.Base<Component>()
        .Field("fields", &VoxelChunk::fields_)
        .Field("neighborLeft", &VoxelChunk::neighborLeft)
        .Field("neighborRight", &VoxelChunk::neighborRight)
        .Field("neighborUp", &VoxelChunk::neighborUp)
        .Field("neighborDown", &VoxelChunk::neighborDown)
        .Field("neighborForward", &VoxelChunk::neighborForward)
        .Field("neighborBack", &VoxelChunk::neighborBack)
        .Field("numCells", &VoxelChunk::numCells)
        .Field("cellSize", &VoxelChunk::cellSize)
        .Property("count", &VoxelChunk::count)
        .Property("empty", &VoxelChunk::empty)
        .Action("Clear", &VoxelChunk::Clear)
        .Action("MarkChanged", &VoxelChunk::MarkChanged);
}

Bounds VoxelChunk::bounds() const {
    const Vec3 size = numCells.AsVector3() * cellSize;
    return {transform().position() + size * 0.5f, size * 0.5f};
}

Vec3 VoxelChunk::GetCellPosition(Index3 cell) const { return transform().position() + cell.AsVector3() * cellSize; }

uint32_t VoxelChunk::Get(int x, int y, int z) const { return hasGrid() ? fields_.Get(x, y, z) : 0; }

uint32_t VoxelChunk::Get(const Vec3& point) const {
    std::optional<Index3> cell = CellAt(point);
    return cell ? Get(*cell) : 0;
}

void VoxelChunk::Set(int x, int y, int z, uint32_t value) {
    // After a change of numCells the old voxels are dropped here, at the next write, and not when
    // the size changes.
    if (!hasGrid()) fields_ = VoxelGrid(numCells.x, numCells.y, numCells.z);
    if (!fields_.Contains(x, y, z) || fields_.Get(x, y, z) == value) return;
    const uint32_t old = fields_.Set(x, y, z, value);
    // Filling an empty cell gives 1, clearing a filled one -1, recolouring 0. It is added and
    // later subtracted, not assigned, so that writes made by listeners can nest. While the last
    // voxel is being cleared the grid counts 0, untold_ is -1 and count() still reads 1.
    const int gained = (old == 0 ? 1 : 0) - (value == 0 ? 1 : 0);
    untold_ += gained;
    RaiseChange();
    untold_ -= gained;
    // The count is asked anew after the raise, so a listener that has filled another cell keeps
    // onEmpty from being raised. This stays the last step, because a listener may hand the chunk
    // back to its pool.
    if (old != 0 && value == 0 && count() == 0) onEmpty.Raise(*this);
}

void VoxelChunk::Set(const Vec3& point, uint32_t value) {
    if (std::optional<Index3> cell = CellAt(point)) Set(*cell, value);
}

std::optional<Index3> VoxelChunk::CellAt(const Vec3& point) const {
    if (!(cellSize > 0)) return std::nullopt;
    const Vec3 local = (point - transform().position()) / cellSize;
    constexpr float kFar = 1e9f;  // beyond every grid, and still an int
    // The comparison is negated so that NaN is refused along with infinity and far points; none of
    // them could be turned into an int.
    for (int axis = 0; axis < 3; ++axis)
        if (!(std::abs(local[axis]) < kFar)) return std::nullopt;
    // The nearest corner decides, not the cell around the point: at cell size 1 and position 0,
    // 2.4 gives 2 and 2.6 gives 3. The result may lie outside the grid.
    return Index3(Math::RoundToInt(local.x), Math::RoundToInt(local.y), Math::RoundToInt(local.z));
}

void VoxelChunk::Clear() {
    if (empty()) return;
    for (int x = 0; x < numCells.x; ++x)
        for (int y = 0; y < numCells.y; ++y)
            for (int z = 0; z < numCells.z; ++z) Set(x, y, z, 0);
}

void VoxelChunk::Add() { onAdded.Raise(); }
void VoxelChunk::Remove() { onRemoved.Raise(); }
void VoxelChunk::MarkChanged() { RaiseChange(); }

void VoxelChunk::RaiseChange() {
    // Counted before the raise, so that a listener reading changeCount() already sees this change.
    ++changeCount_;
    onChange.Raise();
}

VoxelChunk::Cell VoxelChunk::GetCell(int x, int y, int z, uint32_t outOfBoundsFill) const {
    return volume().GetCell(x, y, z, outOfBoundsFill);
}

VoxelChunk::CellCorners VoxelChunk::GetCellCorners(int x, int y, int z) const {
    return volume().GetCellCorners(x, y, z);
}

// The result points at the grids and copies none, so it must not be kept longer than this chunk
// and its neighbours exist.
VoxelVolume VoxelChunk::volume() const {
    VoxelVolume v;
    v.grid = hasGrid() ? &fields_ : &VoxelGrid::Empty();
    v.cellSize = cellSize;
    v.sizeX = numCells.x;
    v.sizeY = numCells.y;
    v.sizeZ = numCells.z;
    // A neighbour that has not been written yet has no voxels to show, but hides nothing behind a fill either.
    auto side = [](const Ref<VoxelChunk>& next) -> const VoxelGrid* {
        const VoxelChunk* chunk = next.get();
        if (!chunk) return nullptr;
        return chunk->hasGrid() ? &chunk->fields_ : &VoxelGrid::Empty();
    };
    v.right = side(neighborRight);
    v.left = side(neighborLeft);
    v.up = side(neighborUp);
    v.down = side(neighborDown);
    v.forward = side(neighborForward);
    v.back = side(neighborBack);
    return v;
}
