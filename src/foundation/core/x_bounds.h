#pragma once
// The box that two axis-aligned boxes have in common.

#include "platform/core/math.h"

namespace XBounds {

/// Per axis from the larger minimum to the smaller maximum. Boxes that do not overlap give a negative size on some
/// axis (its extents are then negative too); callers read the size.
inline Bounds Intersection(const Bounds& a, const Bounds& b) {
    Vec3 low = glm::max(a.min(), b.min());
    Vec3 high = glm::min(a.max(), b.max());
    return {low + (high - low) * 0.5f, (high - low) * 0.5f};
}

}  // namespace XBounds
