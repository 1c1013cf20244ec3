#pragma once
// A model written in content as coloured boxes, built into one mesh when it is created and shown by the MeshFilter
// of its object (added when missing). Each box is a mesh of its own, shaded darker towards its bottom as voxel
// figures are in their creases, and the boxes are combined into one, so the model draws in one call. A box can be
// mirrored across the model's middle (x = 0), as arms and legs are.

#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

struct BoxPart {
    static void Describe(Type<BoxPart>& type);

    /// Model units; the box stands about its centre.
    Vec3 size{1};
    Vec3 center{0};
    Color color{1, 1, 1, 1};
    /// Also a copy at the centre's mirror image, x turned to -x.
    bool mirror = false;
};

class BoxModel : public Component {
public:
    static void Describe(Type<BoxModel>& type);

    std::vector<BoxPart> boxes;
    /// How bright a box's bottom edge is against its top, 0 to 1.
    float creaseShade = 0.75f;

    void Created() override;
    /// Builds the mesh again from the boxes.
    void Rebuild();
};
