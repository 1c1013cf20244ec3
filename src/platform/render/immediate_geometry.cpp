/*
 * Lays a strip of quads along a path, turned at each point towards the eye.
 */
#include "platform/render/immediate_geometry.h"

void ImmediateGeometry::AddRibbon(std::span<const Vec3> points, std::span<const float> widths,
                                  std::span<const Color32> colors, const Vec3& eye) {
    size_t n = points.size();
    if (n < 2) return;
    // The whole length is needed before the first vertex, since u is the share covered so far:
    // points 0, 1 and 4 units along get 0, 0.25 and 1.
    float total = 0;
    for (size_t i = 1; i < n; ++i) total += glm::length(points[i] - points[i - 1]);
    float along = 0;
    Vec3 lastSide(1, 0, 0);
    uint32_t previous = 0;
    for (size_t i = 0; i < n; ++i) {
        if (i > 0) along += glm::length(points[i] - points[i - 1]);
        // Runs from the previous point to the next, so neighbouring quads share one edge at a
        // bend; at the ends it uses the single segment there.
        Vec3 tangent = points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0];
        Vec3 toEye = eye - points[i];
        Vec3 side = glm::cross(tangent, toEye);
        float length = glm::length(side);
        // Where the strip points straight at the eye the side is undefined; keep the last one.
        side = length > 1e-6f ? side / length : lastSide;
        lastSide = side;
        Vec3 normal = glm::length(toEye) > 0 ? glm::normalize(toEye) : Vec3(0, 1, 0);
        float u = total > 0 ? along / total : 0;
        Vec3 half = side * (widths[i] * 0.5f);
        uint32_t a = AddVertex(points[i] - half, {u, 0}, colors[i], normal);
        AddVertex(points[i] + half, {u, 1}, colors[i], normal);
        if (i > 0) AddQuad(previous, previous + 1, a + 1, a);
        previous = a;
    }
}
