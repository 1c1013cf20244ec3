#pragma once
// Draws a strip through a list of points that always faces the camera: lightning, aiming lines, ropes. Its width
// runs from the start to the end width (or follows a curve over 0..1 of its length, scaled by the start width
// when set), its colour from the start to the end colour. Points are in world space, or in the object's own space.

#include <vector>

#include "platform/animation/curve.h"
#include "platform/render/drawable.h"

class LineRenderer : public Drawable {
public:
    static void Describe(Type<LineRenderer>& type);
    LineRenderer() { castShadows = receiveShadows = false; }

    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    /// Joins the last point back to the first.
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    /// When it has keys, the width at 0..1 of the line; it replaces the start and end widths.
    Curve widthCurve;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};

    void SetPosition(size_t index, const Vec3& position);
    void SetPositions(std::span<const Vec3> points) { positions.assign(points.begin(), points.end()); }
    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(count, 0))); }

    Bounds worldBounds() override;
    void Build(ImmediateGeometry& out, const Vec3& eye) override;

private:
    void WorldPoints();

    std::vector<Vec3> world_;
    std::vector<float> widths_;
    std::vector<Color32> colors_;
};
