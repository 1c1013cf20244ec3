/*
 * Divides space into chunks of voxels, kept in a dictionary under the position of their lower
 * corner. Access by position goes through GetChunk, which snaps the point to a corner, looks that
 * up and, if asked, takes a chunk from the pool, registers it and links it to its neighbours. Each
 * frame measures the box again, then removes the chunks outside it and fills it, as the flags say.
 * A registered chunk must not be moved, because it is erased under the position it has at that
 * time.
 */
#include "board/voxel/voxel_chunk_manager.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"

void VoxelChunkManager::Describe(Type<VoxelChunkManager>& type) {
    type.Base<Component>()
        .Field("cellSize", &VoxelChunkManager::cellSize)
        .Field("numChunkCells", &VoxelChunkManager::numChunkCells)
        .Field("numChunks", &VoxelChunkManager::numChunks)
        .Field("container", &VoxelChunkManager::container)
        .Field("chunkPool", &VoxelChunkManager::chunkPool)
        .Field("removeEmptyChunks", &VoxelChunkManager::removeEmptyChunks)
        .Field("removeOutOfBoundsChunks", &VoxelChunkManager::removeOutOfBoundsChunks)
        .Field("fillBoundsWithChunks", &VoxelChunkManager::fillBoundsWithChunks)
        .Property("chunkCount", [](const VoxelChunkManager& m) { return static_cast<int>(m.chunks.size()); })
        .Property("size", [](const VoxelChunkManager& m) { return m.size; })
        .Action("FillBoundsWithChunks", &VoxelChunkManager::FillBoundsWithChunks)
        .Action("RemoveOutOfBoundsChunks", &VoxelChunkManager::RemoveOutOfBoundsChunks);
}

namespace {

// The six directions in the order new chunks look for neighbours: up, down, right, left, forward, back.
struct Link {
    // In each row, side is a chunk's link in direction dir and opposite is the neighbour's link
    // back. The two must mirror each other, since linking and unlinking write both.
    Vec3 dir;
    Ref<VoxelChunk> VoxelChunk::*side;
    Ref<VoxelChunk> VoxelChunk::*opposite;
};
const Link kLinks[] = {
    {{0, 1, 0}, &VoxelChunk::neighborUp, &VoxelChunk::neighborDown},
    {{0, -1, 0}, &VoxelChunk::neighborDown, &VoxelChunk::neighborUp},
    {{1, 0, 0}, &VoxelChunk::neighborRight, &VoxelChunk::neighborLeft},
    {{-1, 0, 0}, &VoxelChunk::neighborLeft, &VoxelChunk::neighborRight},
    {{0, 0, 1}, &VoxelChunk::neighborForward, &VoxelChunk::neighborBack},
    {{0, 0, -1}, &VoxelChunk::neighborBack, &VoxelChunk::neighborForward},
};

int RoundHalfEven(float value) { return Math::RoundToInt(value); }

}  // namespace

Bounds VoxelChunkManager::worldBounds() const { return {transform().position() + halfSize, halfSize}; }

bool VoxelChunkManager::usable() const {
    return cellSize > 0 && numChunkCells.x > 0 && numChunkCells.y > 0 && numChunkCells.z > 0;
}

void VoxelChunkManager::Measure() {
    size = chunkSize() * numChunks.AsVector3();
    halfSize = size / 2.0f;
}

Transform* VoxelChunkManager::containerTransform() const {
    GameObject* named = container.get();
    return named ? &named->transform() : nullptr;
}

void VoxelChunkManager::Created() { chunks.clear(); }

void VoxelChunkManager::Started() {
    if (!usable())
        Log::Error("[VoxelChunkManager] {}: cell size {} and {}x{}x{} cells a chunk make no chunk", gameObject().path(),
                   cellSize, numChunkCells.x, numChunkCells.y, numChunkCells.z);
    // The box is known from the start, so that writers that run before the first frame's step find it.
    Measure();
    FillBoundsWithChunks();
}

void VoxelChunkManager::Frame() {
    // Measured first because the removal tests against halfSize. Removing before filling lets the
    // chunks that leave be taken from the pool again in the same frame.
    Measure();
    if (removeOutOfBoundsChunks) RemoveOutOfBoundsChunks();
    if (fillBoundsWithChunks) FillBoundsWithChunks();
}

