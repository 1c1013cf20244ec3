/*
 * Passes released chunks to the prefab pool, clearing them first when asked, so the clearing
 * events precede any deactivation.
 */
#include "board/voxel/voxel_chunk_pool.h"

#include "platform/scene/type.h"

void VoxelChunkPool::Describe(Type<VoxelChunkPool>& type) {
    type.Base<PrefabPool<VoxelChunk>>().Field("clearOnRelease", &VoxelChunkPool::clearOnRelease);
}

void VoxelChunkPool::Release(Ref<VoxelChunk> chunk, bool deactivate) {
    if (clearOnRelease && chunk) chunk->Clear();
    PrefabPool<VoxelChunk>::Release(chunk, deactivate);
}
