/*
 * Rebuilds a ribbon from its curves after every frame. Created takes the mesh and sizes the
 * buffers; AfterFrame then samples the shape in world space, writes one pair of vertices per
 * sample with a facing and a colour, and uploads the result. A line of n quads needs n + 1 pairs,
 * so the end pair is written after the loop.
 */
#include "effects/better_line_renderer.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/scene/type.h"

void BetterLineRenderer::Describe(Type<BetterLineRenderer>& type) {
    type.Base<Component>()
        .Field("thickness", &BetterLineRenderer::thickness)
        .Field("alignToCamera", &BetterLineRenderer::alignToCamera)
        .Field("shapeX", &BetterLineRenderer::shapeX)
        .Field("shapeY", &BetterLineRenderer::shapeY)
        .Field("length", &BetterLineRenderer::length)
        .Field("startColor", &BetterLineRenderer::startColor)
        .Field("endColor", &BetterLineRenderer::endColor)
        .Field("alpha", &BetterLineRenderer::alpha)
        .Field("start", &BetterLineRenderer::start)
        .Field("end", &BetterLineRenderer::end)
        .Field("numSegments", &BetterLineRenderer::numSegments)
        .Field("faceDirection", &BetterLineRenderer::faceDirection);
}

void BetterLineRenderer::Created() {
    meshFilter = GetComponent<MeshFilter>();
    mesh = TakeOrMakeMesh(meshFilter.get());
    buffers.Allocate(numSegments);
}

Vec3 BetterLineRenderer::PointAt(float p) const {
    // The point is returned in world space because the facing is measured against the camera's
    // world position; Pair is given worldToLocal along with it.
    return transform().TransformPoint({shapeX.Evaluate(p), shapeY.Evaluate(p), Math::Lerp(0, length, p)});
}

Color32 BetterLineRenderer::ColorAt(float c) const {
    // Keeps the alpha curve from being evaluated outside 0 to 1.
    c = Math::Clamp01(c);
    Color color = Color::Lerp(startColor, endColor, c);
    color.a *= alpha.Evaluate(c);
    return RibbonMesh::Bytes(color);
}

void BetterLineRenderer::AfterFrame() {
    int n = numSegments;
    if (n <= 0 || !mesh) return;
    if (n > buffers.segments()) {
        // The buffers were sized at creation; the quads beyond them are left out.
        if (!warned_)
            Log::Warning("[BetterLineRenderer] {} has {} segments but room for {}; the rest are left out",
                         gameObject().path(), n, buffers.segments());
        // Limits the message to one per component, as this branch can run every frame.
        warned_ = true;
        n = buffers.segments();
        if (n <= 0) return;
    }
    Vec3 camera = MainCameraPosition();
    Mat4 worldToLocal = transform().worldToLocal();
    auto facing = [&](const Vec3& point) {
        // Also writes the member, so with camera alignment on, a configured faceDirection is
        // overwritten.
        if (alignToCamera) faceDirection = camera - point;
        return faceDirection;
    };
    buffers.Clear();
    // Taken after the cap, so a capped line still spans the whole shape in coarser steps: with 20
    // segments asked and room for 10, the step is 0.1.
    float count = static_cast<float>(n);
    for (int d = 0; d < n; ++d) {
        float p = d / count, q = (d + 1) / count;
        Vec3 point = PointAt(p);
        Vec3 face = facing(point);
        buffers.Quad(static_cast<size_t>(d));
        buffers.Pair(2 * static_cast<size_t>(d), point, PointAt(q) - point, face, thickness, worldToLocal);
        // Progress is mapped through the colour window first: with start 0.2 and end 0.6, p = 0.4
        // gives colour progress 0.5.
        buffers.PairColor(2 * static_cast<size_t>(d), ColorAt(InverseLerpClamped(start, end, p)));
    }
    // The end pair takes its direction from progress n / (n + 1) and its colour at 1, outside the window.
    Vec3 last = PointAt(1);
    Vec3 face = facing(last);
    // The earlier point is subtracted from the last one, so the direction still runs forward along
    // the line like those of the other pairs.
    buffers.Pair(2 * static_cast<size_t>(n), last, last - PointAt(count / (count + 1)), face, thickness, worldToLocal);
    buffers.PairColor(2 * static_cast<size_t>(n), ColorAt(1));
    buffers.Upload(*mesh);
}
