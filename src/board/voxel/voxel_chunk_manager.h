#pragma once
// A world of voxel chunks on a regular grid inside a box that moves with the manager's object. The manager keeps the
// live chunks by their positions, takes new ones from its pool when asked (linking each to the chunks already beside
// it), keeps the box filled, gives back chunks that leave the box (or become empty) to the pool, and reads and writes
// voxels by world position. The box's lowest corner is the manager's position; its size is numChunks chunks of
// numChunkCells cells of cellSize each.
//
// Points are snapped to chunks relative to the world origin, while the box is laid out from the manager's position,
// so the manager is expected at the origin or at a whole multiple of chunkSize.

#include <cstdint>
#include <unordered_map>

#include "board/voxel/vector3_comparer.h"
#include "board/voxel/voxel_chunk.h"
#include "board/voxel/voxel_chunk_pool.h"
#include "foundation/core/index.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class GameObject;
class Transform;

class VoxelChunkManager : public Component {
public:
    static void Describe(Type<VoxelChunkManager>& type);

    /// Edge length of one voxel in world units, given to every chunk made; scene data (a fresh manager has 0, with
    /// which it makes no chunk).
    float cellSize = 0;
    Index3 numChunkCells{16, 1, 16};
    /// Chunks per axis inside the world box.
    Index3 numChunks{2, 1, 2};
    /// Parent of every chunk made; with none they stand at the scene's root. Not the manager's own object, which
    /// moves the box.
    Ref<GameObject> container;
    Ref<VoxelChunkPool> chunkPool;
    /// A chunk whose last voxel is cleared goes back to the pool at once.
    bool removeEmptyChunks = false;
    /// Every frame, chunks that no longer touch the world box go back to the pool.
    bool removeOutOfBoundsChunks = false;
    /// Every frame, the chunk positions of the box that have no chunk get one.
    bool fillBoundsWithChunks = false;

    /// The live chunks by their positions.
    std::unordered_map<Vec3, Ref<VoxelChunk>, Vector3Comparer, Vector3Comparer> chunks;
    /// The world box's size and half of it, recomputed every frame.
    Vec3 size{0};
    Vec3 halfSize{0};

    /// One chunk's size in world units.
    Vec3 chunkSize() const { return numChunkCells.AsVector3() * cellSize; }
    /// The world box: its lowest corner at the manager's position.
    Bounds worldBounds() const;

    /// The position of chunk `chunkIndex` of the box: the manager's position plus the index times chunkSize.
    Vec3 ChunkPosition(Index3 chunkIndex) const;
    /// The position of the chunk that holds a world point: on each axis the point's cell (to the nearest integer,
    /// halves to even), divided by the cells of a chunk and floored, times chunkSize. Relative to the origin.
    Vec3 ChunkPosition(const Vec3& position) const;
    /// The chunk that holds a point, or none; with `createIfNeeded` a missing one is taken from the pool, placed,
    /// added and linked to its neighbours. None also when the manager has no usable cell size.
    VoxelChunk* GetChunk(const Vec3& position, bool createIfNeeded);
    VoxelChunk* GetChunk(Index3 chunkIndex, bool createIfNeeded) {
        return GetChunk(ChunkPosition(chunkIndex), createIfNeeded);
    }
    /// The chunk one chunk away from `chunk` in direction `dir` (each component -1, 0 or 1).
    VoxelChunk* GetNeighbor(const VoxelChunk& chunk, const Vec3& dir, bool createIfNeeded);

    /// Links a new chunk and the live chunks beside it both ways; each neighbour found marks itself changed.
    void UpdateNeighbors(VoxelChunk& chunk);
    void AddChunk(VoxelChunk& chunk);
    /// Drops a chunk from the world, clears its links and its neighbours' links to it (each such neighbour marks
    /// itself changed) and gives it back to the pool.
    void RemoveChunk(VoxelChunk& chunk);
    void FillBoundsWithChunks();
    void RemoveOutOfBoundsChunks();

    /// Writes a voxel at a world point inside the world box and returns its chunk. None outside the box, and none
    /// for a 0 where there is no chunk (which creates nothing).
    VoxelChunk* SetField(const Vec3& position, uint32_t value);
    /// The voxel at a world point; reading makes the chunk there when it is missing.
    uint32_t Get(const Vec3& position);
    /// Writes the voxel at a world point, making its chunk when missing (anywhere, inside the box or not).
    void Set(const Vec3& position, uint32_t value);
    /// The world cell of a point: position / cellSize on each axis, to the nearest integer, halves to even.
    Index3 GetPositionIndex(const Vec3& position) const;
    /// The voxel at a world cell with its six neighbours (fill 0), making the chunk that holds it when missing.
    VoxelChunk::Cell GetCell(Index3 worldCell);

    void Created() override;
    void Started() override;
    void Frame() override;

private:
    bool usable() const;
    void Measure();
    void UnlinkNeighbors(VoxelChunk& chunk);
    Transform* containerTransform() const;
};
