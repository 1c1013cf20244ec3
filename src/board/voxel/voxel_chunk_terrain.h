#pragma once
// A chunk that fills itself with terrain when the chunk world adds it: for every column a height from 2D Perlin noise
// of the column's world position, shaped by a designer curve and scaled from minValue to maxValue. The column is that
// many voxels high and every voxel of it holds the height, so the palette colours the terrain by height.

#include <cstdint>

#include "board/voxel/voxel_chunk.h"
#include "platform/animation/curve.h"

class VoxelChunkTerrain : public VoxelChunk {
public:
    static void Describe(Type<VoxelChunkTerrain>& type);

    uint32_t minValue = 0;
    uint32_t maxValue = 0;
    /// Shapes the noise (about 0 to 1) into a height fraction; the result is clamped to 0..1.
    Curve valueWeighting;
    /// World positions are multiplied by it before the noise is read, then `offset` is added.
    float noiseScale = 1;
    Vec3 offset{0};

    /// Raises onAdded, then writes the columns, x outermost, then z.
    void Add() override;
};

/// The terrain value for a noise point: minValue + (maxValue - minValue) * curve(noise), with the curve's value
/// clamped to 0..1, to the nearest integer (halves to even).
uint32_t TerrainValue(uint32_t minValue, uint32_t maxValue, const Curve& valueWeighting, float noiseX, float noiseZ);
