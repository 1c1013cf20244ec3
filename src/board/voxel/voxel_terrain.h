#pragma once
// Writes terrain into a chunk world every frame: for every cell of the world box's ground layer (y = 0) one voxel
// whose value comes from 2D Perlin noise of the cell's position, shaped by a designer curve and scaled from minValue
// to maxValue. Unchanged values raise nothing, so a still world costs only the noise.

#include <cstdint>

#include "board/voxel/voxel_chunk_manager.h"
#include "platform/animation/curve.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class VoxelTerrain : public Component {
public:
    static void Describe(Type<VoxelTerrain>& type);

    uint32_t minValue = 0;
    uint32_t maxValue = 0;
    Curve valueWeighting;
    float noiseScale = 1;
    Vec3 offset{0};
    Ref<VoxelChunkManager> voxelManager;

    void Frame() override;
    /// One pass over the world box, x outermost, then z, in steps of the manager's cell size.
    void WriteTerrain();
};
