#pragma once
// Leaves a fading strip behind its moving object: each point lives `time` seconds of game time. The width runs from
// the start width at the object to the end width at the oldest point (or follows a curve over 0..1 of the trail's
// age), and the colour follows a gradient over the same 0..1.

#include <vector>

#include "platform/animation/curve.h"
#include "platform/animation/gradient.h"
#include "platform/render/drawable.h"

class TrailRenderer : public Drawable {
public:
    static void Describe(Type<TrailRenderer>& type);
    TrailRenderer() { castShadows = receiveShadows = false; }

    /// Seconds that a point lives.
    float time = 0.5f;
    float startWidth = 0.2f;
    float endWidth = 0;
    /// When it has keys, the width at 0..1 (0 at the object); it replaces the start and end widths.
    Curve widthCurve;
    Gradient colorGradient;
    /// How far the object must move before a new point is left, in world units.
    float minVertexDistance = 0.1f;
    /// Whether the object leaves new points; old ones fade on.
    bool emitting = true;

    /// Drops every point.
    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }

    void Enabled() override;
    void AfterFrame() override;
    Bounds worldBounds() override;
    void Build(ImmediateGeometry& out, const Vec3& eye) override;

private:
    struct Point {
        Vec3 position;
        double born;
    };
    std::vector<Point> points_;  // oldest first
    std::vector<Vec3> world_;
    std::vector<float> widths_;
    std::vector<Color32> colors_;
};
