#include "board/voxel/voxel_chunk_view_greedy.h"

#include "platform/core/log.h"
#include "platform/scene/type.h"

void VoxelChunkViewGreedy::Describe(Type<VoxelChunkViewGreedy>& type) { type.Base<VoxelChunkView>(); }

void VoxelChunkViewGreedy::GenerateMesh() {
    if (legacy) Log::Info("VoxelChunkView generating mesh in legacy mode");
    VoxelChunk& shown = RequireChunk();
    const VoxelPalette palette = RequirePalette(true);
    Clear();
    VoxelGreedyMesher::Options options;
    options.ignoreFaces = ignoreFaces;
    options.legacy = legacy;
    options.ambientOcclusionCutoff = ambientOcclusionCutoff;
    mesher_.Build(shown.volume(), palette, options, meshData);
    MarkMeshed(shown);
    UpdateMesh();
}
