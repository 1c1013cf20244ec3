#pragma once
// Fills the voxel burst on its object from a baked model: the outside voxels of one pose (the bake's "POSE.burst")
// and the palette of one skin, so that a figure bursts into exactly the cubes it is drawn with. Written beside the
// burst: `VoxelModelBurst: {model: models/ninja, pose: death}`. The object stands where the model's origin is.

#include <string>

#include "platform/scene/component.h"

class VoxelModelBurst : public Component {
public:
    static void Describe(Type<VoxelModelBurst>& type);

    /// The model's baked folder: "models/ninja".
    std::string model;
    std::string pose = "stand";
    std::string skin = "default";

    /// Fills the burst now. Throws std::runtime_error, naming the object, when the pose or skin was not baked.
    void Fill();

    void Created() override { Fill(); }
};
