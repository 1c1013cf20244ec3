/*
 * Turns a list of coloured boxes into one mesh and hands it to the MeshFilter of the same object.
 * Creation runs Rebuild once; later changes to the boxes or the shade show only after Rebuild runs
 * again, which is why it is also offered as an action.
 */
#include "platform/render/box_model.h"

#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"

namespace {

/// A box whose vertices darken from its top to `shade` at its bottom.
std::shared_ptr<Mesh> ShadedBox(const Vec3& size, const Vec3& center, const Color& color, float shade) {
    auto box = Mesh::Box(size, center);
    std::vector<Color32> colors;
    colors.reserve(box->vertexCount());
    float bottom = center.y - size.y * 0.5f;
    for (const Vec3& v : box->vertices()) {
        // The small tolerance absorbs rounding in the bottom's position. With size.y 2 and
        // center.y 1 the bottom is 0, so vertices at y = 0 take the shade and those at y = 2 keep
        // the full colour.
        float s = v.y <= bottom + 1e-4f ? shade : 1.0f;
        colors.push_back(Color32::From({color.r * s, color.g * s, color.b * s, color.a}));
    }
    box->SetColors(colors);
    return box;
}

}  // namespace

void BoxPart::Describe(Type<BoxPart>& type) {
    type.Field("size", &BoxPart::size)
        .Field("center", &BoxPart::center)
        .Field("color", &BoxPart::color)
        .Field("mirror", &BoxPart::mirror);
}

void BoxModel::Describe(Type<BoxModel>& type) {
    type.Base<Component>()
        .Field("boxes", &BoxModel::boxes)
        .Field("creaseShade", &BoxModel::creaseShade)
        .Action("Rebuild", &BoxModel::Rebuild);
}

void BoxModel::Created() { Rebuild(); }

void BoxModel::Rebuild() {
    std::vector<CombineInstance> parts;
    float shade = Math::Clamp01(creaseShade);
    for (const BoxPart& box : boxes) {
        parts.push_back({ShadedBox(box.size, box.center, box.color, shade), 0, Mat4(1)});
        if (box.mirror) {
            // A box is symmetric about its centre, so moving the centre from x = 0.5 to -0.5 is
            // enough to mirror it, without a negative scale that would turn its triangles inside
            // out.
            Vec3 mirrored(-box.center.x, box.center.y, box.center.z);
            parts.push_back({ShadedBox(box.size, mirrored, box.color, shade), 0, Mat4(1)});
        }
    }
    MeshFilter* filter = gameObject().GetComponent<MeshFilter>();
    if (!filter) filter = &gameObject().AddComponent<MeshFilter>();
    filter->mesh = Mesh::Combine(parts);
    filter->mesh->name = gameObject().name + " boxes";
}
