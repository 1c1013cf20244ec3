#pragma once
// A triangle list for mesh colliders, given at run time (generated scenery) and shared by every collider that uses
// it. It keeps a bounding-volume hierarchy over its triangles so that a ray or a box touches only the triangles near
// it. Front faces wind clockwise seen from the front (left-handed), so a triangle (a, b, c) faces along
// cross(b - a, c - a). All positions are in the mesh's own space.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/physics/aabb.h"

class TriangleMesh {
public:
    /// Takes vertices and three indices a triangle. Throws std::invalid_argument when the index count is not a
    /// multiple of three or an index is out of range.
    TriangleMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices);

    struct Triangle {
        Vec3 a, b, c;
    };
    struct RayHit {
        float t = 0;     ///< Along the ray as given (its direction need not be a unit vector).
        Vec3 normal{0};  ///< Unit front normal of the triangle hit.
    };

    size_t TriangleCount() const { return indices_.size() / 3; }
    Triangle triangle(size_t index) const {
        return {vertices_[indices_[index * 3]], vertices_[indices_[index * 3 + 1]], vertices_[indices_[index * 3 + 2]]};
    }
    const Aabb& box() const { return nodes_.empty() ? empty_ : nodes_[0].box; }

    /// The nearest front face that the ray meets for t in [0, maxT]; with `flipped` (a mirroring scale) the back
    /// faces count as front.
    std::optional<RayHit> Raycast(const Vec3& origin, const Vec3& direction, float maxT, bool flipped) const;

    /// Calls `visit(triangleIndex)` for every triangle whose box overlaps `region`; `visit` returns false to stop.
    template <class Visit>
    void Query(const Aabb& region, Visit&& visit) const;

private:
    struct Node {
        Aabb box;
        uint32_t first = 0;  // First triangle (leaf) or second child (inner; the first child follows this node).
        uint32_t count = 0;  // Triangles in a leaf, 0 for an inner node.
    };
    static constexpr int MaxDepth = 64;

    uint32_t Build(uint32_t begin, uint32_t end, int depth);
    Aabb TriangleBox(uint32_t triangle) const;

    std::vector<Vec3> vertices_;
    std::vector<uint32_t> indices_;  // Reordered so that each leaf's triangles stand together.
    std::vector<Node> nodes_;
    Aabb empty_{};
};

template <class Visit>
void TriangleMesh::Query(const Aabb& region, Visit&& visit) const {
    if (nodes_.empty()) return;
    uint32_t stack[MaxDepth + 1];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& node = nodes_[stack[--top]];
        if (!node.box.Overlaps(region)) continue;
        if (node.count > 0) {
            for (uint32_t i = node.first; i < node.first + node.count; ++i)
                if (TriangleBox(i).Overlaps(region) && !visit(i)) return;
        } else {
            uint32_t self = static_cast<uint32_t>(&node - nodes_.data());
            stack[top++] = node.first;
            stack[top++] = self + 1;
        }
    }
}
