#include "platform/render/frustum.h"

#include <cmath>

Frustum Frustum::FromMatrix(const Mat4& m) {
    // Each plane is the fourth row of the matrix plus or minus one of the others.
    auto row = [&](int r) { return Vec4(m[0][r], m[1][r], m[2][r], m[3][r]); };
    const Vec4 rows[6] = {row(3) + row(0), row(3) - row(0), row(3) + row(1),
                          row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    Frustum f;
    for (int i = 0; i < 6; ++i) {
        Vec3 n(rows[i]);
        float length = glm::length(n);
        f.planes[i] = {n / length, rows[i].w / length};
    }
    return f;
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const Plane& p : planes) {
        // The box's reach towards the plane's normal.
        float reach = std::abs(p.normal.x) * box.extents.x + std::abs(p.normal.y) * box.extents.y +
                      std::abs(p.normal.z) * box.extents.z;
        if (p.SignedDistance(box.center) < -reach) return false;
    }
    return true;
}

bool Frustum::Contains(const Vec3& point) const {
    for (const Plane& p : planes)
        if (p.SignedDistance(point) < 0) return false;
    return true;
}