Vec3 VoxelChunkManager::ChunkPosition(Index3 chunkIndex) const {
    const Vec3 step = chunkSize();
    return transform().position() + chunkIndex.AsVector3() * step;
}

// Snaps to a lattice that starts at the world's origin, not at this object. The point goes to its
// nearest cell first, with the rounding that VoxelChunk::CellAt uses, so that chunk and cell agree
// near a border. With cells of 0.5, 8 to a chunk, and a step of 4, the point 3.8 is cell 8 and
// gives 4.
Vec3 VoxelChunkManager::ChunkPosition(const Vec3& position) const {
    const Vec3 step = chunkSize();
    Vec3 snapped(0);
    for (int axis = 0; axis < 3; ++axis) {
        const int cell = RoundHalfEven(position[axis] / cellSize);
        const int cells = axis == 0 ? numChunkCells.x : axis == 1 ? numChunkCells.y : numChunkCells.z;
        // The floor matters on the negative side: cell -1 of 8 gives -0.125 and so chunk -1, where
        // integer division would give 0 and put it in the first chunk.
        const float chunk = std::floor(static_cast<float>(cell) / static_cast<float>(cells));
        snapped[axis] = chunk * step[axis];
    }
    return snapped;
}

VoxelChunk* VoxelChunkManager::GetChunk(const Vec3& position, bool createIfNeeded) {
    if (!usable()) return nullptr;
    const Vec3 key = ChunkPosition(position);
    if (auto found = chunks.find(key); found != chunks.end()) {
        if (VoxelChunk* live = found->second.get()) return live;
        chunks.erase(found);  // destroyed by someone else: a new one takes its place
    }
    if (!createIfNeeded) return nullptr;
    VoxelChunkPool* pool = chunkPool.get();
    if (!pool) throw std::runtime_error(gameObject().path() + ": the voxel chunk world has no chunk pool");

    Ref<VoxelChunk> taken = pool->Take(true, true);
    VoxelChunk& chunk = *taken;
    chunk.transform().SetPosition(key);
    chunk.numCells = numChunkCells;
    chunk.cellSize = cellSize;
    chunk.transform().SetParent(containerTransform(), true);
    // AddChunk keys the chunk by its transform, so position and parent are settled before it; if
    // the position differed from key, the next lookup would miss and make a second chunk. The
    // links come after, since listeners of the neighbours may ask for this chunk.
    AddChunk(chunk);
    UpdateNeighbors(chunk);
    return &chunk;
}

VoxelChunk* VoxelChunkManager::GetNeighbor(const VoxelChunk& chunk, const Vec3& dir, bool createIfNeeded) {
    // GetChunk snaps the sum again, so a small rounding error in it still leads to the right key.
    return GetChunk(chunk.transform().position() + chunkSize() * dir, createIfNeeded);
}

void VoxelChunkManager::UpdateNeighbors(VoxelChunk& chunk) {
    for (const Link& link : kLinks) {
        // Asks only for chunks that exist: creating here would make each new chunk create its own
        // neighbours, without end.
        VoxelChunk* next = GetNeighbor(chunk, link.dir, false);
        if (!next) continue;
        chunk.*link.side = next;
        next->*link.opposite = &chunk;
        next->MarkChanged();
    }
}

void VoxelChunkManager::UnlinkNeighbors(VoxelChunk& chunk) {
    // Both ways: a neighbour still linked to a pooled chunk would read its voxels (or those of the place it is
    // taken to next) and hide or shade its border faces wrongly.
    for (const Link& link : kLinks) {
        VoxelChunk* next = (chunk.*link.side).get();
        chunk.*link.side = nullptr;
        // The link back is cleared only if it still leads to this chunk; a neighbour linked to
        // another one keeps that link.
        if (!next || (next->*link.opposite).get() != &chunk) continue;
        next->*link.opposite = nullptr;
        next->MarkChanged();
    }
}

// The flag is read at this moment, so setting removeEmptyChunks later does not reach chunks
// already added. onAdded is raised when the chunk is in the dictionary but before GetChunk has
// linked it.
void VoxelChunkManager::AddChunk(VoxelChunk& chunk) {
    if (removeEmptyChunks) chunk.onEmpty.Add(this, &VoxelChunkManager::RemoveChunk);
    chunks[chunk.transform().position()] = &chunk;
    chunk.Add();
}

