#pragma once
// Whether two posed shapes overlap, and if so how: the deepest point of contact, the direction that separates them
// and how far. Shapes that only touch (overlap by Touch or less) are apart. Two meshes never overlap.

#include "platform/physics/collider_shape.h"

/// How far shapes must overlap to touch, in metres.
inline constexpr float Touch = 0.001f;

struct Overlap {
    Vec3 point{0};   ///< Midway through the overlap.
    Vec3 normal{0};  ///< Unit direction from b to a: moving a by normal * depth parts them.
    float depth = 0;
};

/// True with `out` filled when a and b overlap by more than Touch.
bool TestOverlap(const PosedShape& a, const PosedShape& b, Overlap& out);
