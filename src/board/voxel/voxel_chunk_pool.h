#pragma once
// The chunk world's source of chunks: a pool of chunk templates (a plain chunk or a terrain chunk) whose released
// chunks wait deactivated, emptied first when `clearOnRelease` is set.

#include "board/voxel/voxel_chunk.h"
#include "foundation/core/prefab_pool.h"

class VoxelChunkPool : public PrefabPool<VoxelChunk> {
public:
    static void Describe(Type<VoxelChunkPool>& type);

    /// Empty a chunk voxel by voxel (raising its events) before it goes back to the pool.
    bool clearOnRelease = false;

    void Release(Ref<VoxelChunk> chunk, bool deactivate) override;
};
