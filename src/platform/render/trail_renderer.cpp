/*
 * Records the object's path and draws it as a ribbon. AfterFrame drops expired points and adds new
 * ones at the end of points_; Build walks them from newest to oldest into three parallel arrays,
 * which are members so that their memory is reused.
 */
#include "platform/render/trail_renderer.h"

#include "platform/render/asset_store.h"
#include "platform/render/immediate_geometry.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
    type.Base<Drawable>()
        .Field("time", &TrailRenderer::time)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("widthCurve", &TrailRenderer::widthCurve)
        .Field("colorGradient", &TrailRenderer::colorGradient)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("emitting", &TrailRenderer::emitting)
        .Property("positionCount", &TrailRenderer::positionCount)
        .Action("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::Enabled() {
    Drawable::Enabled();
    // Without this, an object enabled again elsewhere would draw a strip from its old place.
    points_.clear();
}

void TrailRenderer::AfterFrame() {
    double now = Time::time();
    // Expiry comes before the emitting test, so the trail still fades once emitting is off.
    std::erase_if(points_, [&](const Point& p) { return now - p.born >= time; });
    if (!emitting) return;
    Vec3 here = transform().position();
    // Measured from the last stored point, so slow steps add up: at 0.03 units a frame and a
    // distance of 0.1, every fourth frame leaves a point.
    if (points_.empty() || glm::length(here - points_.back().position) >= minVertexDistance)
        points_.push_back({here, now});
}

Bounds TrailRenderer::worldBounds() {
    Bounds b{transform().position(), Vec3(0)};
    for (const Point& p : points_) b.Encapsulate(p.position);
    float widest = std::max(startWidth, endWidth);
    // The start and end widths count even when a curve replaces them.
    for (const Keyframe& k : widthCurve.Keys()) widest = std::max(widest, k.value);
    b.extents += Vec3(widest * 0.5f);
    return b;
}

void TrailRenderer::Build(ImmediateGeometry& out, const Vec3& eye) {
    double now = World::Exists() ? Time::time() : 0;
    world_.clear();
    widths_.clear();
    colors_.clear();
    // From the object (age 0) back to the oldest point.
    auto add = [&](const Vec3& p, float age) {
        // With time 0.5, an age of 0.25 gives t = 0.5, and the default widths then blend to 0.1. A
        // time of zero takes the oldest look instead of dividing by zero.
        float t = time > 0 ? Math::Clamp01(age / time) : 1;
        world_.push_back(p);
        widths_.push_back(widthCurve.Empty() ? Math::Lerp(startWidth, endWidth, t) : widthCurve.Evaluate(t));
        colors_.push_back(Color32::From(colorGradient.Evaluate(t)));
    };
    Vec3 head = transform().position();
    // The object's current position leads the strip, which closes the gap to the last stored
    // point.
    if (emitting) add(head, 0);
    for (size_t i = points_.size(); i-- > 0;) {
        // A newest point that coincides with the head would add a segment of no length, which has
        // no direction.
        if (emitting && i + 1 == points_.size() && glm::length(points_[i].position - head) < 1e-5f) continue;
        add(points_[i].position, static_cast<float>(now - points_[i].born));
    }
    out.AddRibbon(world_, widths_, colors_, eye);
}