void VoxelChunkManager::RemoveChunk(VoxelChunk& chunk) {
    // Unsubscribed whatever the flag says now, so a chunk added while it was set never calls back from the pool.
    chunk.onEmpty.Remove(this, &VoxelChunkManager::RemoveChunk);
    // Erased before the neighbours are told, so that a listener asking for this place does not get
    // the leaving chunk, and before the release, while the transform still gives the key.
    chunks.erase(chunk.transform().position());
    UnlinkNeighbors(chunk);
    if (VoxelChunkPool* pool = chunkPool.get()) pool->Release(Ref<VoxelChunk>(&chunk), true);
    chunk.Remove();
}

void VoxelChunkManager::FillBoundsWithChunks() {
    for (int i = 0; i < numChunks.x; ++i)
        for (int j = 0; j < numChunks.y; ++j)
            for (int k = 0; k < numChunks.z; ++k) GetChunk(Index3(i, j, k), true);
}

void VoxelChunkManager::RemoveOutOfBoundsChunks() {
    const Bounds box = worldBounds();
    // Gathered first: a removal deactivates a chunk and changes the dictionary.
    std::vector<Ref<VoxelChunk>> leaving;
    auto consider = [&](VoxelChunk* chunk) {
        // Inactive chunks are passed over, so that a pooled one still under the container is not
        // removed a second time.
        if (chunk && chunk->gameObject().activeSelf() && !chunk->bounds().Intersects(box)) leaving.emplace_back(chunk);
    };
    if (const Transform* parent = containerTransform()) {
        for (size_t i = 0; i < parent->childCount(); ++i)
            consider(parent->GetChild(i).gameObject().GetComponent<VoxelChunk>());
    } else {
        // Without a container the chunks stand at the scene's root: the live ones are those of the dictionary.
        for (const auto& [at, chunk] : chunks) consider(chunk.get());
    }
    // Each reference is tested again, because listeners to an earlier removal may have destroyed
    // its chunk.
    for (const Ref<VoxelChunk>& chunk : leaving)
        if (chunk) RemoveChunk(*chunk);
}

VoxelChunk* VoxelChunkManager::SetField(const Vec3& position, uint32_t value) {
    const Bounds box = worldBounds();
    const Vec3 low = box.min(), high = box.max();
    for (int axis = 0; axis < 3; ++axis)
        if (!(position[axis] >= low[axis] && position[axis] <= high[axis])) return nullptr;
    // Writing 0 where no chunk stands has nothing to clear, so it creates none.
    VoxelChunk* chunk = GetChunk(position, value != 0);
    if (!chunk) return nullptr;
    chunk->Set(position, value);
    // When the write cleared the last voxel and the chunk was added under removeEmptyChunks, it
    // has already been removed by now.
    return chunk;
}

// A read also creates the chunk when there is none, and unlike SetField neither this nor Set tests
// the box.
uint32_t VoxelChunkManager::Get(const Vec3& position) {
    VoxelChunk* chunk = GetChunk(position, true);
    return chunk ? chunk->Get(position) : 0;
}

void VoxelChunkManager::Set(const Vec3& position, uint32_t value) {
    if (VoxelChunk* chunk = GetChunk(position, true)) chunk->Set(position, value);
}

Index3 VoxelChunkManager::GetPositionIndex(const Vec3& position) const {
    return {RoundHalfEven(position.x / cellSize), RoundHalfEven(position.y / cellSize),
            RoundHalfEven(position.z / cellSize)};
}

VoxelChunk::Cell VoxelChunkManager::GetCell(Index3 worldCell) {
    VoxelChunk* chunk = GetChunk(worldCell.AsVector3() * cellSize, true);
    if (!chunk) return VoxelChunk::Cell::EMPTY;
    // Subtracting the corner's cell gives the local one: with 8 cells a chunk, world cell 10 lies
    // in the chunk from 8 and becomes 2, and -1 lies in the one from -8 and becomes 7.
    return chunk->GetCell(worldCell - GetPositionIndex(chunk->transform().position()), 0);
}
