#pragma once
// The triangles that one interface graphic makes, in its own space (canvas units, the pivot at the origin): what a
// graphic fills in and what shadow and outline effects copy before the batcher takes it.

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/rect.h"

struct UiMeshVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

struct UiMesh {
    std::vector<UiMeshVertex> vertices;
    std::vector<uint32_t> indices;  ///< three a triangle, into `vertices`

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    bool empty() const { return indices.empty(); }
    uint32_t Add(Vec2 position, Vec2 uv, const Color& color) {
        vertices.push_back({position, uv, color});
        return static_cast<uint32_t>(vertices.size() - 1);
    }
    void Triangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    /// A rectangle with its texture coordinates, wound clockwise as front faces are.
    void Quad(const Rect& where, const Rect& uv, const Color& color) {
        uint32_t first = static_cast<uint32_t>(vertices.size());
        Add(where.min, uv.min, color);
        Add({where.min.x, where.max().y}, {uv.min.x, uv.max().y}, color);
        Add(where.max(), uv.max(), color);
        Add({where.max().x, where.min.y}, {uv.max().x, uv.min.y}, color);
        Triangle(first, first + 1, first + 2);
        Triangle(first + 2, first + 3, first);
    }
    /// The rectangle that holds every vertex; empty for no vertices.
    Rect Bounds() const {
        if (vertices.empty()) return {};
        Vec2 lo = vertices[0].position, hi = lo;
        for (const UiMeshVertex& v : vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        return Rect::FromMinMax(lo, hi);
    }
};
