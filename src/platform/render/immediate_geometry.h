#pragma once
// Triangles built on the processor for one frame: sprites, lines, trails and debug lines add theirs in world space,
// interface quads in pixels; the renderer sends them to GL in one buffer and draws them in runs.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/vertex_layout.h"

class ImmediateGeometry {
public:
    uint32_t AddVertex(const Vec3& position, const Vec2& uv, Color32 color, const Vec3& normal = {0, 1, 0}) {
        vertices.push_back({position, normal, uv, color});
        return static_cast<uint32_t>(vertices.size() - 1);
    }
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    /// Two triangles over corners in order around the quad.
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { indices.insert(indices.end(), {a, b, c, a, c, d}); }
    /// A strip facing `eye` along `points`, `widths[i]` wide and coloured `colors[i]` at each point; texture u runs
    /// 0..1 along it. Needs at least two points; the three spans have the same length.
    void AddRibbon(std::span<const Vec3> points, std::span<const float> widths, std::span<const Color32> colors,
                   const Vec3& eye);
    void Clear() {
        vertices.clear();
        indices.clear();
    }

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};
