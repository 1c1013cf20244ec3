/*
 * Rebuilds a single mesh each frame from the world positions of the chains' objects. Started sizes
 * the vertex, coordinate and index arrays, and Frame refills them in place, so a later change of
 * maxSegments adds no room. Quads from different chains are packed one after another, and a chain
 * or object that is gone just leaves its quads out.
 */
#include "effects/line_renderer_multi.h"

#include <algorithm>

#include "effects/ribbon_mesh.h"
#include "platform/core/log.h"
#include "platform/scene/type.h"

void LineRendererMulti::Describe(Type<LineRendererMulti>& type) {
    type.Base<Component>()
        .Field("lineRenderers", &LineRendererMulti::lineRenderers)
        .Field("width", &LineRendererMulti::width)
        .Field("maxSegments", &LineRendererMulti::maxSegments);
}

void LineRendererMulti::Started() {
    mesh = TakeOrMakeMesh(GetComponent<MeshFilter>());
    // A negative maxSegments counts as 0; cast directly to size_t it would become a huge size.
    size_t n = static_cast<size_t>(std::max(maxSegments, 0));
    vertices.assign(4 * n, Vec3(0));
    uvs.assign(4 * n, Vec2(0));
    triangles.assign(6 * n, 0);
}

void LineRendererMulti::Frame() {
    if (!mesh) return;
    mesh->Clear();
    // Slots not refilled below keep three equal indices, a triangle without area, so quads of an
    // earlier frame vanish although their old vertices are still uploaded.
    std::fill(triangles.begin(), triangles.end(), 0u);
    Mat4 worldToLocal = transform().worldToLocal();
    Vec3 camera = MainCameraPosition();
    float h = width * 0.5f;
    size_t capacity = triangles.size() / 6, q = 0, wanted = 0;
    for (const Ref<TransformsLineRenderer>& chainRef : lineRenderers) {
        TransformsLineRenderer* chain = chainRef.get();
        if (!chain) continue;
        for (size_t j = 1; j < chain->transforms.size(); ++j) {
            GameObject* from = chain->transforms[j - 1].get();
            GameObject* to = chain->transforms[j].get();
            if (!from || !to) continue;
            // Counted before the room check, so that the warning can give the full number.
            ++wanted;
            if (q >= capacity) continue;
            Vec3 p0 = from->transform().position(), p1 = to->transform().position();
            Vec3 side = glm::cross(p0 - p1, camera - p0);
            float length = glm::length(side);
            // A segment of no length, or one pointing straight at the camera, has no usable
            // sideways direction; its quad collapses to a line instead of dividing by zero.
            side = length < 0.00001f ? Vec3(0) : side / length * h;
            auto local = [&](const Vec3& p) { return Vec3(worldToLocal * Vec4(p, 1)); };
            size_t v = 4 * q;
            vertices[v] = local(p0 + side);
            vertices[v + 1] = local(p1 + side);
            vertices[v + 2] = local(p0 - side);
            vertices[v + 3] = local(p1 - side);
            uint32_t b = static_cast<uint32_t>(v);
            uint32_t* t = &triangles[6 * q];
            // For the second quad b is 4, giving triangles 4, 7, 5 and 6, 7, 4, which share the
            // diagonal 4-7.
            t[0] = b, t[1] = b + 3, t[2] = b + 1;
            t[3] = b + 2, t[4] = b + 3, t[5] = b;
            std::copy(std::begin(QUAD_UVS), std::end(QUAD_UVS), uvs.begin() + static_cast<std::ptrdiff_t>(v));
            ++q;
        }
    }
    if (wanted > capacity && !warned_) {
        Log::Warning("[LineRendererMulti] {} has {} segments but room for {}; the rest are left out",
                     gameObject().path(), wanted, capacity);
        warned_ = true;
    }
    mesh->MarkDynamic();
    mesh->SetVertices(vertices);
    mesh->SetUVs(uvs);
    mesh->SetTriangles(triangles);
}
