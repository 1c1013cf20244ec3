#include "board/voxel/voxel_chunk_terrain.h"

#include <algorithm>
#include <cmath>

#include "platform/core/noise.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"

void VoxelChunkTerrain::Describe(Type<VoxelChunkTerrain>& type) {
    type.Base<VoxelChunk>()
        .Field("minValue", &VoxelChunkTerrain::minValue)
        .Field("maxValue", &VoxelChunkTerrain::maxValue)
        .Field("valueWeighting", &VoxelChunkTerrain::valueWeighting)
        .Field("noiseScale", &VoxelChunkTerrain::noiseScale)
        .Field("offset", &VoxelChunkTerrain::offset);
}

uint32_t TerrainValue(uint32_t minValue, uint32_t maxValue, const Curve& valueWeighting, float noiseX, float noiseZ) {
    const double t = std::clamp(valueWeighting.Evaluate(Noise::Perlin(noiseX, noiseZ)), 0.0f, 1.0f);
    // In doubles, so that a range whose maximum lies below its minimum runs downwards instead of wrapping around.
    const double v = std::nearbyint(static_cast<double>(minValue) +
                                    (static_cast<double>(maxValue) - static_cast<double>(minValue)) * t);
    return static_cast<uint32_t>(std::clamp(v, 0.0, 4294967295.0));
}

void VoxelChunkTerrain::Add() {
    VoxelChunk::Add();
    const Vec3 origin = transform().position();
    for (int i = 0; i < numCells.x; ++i)
        for (int j = 0; j < numCells.z; ++j) {
            const Vec3 p = origin + Vec3(static_cast<float>(i), 0, static_cast<float>(j)) * cellSize;
            const Vec3 q = p * noiseScale + offset;
            const uint32_t v = TerrainValue(minValue, maxValue, valueWeighting, q.x, q.z);
            // Voxels above the grid would be ignored anyway; stopping at its top keeps a tall value cheap.
            const uint32_t height = std::min<uint32_t>(v, static_cast<uint32_t>(std::max(numCells.y, 0)));
            for (uint32_t k = 0; k < height; ++k) Set(i, static_cast<int>(k), j, v);
        }
}
