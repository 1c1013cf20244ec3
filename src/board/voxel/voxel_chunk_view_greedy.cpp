/*
 * Plugs the greedy mesher into the base view's rebuild, which keeps the checks, clearing and
 * upload.
 */
#include "board/voxel/voxel_chunk_view_greedy.h"

#include "platform/scene/type.h"

void VoxelChunkViewGreedy::Describe(Type<VoxelChunkViewGreedy>& type) { type.Base<VoxelChunkView>(); }

void VoxelChunkViewGreedy::GenerateMesh() {
    // True requests the palette's colours too, which the darkness cutoff needs.
    Rebuild(true, [this](const VoxelVolume& volume, const VoxelPalette& palette) {
        VoxelGreedyMesher::Options options;
        options.ignoreFaces = ignoreFaces;
        options.legacy = legacy;
        options.ambientOcclusionCutoff = ambientOcclusionCutoff;
        mesher_.Build(volume, palette, options, meshData);
    });
}
