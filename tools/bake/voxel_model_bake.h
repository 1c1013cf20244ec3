#pragma once
// What a posed voxel model becomes: a mesh made by the game's greedy mesher, a palette texture for each skin (one
// column of fifteen shading tiles a colour), the voxels it bursts into, and flat icons drawn in software: the model
// seen straight from the front, a little shade by depth, in a thick ink outline.

#include <memory>
#include <string_view>
#include <vector>

#include "bake/voxel_model_pose.h"
#include "board/voxel/voxel_burst_file.h"
#include "board/voxel/voxel_mesh_data.h"
#include "platform/render/image.h"

class Texture2D;

namespace Bake {

/// Texels across and up one shading tile of a model's palette.
inline constexpr int kModelPaletteDensity = 8;

/// The palette texture of a skin ("default" for the model's own colours).
std::shared_ptr<Texture2D> PaintModelPalette(const VoxelModelSource& model, std::string_view skin);

/// The greedy mesh of a pose in the model's space (world units), textured from a palette of `colors` colours.
VoxelMeshData MeshModel(const PosedModel& posed, float voxelSize, int colors);

/// The voxels of a pose that show on the outside, at their centres in the model's space.
std::vector<VoxelBurstVoxel> BurstOf(const PosedModel& posed, float voxelSize);

/// A square icon `size` pixels across of the pose seen from the front, on a clear background.
Image DrawModelIcon(const PosedModel& posed, const std::vector<Color>& colors, int size);

}  // namespace Bake
