#pragma once
// The voxels that a baked model bursts into ("models/ninja/death.burst"): one line a voxel, its centre in the model's
// own space (world units, x y z) and its 1-based palette colour, after a first line "voxel burst 1". Only the voxels
// that show on the outside are listed; nobody sees the ones inside fly.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

struct VoxelBurstVoxel {
    Vec3 position{0};
    int color = 1;
    bool operator==(const VoxelBurstVoxel&) const = default;
};

namespace VoxelBurstFile {

std::string Encode(const std::vector<VoxelBurstVoxel>& voxels);
/// The voxels of a file's text; `where` names the file in errors. Throws std::runtime_error with the line of a bad one.
std::vector<VoxelBurstVoxel> Decode(std::string_view text, std::string_view where);

}  // namespace VoxelBurstFile
