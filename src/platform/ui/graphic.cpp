/*
 * Builds a graphic's triangles and passes them through the mesh effects on its object. Each effect
 * rewrites the mesh it is given, so a later effect works on the result of the earlier ones. Shadow
 * and Outline save a copy of the incoming mesh, clear it, then append tinted, shifted copies
 * followed by the untouched original.
 */
#include "platform/ui/graphic.h"

#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/ui/rect_transform.h"

void Graphic::Describe(Type<Graphic>& type) {
    type.Base<Component>()
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("tint", &Graphic::tint);
}

void Graphic::Created() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

// Adds the RectTransform when it is missing, so even this const call may change the object.
RectTransform& Graphic::rectTransform() const {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) rect = &gameObject().AddComponent<RectTransform>();
    return *rect;
}

Color Graphic::drawColor() const { return Color(color.vec() * tint.vec()); }

void Graphic::Populate(UiMesh&, float) {}

void Graphic::BuildMesh(UiMesh& mesh, float pixelsPerUnit) {
    Populate(mesh, pixelsPerUnit);
    // Effects are not run on an empty mesh.
    if (mesh.empty()) return;
    for (const auto& component : gameObject().components())
        if (auto* effect = dynamic_cast<MeshEffect*>(component.get()); effect && effect->enabled())
            effect->Modify(mesh);
}

bool Graphic::Hit(Vec2 local) const { return rectTransform().rect().Contains(local); }

void MeshEffect::Describe(Type<MeshEffect>& type) { type.Base<Component>(); }

void Shadow::Describe(Type<Shadow>& type) {
    type.Base<MeshEffect>()
        .Field("effectColor", &Shadow::effectColor)
        .Field("effectDistance", &Shadow::effectDistance)
        .Field("useGraphicAlpha", &Shadow::useGraphicAlpha);
}

void Shadow::Append(UiMesh& mesh, const UiMesh& original, const Vec2* offset) const {
    // Indices are shifted past the vertices already there: when a four-vertex quad is appended a
    // second time, its index 2 becomes 6.
    uint32_t first = static_cast<uint32_t>(mesh.vertices.size());
    for (UiMeshVertex v : original.vertices) {
        if (offset) {
            v.position += *offset;
            // The vertex gives only its alpha, never its colour: an effect alpha of 0.5 on a
            // vertex of 0.8 gives 0.4, so a shadow fades with its graphic.
            float alpha = effectColor.a * (useGraphicAlpha ? v.color.a : 1);
            v.color = Color(effectColor.r, effectColor.g, effectColor.b, alpha);
        }
        mesh.vertices.push_back(v);
    }
    for (uint32_t i : original.indices) mesh.indices.push_back(first + i);
}

namespace {

/// A copy of the mesh as it came to an effect; kept between calls so that its buffers are reused.
const UiMesh& CopyOf(const UiMesh& mesh) {
    // There is one buffer for all effects, so the result holds only until the next call, and calls
    // must not overlap or come from several threads.
    static UiMesh copy;
    copy.vertices.assign(mesh.vertices.begin(), mesh.vertices.end());
    copy.indices.assign(mesh.indices.begin(), mesh.indices.end());
    return copy;
}

}  // namespace

void Shadow::Modify(UiMesh& mesh) {
    const UiMesh& original = CopyOf(mesh);
    mesh.Clear();
    // Triangles later in the mesh draw over earlier ones, so the original must go last.
    Append(mesh, original, &effectDistance);
    Append(mesh, original, nullptr);
}

void Outline::Describe(Type<Outline>& type) { type.Base<Shadow>(); }

void Outline::Modify(UiMesh& mesh) {
    const UiMesh& original = CopyOf(mesh);
    mesh.Clear();
    // Eight copies around a circle (an ellipse of the two distances), so the outline is as thick along a diagonal
    // as along an edge and rounded corners stay rounded.
    const float k = 0.70710678f;
    // The factor k is the square root of one half, which keeps diagonals at the same distance:
    // with distances of (2, 2) the corner copies move by about 1.41 each way, a length of 2.
    const Vec2 directions[] = {{-k, -k}, {0, -1}, {k, -k}, {-1, 0}, {1, 0}, {-k, k}, {0, 1}, {k, k}};
    for (const Vec2& direction : directions) {
        Vec2 offset = direction * effectDistance;
        Append(mesh, original, &offset);
    }
    // The mesh ends up nine times as large: 4 vertices become 36, or 72 when a Shadow ran first.
    Append(mesh, original, nullptr);
}
