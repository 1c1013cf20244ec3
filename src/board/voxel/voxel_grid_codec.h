#pragma once
// How content writes a grid of voxels: its size and its values, x fastest, then y, then z, as
// `{size: [2, 1, 2], values: [1, 0, 3, 3]}`; `none` (or nothing) is no grid.

#include "board/voxel/voxel_grid.h"
#include "platform/scene/codec.h"

template <>
struct Codec<VoxelGrid> {
    static constexpr bool mayHoldRefs = false;
    static void Read(const YAML::Node& node, VoxelGrid& value, ReadContext& ctx);
    static std::string Print(const VoxelGrid& value);
};
