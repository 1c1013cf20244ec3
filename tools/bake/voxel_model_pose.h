#pragma once
// Turns a model source into the voxels of one pose: each part's boxes, its faces painted or carved into its outer
// voxels, then its pose's quarter turn about its pivot and its move, then those of its parents and of "all". Parts
// are written in the order of the file, so a later part covers an earlier one where they meet.

#include <string_view>

#include "bake/voxel_model_source.h"
#include "board/voxel/voxel_grid.h"

namespace Bake {

struct PosedModel {
    /// The model's voxel at `origin` + (x, y, z) is grid (x, y, z); the model's own origin is the ground under its
    /// middle, so a voxel's corner (x, y, z) stands at (x, y, z) * voxel size in the model's space.
    glm::ivec3 origin{0};
    VoxelGrid grid;
};

/// The voxels of `pose`. Throws BakeError, naming the file and line, when the pose is missing, a face falls off its
/// part or a turn's pivot does not carry voxels onto voxels.
PosedModel PoseModel(const VoxelModelSource& model, std::string_view pose);

}  // namespace Bake
