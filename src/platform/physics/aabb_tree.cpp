/*
 * Keeps boxed leaves in a binary tree whose inner nodes each hold the union of their two
 * children's boxes. Create and Move both end in InsertLeaf, Destroy and Move begin with
 * RemoveLeaf, and both of these repair boxes and heights through Refit, which calls Balance at
 * each ancestor. Nodes live in one vector and refer to each other by index, so links and proxy ids
 * survive its growth, while references do not.
 */
#include "platform/physics/aabb_tree.h"

#include <cassert>
#include <utility>

int32_t AabbTree::Allocate() {
    if (free_ == None) {
        nodes_.emplace_back();
        return static_cast<int32_t>(nodes_.size() - 1);
    }
    int32_t index = free_;
    // Free nodes are chained through `parent`, so the next one must be read before the reset below
    // wipes the link.
    free_ = nodes_[index].parent;
    nodes_[index] = Node{};
    return index;
}

void AabbTree::Free(int32_t node) {
    nodes_[node].parent = free_;
    nodes_[node].height = -1;
    free_ = node;
}

int32_t AabbTree::Create(const Aabb& tight, uint32_t value) {
    int32_t leaf = Allocate();
    Vec3 margin(Margin);
    nodes_[leaf].box = {tight.min - margin, tight.max + margin};
    nodes_[leaf].value = value;
    InsertLeaf(leaf);
    ++proxies_;
    return leaf;
}

// The id goes back to the free list, so a later Allocate may hand it out again, for a leaf or an
// inner node.
void AabbTree::Destroy(int32_t proxy) {
    assert(nodes_[proxy].leaf());
    RemoveLeaf(proxy);
    Free(proxy);
    --proxies_;
}

bool AabbTree::Move(int32_t proxy, const Aabb& tight, const Vec3& displacement) {
    Node& node = nodes_[proxy];
    if (node.box.Contains(tight)) return false;
    // The leaf leaves the tree but is not freed, so the proxy keeps its id and value.
    RemoveLeaf(proxy);
    Vec3 margin(Margin);
    Aabb fat{tight.min - margin, tight.max + margin};
    // Only the side that faces the motion is stretched. A tight box from 1 to 2 on x that moved by
    // 0.05 gets 0.9 to 2.1 from the margin, then 0.9 to 2.3.
    Vec3 ahead = displacement * Lookahead;
    for (int i = 0; i < 3; ++i) {
        if (ahead[i] < 0)
            fat.min[i] += ahead[i];
        else
            fat.max[i] += ahead[i];
    }
    nodes_[proxy].box = fat;
    InsertLeaf(proxy);
    return true;
}

void AabbTree::InsertLeaf(int32_t leaf) {
    if (root_ == None) {
        root_ = leaf;
        nodes_[leaf].parent = None;
        // Refit does not run for a lone leaf, so the room for height 0 is made here.
        if (stack_.size() < 2) stack_.resize(2);
        return;
    }
    // Walk down to the sibling that makes the tree's total area grow least.
    const Aabb box = nodes_[leaf].box;
    int32_t index = root_;
    while (!nodes_[index].leaf()) {
        const Node& node = nodes_[index];
        float area = node.box.HalfArea();
        float combined = Aabb::Union(node.box, box).HalfArea();
        float here = 2 * combined;                // Cost of pairing with this node.
        float inherited = 2 * (combined - area);  // What every deeper choice adds to this node.
        // With area 10 and combined 12, `here` is 24 and `inherited` 4. A leaf child that would
        // grow to 8 costs 12; an inner child growing from 6 to 7 costs only its increase, 5, so
        // the walk goes there.
        auto descend = [&](int32_t child) {
            const Aabb& c = nodes_[child].box;
            float grown = Aabb::Union(c, box).HalfArea();
            return nodes_[child].leaf() ? grown + inherited : grown - c.HalfArea() + inherited;
        };
        float cost1 = descend(node.child1);
        float cost2 = descend(node.child2);
        if (here < cost1 && here < cost2) break;
        index = cost1 < cost2 ? node.child1 : node.child2;
    }
    int32_t sibling = index;

    int32_t oldParent = nodes_[sibling].parent;
    // This can reallocate the nodes, which is why `box` is a copy and no node reference is held
    // across the call.
    int32_t parent = Allocate();
    nodes_[parent].parent = oldParent;
    nodes_[parent].box = Aabb::Union(box, nodes_[sibling].box);
    nodes_[parent].height = nodes_[sibling].height + 1;
    nodes_[parent].child1 = sibling;
    nodes_[parent].child2 = leaf;
    nodes_[sibling].parent = parent;
    nodes_[leaf].parent = parent;
    if (oldParent == None) {
        root_ = parent;
    } else if (nodes_[oldParent].child1 == sibling) {
        nodes_[oldParent].child1 = parent;
    } else {
        nodes_[oldParent].child2 = parent;
    }
    Refit(parent);
}

