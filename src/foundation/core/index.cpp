/*
 * Converts the cell indices to and from float vectors and to text, and registers their components
 * as fields.
 */
#include "foundation/core/index.h"

#include <fmt/format.h>

#include "platform/scene/type.h"

void Index2::Describe(Type<Index2>& type) { type.Field("x", &Index2::x).Field("y", &Index2::y); }

Index2 Index2::FromVector2(const Vec3& vector2) {
    // The cast drops the fraction, so 1.7 gives 1 and -1.7 gives -1. The truncated value must fit
    // in 32 bits.
    return {static_cast<int32_t>(vector2.x), static_cast<int32_t>(vector2.y)};
}

Vec3 Index2::AsVector2(bool asTopDown) const {
    float fx = static_cast<float>(x), fy = static_cast<float>(y);
    // Top-down puts the row on the z axis: [2,5] becomes (2, 0, 5).
    return asTopDown ? Vec3(fx, 0, fy) : Vec3(fx, fy, 0);
}

std::string Index2::ToString() const { return fmt::format("[{},{}]", x, y); }

void Index3::Describe(Type<Index3>& type) { type.Field("x", &Index3::x).Field("y", &Index3::y).Field("z", &Index3::z); }

Index3 Index3::FromVector3(const Vec3& v) {
    return {static_cast<int32_t>(v.x), static_cast<int32_t>(v.y), static_cast<int32_t>(v.z)};
}

std::string Index3::ToString() const { return fmt::format("[{},{},{}]", x, y, z); }
