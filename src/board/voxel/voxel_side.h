#pragma once
// The six sides of a voxel as bits, so that a set of sides fits in one int (the sides a mesher leaves out). The
// values are the ones content writes: Right 2, Left 4, Top 8, Bottom 16, Back 32, Front 64; 1 is no side.

enum class VoxelSide : int { Nothing = 1, Right = 2, Left = 4, Top = 8, Bottom = 16, Back = 32, Front = 64 };

constexpr bool HasSide(int sides, VoxelSide side) { return (sides & static_cast<int>(side)) != 0; }