void AabbTree::RemoveLeaf(int32_t leaf) {
    // A leaf at the root is the whole tree, so there is no parent to dissolve.
    if (leaf == root_) {
        root_ = None;
        return;
    }
    int32_t parent = nodes_[leaf].parent;
    int32_t grandParent = nodes_[parent].parent;
    // An inner node always has two children, so the parent goes too and the sibling takes its
    // place.
    int32_t sibling = nodes_[parent].child1 == leaf ? nodes_[parent].child2 : nodes_[parent].child1;
    if (grandParent == None) {
        root_ = sibling;
        nodes_[sibling].parent = None;
    } else {
        if (nodes_[grandParent].child1 == parent)
            nodes_[grandParent].child1 = sibling;
        else
            nodes_[grandParent].child2 = sibling;
        nodes_[sibling].parent = grandParent;
        Refit(grandParent);
    }
    Free(parent);
    nodes_[leaf].parent = None;
}

void AabbTree::Refit(int32_t from) {
    for (int32_t index = from; index != None; index = nodes_[index].parent) {
        // A rotation may put another node here; going on from the returned one keeps the walk on
        // the path to the root.
        index = Balance(index);
        Node& node = nodes_[index];
        const Node& a = nodes_[node.child1];
        const Node& b = nodes_[node.child2];
        node.height = 1 + std::max(a.height, b.height);
        node.box = Aabb::Union(a.box, b.box);
    }
    // Read after the loop, since a rotation can change the root and its height is settled last.
    size_t need = static_cast<size_t>(nodes_[root_].height) + 2;
    if (stack_.size() < need) stack_.resize(need);
}

// Lifts the taller grandchild when one child of `a` is more than one level taller than the other; returns the node
// that now stands where `a` stood.
int32_t AabbTree::Balance(int32_t a) {
    Node& A = nodes_[a];
    if (A.leaf() || A.height < 2) return a;
    int32_t b = A.child1;
    int32_t c = A.child2;
    int32_t skew = nodes_[c].height - nodes_[b].height;
    if (skew == 0 || skew == 1 || skew == -1) return a;

    // Rotate the taller child `up` above `a`; `a` keeps the shorter child and the shorter of up's children.
    int32_t up = skew > 1 ? c : b;
    Node& U = nodes_[up];
    int32_t f = U.child1;
    int32_t g = U.child2;

    U.child1 = a;
    U.parent = A.parent;
    A.parent = up;
    if (U.parent == None) {
        root_ = up;
    } else if (nodes_[U.parent].child1 == a) {
        nodes_[U.parent].child1 = up;
    } else {
        nodes_[U.parent].child2 = up;
    }

    // The taller grandchild stays high. With the short child at height 0 and grandchildren at 1
    // and 0, `a` drops to height 1 and `up` has height 2, where the subtree would have had 3.
    int32_t keep = nodes_[f].height > nodes_[g].height ? f : g;
    int32_t give = keep == f ? g : f;
    U.child2 = keep;
    if (skew > 1)
        A.child2 = give;
    else
        A.child1 = give;
    nodes_[give].parent = a;

    // Refit moves on upwards from `up` and never returns to `a`, so `a` is finished here, before
    // `up`, which is computed from it.
    A.box = Aabb::Union(nodes_[A.child1].box, nodes_[A.child2].box);
    A.height = 1 + std::max(nodes_[A.child1].height, nodes_[A.child2].height);
    U.box = Aabb::Union(A.box, nodes_[keep].box);
    U.height = 1 + std::max(A.height, nodes_[keep].height);
    return up;
}
