#pragma once
// A dynamic bounding-volume tree over boxes: each proxy stores a fat box (its tight box grown by a margin and
// stretched along its last motion), so a proxy that moves a little, or not at all, costs nothing. Leaves carry a
// caller's 32-bit value. The tree keeps itself balanced by rotations; queries walk it with a stack that is kept
// between calls, so a query allocates nothing once the stack has grown to the tree's height.

#include <cstdint>
#include <vector>

#include "platform/physics/aabb.h"

class AabbTree {
public:
    static constexpr int32_t None = -1;

    /// The margin added on every side of a tight box, in metres.
    static constexpr float Margin = 0.1f;
    /// How many steps of its last motion a fat box reaches ahead.
    static constexpr float Lookahead = 4.0f;

    /// Adds a proxy for `tight` and returns its id.
    int32_t Create(const Aabb& tight, uint32_t value);
    void Destroy(int32_t proxy);
    /// Moves a proxy to `tight` after it moved by `displacement`; re-inserts it only when `tight` left its fat box.
    /// Returns whether it was re-inserted.
    bool Move(int32_t proxy, const Aabb& tight, const Vec3& displacement);

    const Aabb& FatBox(int32_t proxy) const { return nodes_[proxy].box; }
    uint32_t Value(int32_t proxy) const { return nodes_[proxy].value; }

    /// Calls `visit(value)` for every proxy whose fat box overlaps `box`; `visit` returns false to stop.
    template <class Visit>
    void Query(const Aabb& box, Visit&& visit) const;
    /// Calls `visit(value, entry)` for every proxy whose fat box the ray meets within `maxT`, where `entry` is the
    /// ray's t at the box; `visit` returns the new `maxT` (return it unchanged to see all, a hit's t to clip, or a
    /// negative value to stop).
    template <class Visit>
    void RayCast(const SlabRay& ray, float maxT, Visit&& visit) const;

    int Height() const { return root_ == None ? 0 : nodes_[root_].height; }
    int ProxyCount() const { return proxies_; }

private:
    struct Node {
        Aabb box;
        int32_t parent = None;  // Also the next free node while free.
        int32_t child1 = None;
        int32_t child2 = None;
        int32_t height = 0;  // 0 for a leaf, -1 while free.
        uint32_t value = 0;
        bool leaf() const { return child1 == None; }
    };

    int32_t Allocate();
    void Free(int32_t node);
    void InsertLeaf(int32_t leaf);
    void RemoveLeaf(int32_t leaf);
    int32_t Balance(int32_t a);
    void Refit(int32_t from);

    std::vector<Node> nodes_;
    int32_t root_ = None;
    int32_t free_ = None;
    int proxies_ = 0;
    // The queries' stack, kept at least Height() + 2 long by every insertion, so queries never grow it.
    mutable std::vector<int32_t> stack_;
};

template <class Visit>
void AabbTree::Query(const Aabb& box, Visit&& visit) const {
    if (root_ == None || !nodes_[root_].box.Overlaps(box)) return;
    // Depth-first with children tested before they are pushed: at most Height() + 1 entries wait at once.
    int32_t* stack = stack_.data();
    int top = 0;
    stack[top++] = root_;
    while (top > 0) {
        const Node& node = nodes_[stack[--top]];
        if (node.leaf()) {
            if (!visit(node.value)) return;
            continue;
        }
        if (nodes_[node.child1].box.Overlaps(box)) stack[top++] = node.child1;
        if (nodes_[node.child2].box.Overlaps(box)) stack[top++] = node.child2;
    }
}

template <class Visit>
void AabbTree::RayCast(const SlabRay& ray, float maxT, Visit&& visit) const {
    float entry;
    if (root_ == None || !ray.Hits(nodes_[root_].box, maxT, entry)) return;
    int32_t* stack = stack_.data();
    int top = 0;
    stack[top++] = root_;
    while (top > 0) {
        const Node& node = nodes_[stack[--top]];
        // A box pushed before the ray was clipped may now lie beyond it.
        if (!ray.Hits(node.box, maxT, entry)) continue;
        if (node.leaf()) {
            maxT = visit(node.value, entry);
            if (maxT < 0) return;
            continue;
        }
        stack[top++] = node.child1;
        stack[top++] = node.child2;
    }
}
