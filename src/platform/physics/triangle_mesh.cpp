/*
 * Checks a triangle list, builds a hierarchy of boxes over it and casts rays through that
 * hierarchy. Building reorders the index list so that a leaf is just a range of triangles, which
 * means that triangle numbers after construction need not match the order given. Nodes are stored
 * parent first, with the first child directly after its parent, and the traversal depends on that
 * layout. An empty mesh has no nodes.
 */
#include "platform/physics/triangle_mesh.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include <fmt/format.h>

namespace {
constexpr uint32_t LeafSize = 4;
}

TriangleMesh::TriangleMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {
    if (indices_.size() % 3 != 0)
        throw std::invalid_argument(
            fmt::format("TriangleMesh: {} indices is not a whole number of triangles", indices_.size()));
    for (size_t i = 0; i < indices_.size(); ++i)
        if (indices_[i] >= vertices_.size())
            throw std::invalid_argument(
                fmt::format("TriangleMesh: index {} at {} is past the {} vertices", indices_[i], i, vertices_.size()));
    if (TriangleCount() == 0) return;
    // This is only an estimate: 10 triangles reserve 2 * (10 / 4 + 1) = 6 nodes and halving makes
    // 7.
    nodes_.reserve(2 * (TriangleCount() / LeafSize + 1));
    Build(0, static_cast<uint32_t>(TriangleCount()), 0);
}

Aabb TriangleMesh::TriangleBox(uint32_t index) const {
    Triangle t = triangle(index);
    Aabb box{t.a, t.a};
    box.Grow(t.b);
    box.Grow(t.c);
    return box;
}

// Builds the subtree over triangles [begin, end) by halving at the median centre along the widest axis, and
// returns its node index. Depth is bounded by halving, far below MaxDepth for any mesh that fits in memory.
uint32_t TriangleMesh::Build(uint32_t begin, uint32_t end, int depth) {
    uint32_t index = static_cast<uint32_t>(nodes_.size());
    // The node is reached by index from here on, because the recursive calls append to `nodes_`
    // and may move its storage.
    nodes_.emplace_back();
    Aabb box = TriangleBox(begin);
    Aabb centers{box.center(), box.center()};
    for (uint32_t i = begin + 1; i < end; ++i) {
        Aabb b = TriangleBox(i);
        box = Aabb::Union(box, b);
        centers.Grow(b.center());
    }
    nodes_[index].box = box;
    // The depth limit also bounds the traversal stacks: each inner node pops one entry and pushes
    // two, so MaxDepth + 1 slots are enough.
    if (end - begin <= LeafSize || depth >= MaxDepth - 1) {
        nodes_[index].first = begin;
        nodes_[index].count = end - begin;
        return index;
    }

    // The spread of the centres, not the box, picks the axis, so a few large triangles do not
    // decide the split.
    Vec3 spread = centers.max - centers.min;
    int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : spread.y >= spread.z ? 1 : 2;
    // Splitting by count leaves neither half empty, even when all centres coincide.
    uint32_t mid = begin + (end - begin) / 2;
    // Order whole triangles (three indices each) by their centre on the axis.
    std::vector<uint32_t> order(end - begin);
    std::iota(order.begin(), order.end(), begin);
    auto key = [&](uint32_t t) {
        Triangle tri = triangle(t);
        // The sum is three times the centre, which orders the triangles just as well.
        return tri.a[axis] + tri.b[axis] + tri.c[axis];
    };
    std::nth_element(order.begin(), order.begin() + (mid - begin), order.end(),
                     [&](uint32_t x, uint32_t y) { return key(x) < key(y); });
    // The triangles are gathered in a copy first, since writing straight into `indices_` would
    // overwrite ones still to be read.
    std::vector<uint32_t> reordered;
    reordered.reserve(order.size() * 3);
    for (uint32_t t : order) reordered.insert(reordered.end(), indices_.begin() + t * 3, indices_.begin() + t * 3 + 3);
    std::copy(reordered.begin(), reordered.end(), indices_.begin() + begin * 3);

    // The first half must be built right after its parent so that it lands at index + 1. Eight
    // triangles give root 0 with leaves 1 and 2, and only the 2 is stored.
    Build(begin, mid, depth + 1);
    uint32_t second = Build(mid, end, depth + 1);
    nodes_[index].first = second;
    nodes_[index].count = 0;
    return index;
}

std::optional<TriangleMesh::RayHit> TriangleMesh::Raycast(const Vec3& origin, const Vec3& direction, float maxT,
                                                          bool flipped) const {
    if (nodes_.empty()) return std::nullopt;
    SlabRay ray(origin, direction);
    std::optional<RayHit> best;
    // Shrinks with each hit, so boxes and triangles beyond the nearest hit so far are skipped.
    float limit = maxT;
    uint32_t stack[MaxDepth + 1];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        uint32_t self = stack[--top];
        const Node& node = nodes_[self];
        float entry;
        if (!ray.Hits(node.box, limit, entry)) continue;
        if (node.count == 0) {
            stack[top++] = node.first;
            stack[top++] = self + 1;
            continue;
        }
        for (uint32_t i = node.first; i < node.first + node.count; ++i) {
            Triangle tri = triangle(i);
            Vec3 e1 = tri.b - tri.a;
            Vec3 e2 = tri.c - tri.a;
            Vec3 n = glm::cross(e1, e2);
            float facing = glm::dot(direction, n);
            if (flipped ? facing <= 0 : facing >= 0) continue;  // Edge-on or a back face.
            // Solve origin + t d = a + u e1 + v e2.
            Vec3 p = glm::cross(direction, e2);
            float det = glm::dot(e1, p);
            // In exact arithmetic det is -facing and cannot be zero here, but it is computed
            // differently and may round to zero.
            if (det == 0) continue;
            float inv = 1.0f / det;
            Vec3 s = origin - tri.a;
            float u = glm::dot(s, p) * inv;
            if (u < 0 || u > 1) continue;
            Vec3 q = glm::cross(s, e1);
            float v = glm::dot(direction, q) * inv;
            if (v < 0 || u + v > 1) continue;
            float t = glm::dot(e2, q) * inv;
            if (t < 0 || t > limit) continue;
            limit = t;
            // The normal follows the winding even when `flipped` is set; turning it towards the
            // ray is left to the caller.
            best = RayHit{t, glm::normalize(n)};
        }
    }
    return best;
}
