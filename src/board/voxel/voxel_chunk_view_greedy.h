#pragma once
// A voxel chunk view that merges equal neighbouring faces into large quads with the greedy mesher: the same picture
// from far fewer vertices. Colours darker than ambientOcclusionCutoff are left unshaded, so their faces merge freely.

#include "board/voxel/voxel_chunk_view.h"
#include "board/voxel/voxel_greedy_mesher.h"

class VoxelChunkViewGreedy : public VoxelChunkView {
public:
    using VoxelFace = VoxelGreedyMesher::VoxelFace;

    static void Describe(Type<VoxelChunkViewGreedy>& type);

    /// Throws std::runtime_error, naming the object, when the palette is not a texture whose texels can be read.
    void GenerateMesh() override;

private:
    VoxelGreedyMesher mesher_;
};
