#pragma once
// Shows a baked voxel model on its object, in one of its poses and skins: `VoxelModel: {model: models/ninja, pose:
// stand, skin: red}`. It puts the pose's mesh ("models/ninja/stand") on the object's mesh filter and the skin's
// palette texture ("models/ninja/red") on the renderer's own material, adding the filter and the renderer when the
// object has none. The mesh's origin is the ground under the model's middle, and the model looks along +z.

#include <string>

#include "platform/scene/component.h"

class VoxelModel : public Component {
public:
    static void Describe(Type<VoxelModel>& type);

    /// The model's baked folder without extension: "models/ninja".
    std::string model;
    std::string pose = "stand";
    /// "default" is the model's own palette.
    std::string skin = "default";

    void Created() override;

    /// Shows another pose or skin at once.
    void SetPose(std::string name);
    void SetSkin(std::string name);
    /// Shows what the fields say. Throws std::runtime_error, naming the object, when the model has no such pose or
    /// skin.
    void Show();

private:
    std::string shownPose_, shownSkin_;
};
