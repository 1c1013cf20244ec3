/*
 * Prepares a camera-facing ribbon from a list of points. The bounds query and Build both start
 * with WorldPoints, which refills the shared world_ list, so neither relies on the other having
 * run. Build then fills one width and one colour per world point and hands over the three parallel
 * lists.
 */
#include "platform/render/line_renderer.h"

#include "platform/render/asset_store.h"
#include "platform/render/immediate_geometry.h"
#include "platform/scene/type.h"

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Base<Drawable>()
        .Field("positions", &LineRenderer::positions)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("widthCurve", &LineRenderer::widthCurve)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Property("positionCount", &LineRenderer::positionCount);
}

void LineRenderer::SetPosition(size_t index, const Vec3& position) {
    if (index < positions.size()) positions[index] = position;
}

void LineRenderer::WorldPoints() {
    world_.clear();
    const Mat4* m = useWorldSpace ? nullptr : &transform().localToWorld();
    for (const Vec3& p : positions) world_.push_back(m ? Vec3(*m * Vec4(p, 1)) : p);
    // Three looped points give four entries, the last equal to the first. Two points stay open, as
    // closing them would only retrace the one segment.
    if (loop && world_.size() > 2) world_.push_back(world_.front());
}

Bounds LineRenderer::worldBounds() {
    WorldPoints();
    if (world_.empty()) return {transform().position(), Vec3(0)};
    Bounds b{world_[0], Vec3(0)};
    for (const Vec3& p : world_) b.Encapsulate(p);
    float widest = std::max(startWidth, endWidth);
    for (const Keyframe& k : widthCurve.Keys()) widest = std::max(widest, k.value * (startWidth > 0 ? startWidth : 1));
    // Half the widest width pads each axis: widths 0.1 and 0.4 add 0.2.
    b.extents += Vec3(widest * 0.5f);
    return b;
}

void LineRenderer::Build(ImmediateGeometry& out, const Vec3& eye) {
    WorldPoints();
    size_t n = world_.size();
    if (n < 2) return;
    widths_.resize(n);
    colors_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        // Goes by index, not distance: five points give 0, 0.25, 0.5, 0.75 and 1 however they are
        // spaced. The early return keeps the divisor at 1 or more.
        float t = static_cast<float>(i) / static_cast<float>(n - 1);
        widths_[i] = widthCurve.Empty() ? Math::Lerp(startWidth, endWidth, t)
                                        : widthCurve.Evaluate(t) * (startWidth > 0 ? startWidth : 1);
        colors_[i] = Color32::From(Color::Lerp(startColor, endColor, t));
    }
    out.AddRibbon(world_, widths_, colors_, eye);
}
