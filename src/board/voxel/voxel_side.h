#pragma once
// The six sides of a voxel as bits, so that a set of sides fits in one int (the sides a mesher leaves out). The
// values are the ones content writes: Right 2, Left 4, Top 8, Bottom 16, Back 32, Front 64; 1 is no side.

#include <span>
#include <string_view>
#include <utility>

#include "platform/scene/codec.h"

enum class VoxelSide : int { Nothing = 1, Right = 2, Left = 4, Top = 8, Bottom = 16, Back = 32, Front = 64 };

constexpr bool HasSide(int sides, VoxelSide side) { return (sides & static_cast<int>(side)) != 0; }

template <>
struct EnumNames<VoxelSide> {
    static constexpr std::pair<std::string_view, VoxelSide> list[] = {
        {"Nothing", VoxelSide::Nothing}, {"Right", VoxelSide::Right},   {"Left", VoxelSide::Left},
        {"Top", VoxelSide::Top},         {"Bottom", VoxelSide::Bottom}, {"Back", VoxelSide::Back},
        {"Front", VoxelSide::Front}};
    static constexpr std::span<const std::pair<std::string_view, VoxelSide>> values{list};
};
