#pragma once
// An axis-aligned rectangle of the interface: its lower left corner and its size, in canvas units or pixels (y up).

#include <algorithm>

#include "platform/core/math.h"

struct Rect {
    Vec2 min{0};
    Vec2 size{0};

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min, max - min}; }
    Vec2 max() const { return min + size; }
    Vec2 center() const { return min + size * 0.5f; }
    float width() const { return size.x; }
    float height() const { return size.y; }
    bool empty() const { return size.x <= 0 || size.y <= 0; }
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    bool Overlaps(const Rect& o) const {
        return min.x < o.min.x + o.size.x && o.min.x < min.x + size.x && min.y < o.min.y + o.size.y &&
               o.min.y < min.y + size.y;
    }
    /// The common part; empty (zero size) when they do not meet.
    Rect Intersect(const Rect& o) const {
        Vec2 lo = glm::max(min, o.min), hi = glm::min(max(), o.max());
        return FromMinMax(lo, glm::max(lo, hi));
    }
    /// The smallest rectangle holding both.
    Rect Union(const Rect& o) const { return FromMinMax(glm::min(min, o.min), glm::max(max(), o.max())); }
    bool operator==(const Rect&) const = default;
};
