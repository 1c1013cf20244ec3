/*
 * Finds the contact between two posed shapes by branching on the pair of kinds and filling in a
 * point, a normal and a depth. Pairs with a sphere use closest points; boxes use separating axes,
 * where the axis of least overlap becomes the normal. A mesh yields the triangles near the other
 * shape's world box, each is moved to world space and tested, and the deepest becomes the contact.
 * Mixed pairs are implemented in one argument order, so the reverse order swaps the shapes and
 * negates the normal. The pair tests write `out` only on a hit.
 */
#include "platform/physics/shape_overlap.h"

#include <array>
#include <cmath>

namespace {

using Kind = PosedShape::Kind;

// Meshes are tested triangle by triangle in world space.
struct WorldTriangle {
    Vec3 a, b, c;
};

// Working in world space keeps radii and depths in metres; under an uneven scale a sphere would
// become an ellipsoid in mesh space.
WorldTriangle ToWorld(const PosedShape& mesh, const TriangleMesh::Triangle& t) {
    return {mesh.MeshToWorld(t.a), mesh.MeshToWorld(t.b), mesh.MeshToWorld(t.c)};
}

// The region of mesh space that can hold triangles overlapping `world`.
Aabb MeshRegion(const PosedShape& mesh, const Aabb& world) {
    // Corner 0 (all minimums) seeds the region, so the loop starts at 1. All eight corners are
    // needed, because after a rotation the extremes can lie at any of them.
    Aabb region{mesh.WorldToMesh(world.min), mesh.WorldToMesh(world.min)};
    for (int corner = 1; corner < 8; ++corner) {
        // Bits 0, 1 and 2 pick max over min for x, y and z: corner 5 is (max.x, min.y, max.z).
        Vec3 p(corner & 1 ? world.max.x : world.min.x, corner & 2 ? world.max.y : world.min.y,
               corner & 4 ? world.max.z : world.min.z);
        region.Grow(mesh.WorldToMesh(p));
    }
    return region;
}

// Tests the corners and edges in turn and falls through to the interior. d1 to d6 are the
// projections on ab and ac of p as seen from a, b and c. va, vb and vc are unnormalised
// barycentric weights; one that is zero or less puts p on or beyond the edge opposite that corner.
Vec3 ClosestOnTriangle(const Vec3& p, const WorldTriangle& t) {
    Vec3 ab = t.b - t.a, ac = t.c - t.a, ap = p - t.a;
    float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return t.a;
    Vec3 bp = p - t.b;
    float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return t.b;
    float vc = d1 * d4 - d3 * d2;
    // With a = (0,0,0), b = (2,0,0), c = (0,2,0) and p = (1,-1,3), d1 = 2, d3 = -2 and vc = -8, so
    // the result is a + ab * 2/4 = (1,0,0).
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return t.a + ab * (d1 / (d1 - d3));
    Vec3 cp = p - t.c;
    float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return t.c;
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return t.a + ac * (d2 / (d2 - d6));
    float va = d3 * d6 - d5 * d4;
    // d4 - d3 measures p from b towards c and d5 - d6 from c towards b, so their ratio places the
    // point along bc.
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return t.b + (t.c - t.b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    float denom = 1.0f / (va + vb + vc);
    return t.a + ab * (vb * denom) + ac * (vc * denom);
}

// Coincident points and degenerate triangles leave no direction to normalise. The fallback is
// returned as it is, so it must already be a unit vector.
Vec3 UnitOr(const Vec3& v, const Vec3& fallback) {
    float length = glm::length(v);
    return length > 1e-9f ? v / length : fallback;
}

std::array<Vec3, 8> Corners(const PosedShape& box) {
    std::array<Vec3, 8> corners;
    // Each bit of i picks the sign along one axis: 0 is the all-negative corner, 7 the
    // all-positive one.
    for (int i = 0; i < 8; ++i)
        corners[i] = box.center + box.axes[0] * (i & 1 ? box.half.x : -box.half.x) +
                     box.axes[1] * (i & 2 ? box.half.y : -box.half.y) +
                     box.axes[2] * (i & 4 ? box.half.z : -box.half.z);
    return corners;
}

// The average of the corners that reach furthest along -direction, within a small tolerance: a face's centre, an
// edge's middle or a single corner.
Vec3 DeepestCorners(const std::array<Vec3, 8>& corners, const Vec3& direction) {
    float lowest = glm::dot(corners[0], direction);
    for (const Vec3& c : corners) lowest = std::min(lowest, glm::dot(c, direction));
    Vec3 sum(0);
    int count = 0;
    for (const Vec3& c : corners)
        if (glm::dot(c, direction) <= lowest + 1e-3f) {
            sum += c;
            ++count;
        }
    return sum / float(count);
}

bool SphereSphere(const PosedShape& a, const PosedShape& b, Overlap& out) {
    Vec3 d = a.center - b.center;
    float reach = a.radius + b.radius;
    float distanceSq = glm::dot(d, d);
    // The test on `reach` alone is needed because squaring a negative reach - Touch would make it
    // positive.
    if (distanceSq >= (reach - Touch) * (reach - Touch) || reach <= Touch) return false;
    float distance = std::sqrt(distanceSq);
    // Spheres with the same centre have no direction between them, so they part upwards.
    out.normal = UnitOr(d, Vec3(0, 1, 0));
    out.depth = reach - distance;
    // Radii 0.5 with a 0.8 along +x from b give depth 0.2 and a point 0.5 - 0.1 = 0.4 from b's
    // centre, midway between the surfaces at 0.3 and 0.5.
    out.point = b.center + out.normal * (b.radius - out.depth * 0.5f);
    return true;
}

bool SphereBox(const PosedShape& sphere, const PosedShape& box, Overlap& out) {
    // The axes are orthonormal, so the transpose undoes the rotation, and in the box's frame a
    // plain clamp gives the closest point.
    Vec3 local = glm::transpose(box.axes) * (sphere.center - box.center);
    Vec3 closest = glm::clamp(local, -box.half, box.half);
    Vec3 gap = local - closest;
    float distanceSq = glm::dot(gap, gap);
    // A zero gap means that the centre is in or on the box; it could not be divided by its length,
    // so that case is handled below.
    if (distanceSq > 0) {
        float reach = sphere.radius - Touch;
        if (reach <= 0 || distanceSq >= reach * reach) return false;
        float distance = std::sqrt(distanceSq);
        out.normal = box.axes * (gap / distance);
        out.depth = sphere.radius - distance;
        out.point = box.center + box.axes * closest - out.normal * (out.depth * 0.5f);
        return true;
    }
    // The centre is inside: leave through the nearest face.
    int axis = 0;
    // With half.x = 1, local.x = 0.8, a radius of 0.5 and more room on the other axes, nearest is
    // 0.2, the depth 0.7 and the point lies at x = 1 - 0.35 = 0.65. On a tie the lower axis stays.
    float nearest = box.half.x - std::fabs(local.x);
    for (int i = 1; i < 3; ++i) {
        float room = box.half[i] - std::fabs(local[i]);
        if (room < nearest) nearest = room, axis = i;
    }
    float side = local[axis] >= 0 ? 1.0f : -1.0f;
    out.normal = box.axes[axis] * side;
    out.depth = sphere.radius + nearest;
    Vec3 onFace = local;
    onFace[axis] = box.half[axis] * side;
    out.point = box.center + box.axes * onFace - out.normal * (out.depth * 0.5f);
    return true;
}

// Contact point when the separating axis is a face of `reference`: the corners of `incident` that reach deepest
// into it, cut to the reference face's extent, midway through the overlap. `outward` leaves the reference face.
Vec3 FaceContact(const PosedShape& reference, int axis, const Vec3& outward, const PosedShape& incident, float depth) {
    std::array<Vec3, 8> corners = Corners(incident);
    float lowest = glm::dot(corners[0], outward);
    for (const Vec3& c : corners) lowest = std::min(lowest, glm::dot(c, outward));
    glm::mat3 toLocal = glm::transpose(reference.axes);
    Vec3 lo(1e30f), hi(-1e30f);
    for (const Vec3& c : corners)
        if (glm::dot(c, outward) <= lowest + 1e-3f) {
            Vec3 p = toLocal * (c - reference.center);
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    Vec3 local;
    for (int i = 0; i < 3; ++i) {
        // The corners' span is cut to the reference box on each axis: a span of 0.4 to 3 against a
        // half size of 1 becomes 0.4 to 1, with its middle at 0.7. If the two do not meet, the
        // span's middle is clamped to the box instead.
        float a = std::max(lo[i], -reference.half[i]);
        float b = std::min(hi[i], reference.half[i]);
        local[i] = a <= b ? (a + b) * 0.5f : glm::clamp((lo[i] + hi[i]) * 0.5f, -reference.half[i], reference.half[i]);
    }
    float side = glm::dot(outward, reference.axes[axis]) >= 0 ? 1.0f : -1.0f;
    // The coordinate along the separating axis is replaced: with a half size of 1 and a depth of
    // 0.2 it becomes 0.9 on the side that `outward` points to.
    local[axis] = side * (reference.half[axis] - depth * 0.5f);
    return reference.center + reference.axes * local;
}

// Midpoint of the closest points of two lines, each through a point along a unit direction.
Vec3 EdgeContact(const Vec3& p, const Vec3& u, const Vec3& q, const Vec3& v) {
    Vec3 w = p - q;
    float b = glm::dot(u, v), d = glm::dot(u, w), e = glm::dot(v, w);
    // This is the squared sine of the angle between the lines. Near zero they are parallel and
    // every perpendicular pair is equally close, so s stays 0 and p is projected on the other
    // line.
    float denom = 1 - b * b;
    float s = denom > 1e-9f ? (b * e - d) / denom : 0;
    float t = denom > 1e-9f ? (e - b * d) / denom : e;
    return ((p + u * s) + (q + v * t)) * 0.5f;
}

bool BoxBox(const PosedShape& a, const PosedShape& b, Overlap& out) {
    Vec3 d = a.center - b.center;
    float best = 1e30f;
    Vec3 bestAxis(0);
    int bestKind = -1;  // 0..2 a face of a, 3..5 a face of b, 6.. an edge pair.
    // Returns false as soon as an axis separates the boxes, which ends the whole test. `axis` must
    // be a unit vector, or the depths of different axes could not be compared. ra and rb are the
    // half-lengths of the boxes' shadows on it.
    auto consider = [&](const Vec3& axis, int kind, float bias) {
        float ra = a.half.x * std::fabs(glm::dot(a.axes[0], axis)) + a.half.y * std::fabs(glm::dot(a.axes[1], axis)) +
                   a.half.z * std::fabs(glm::dot(a.axes[2], axis));
        float rb = b.half.x * std::fabs(glm::dot(b.axes[0], axis)) + b.half.y * std::fabs(glm::dot(b.axes[1], axis)) +
                   b.half.z * std::fabs(glm::dot(b.axes[2], axis));
        float along = glm::dot(d, axis);
        float depth = ra + rb - std::fabs(along);
        if (depth <= Touch) return false;
        if (depth * bias < best) {
            best = depth * bias;
            // The sign is chosen so that the normal points from b to a.
            bestAxis = along >= 0 ? axis : -axis;
            bestKind = kind;
        }
        return true;
    };
    for (int i = 0; i < 3; ++i)
        if (!consider(a.axes[i], i, 1.0f)) return false;
    for (int i = 0; i < 3; ++i)
        if (!consider(b.axes[i], 3 + i, 1.0f)) return false;
    // Edge pairs win only when clearly shallower, so resting faces keep a face normal.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            Vec3 axis = glm::cross(a.axes[i], b.axes[j]);
            float length = glm::length(axis);
            // Nearly parallel edges give no reliable cross product, and the face axes already
            // cover that case.
            if (length < 1e-5f) continue;
            // With a face depth of 0.100, an edge depth of 0.096 scores 0.1008 and loses, while
            // 0.090 scores 0.0945 and wins.
            if (!consider(axis / length, 6 + i * 3 + j, 1.05f)) return false;
        }

    out.normal = bestAxis;
    // The normal points towards a, so the face of a that meets b looks along -bestAxis, and the
    // face of b along +bestAxis.
    if (bestKind < 3) {
        out.depth = best;
        out.point = FaceContact(a, bestKind, -bestAxis, b, out.depth);
    } else if (bestKind < 6) {
        out.depth = best;
        out.point = FaceContact(b, bestKind - 3, bestAxis, a, out.depth);
    } else {
        // `best` holds the biased score, so the bias is divided out to give the real depth.
        out.depth = best / 1.05f;
        int i = (bestKind - 6) / 3, j = (bestKind - 6) % 3;
        // The edge of a nearest b and the edge of b nearest a.
        Vec3 pa = a.center, pb = b.center;
        for (int k = 0; k < 3; ++k) {
            // Starts at each centre and steps to the side facing the other box on the two axes
            // across the edge. The edge's own axis is left out, since EdgeContact finds the
            // position along it.
            if (k != i) pa -= a.axes[k] * (a.half[k] * (glm::dot(a.axes[k], bestAxis) >= 0 ? 1.0f : -1.0f));
            if (k != j) pb += b.axes[k] * (b.half[k] * (glm::dot(b.axes[k], bestAxis) >= 0 ? 1.0f : -1.0f));
        }
        out.point = EdgeContact(pa, a.axes[i], pb, b.axes[j]);
    }
    return true;
}

bool SphereMesh(const PosedShape& sphere, const PosedShape& mesh, Overlap& out) {
    float reach = sphere.radius - Touch;
    if (reach <= 0 || !mesh.mesh) return false;
    bool found = false;
    // The visitor returns true throughout, so the query goes on past the first hit and the deepest
    // triangle is found.
    mesh.mesh->Query(MeshRegion(mesh, sphere.box), [&](uint32_t index) {
        WorldTriangle t = ToWorld(mesh, mesh.mesh->triangle(index));
        Vec3 closest = ClosestOnTriangle(sphere.center, t);
        Vec3 gap = sphere.center - closest;
        float distanceSq = glm::dot(gap, gap);
        if (distanceSq >= reach * reach) return true;
        float distance = std::sqrt(distanceSq);
        float depth = sphere.radius - distance;
        // `found` guards the first hit, as out.depth may hold a value from the caller.
        if (!found || depth > out.depth) {
            Vec3 face = UnitOr(glm::cross(t.b - t.a, t.c - t.a), Vec3(0, 1, 0));
            // A centre lying exactly on the triangle has no gap direction, so the triangle's own
            // normal takes over.
            out.normal = UnitOr(gap, face);
            out.depth = depth;
            out.point = closest - out.normal * (depth * 0.5f);
            found = true;
        }
        return true;
    });
    return found;
}

// Separating-axis test of a box against one triangle; the axis of least overlap pushes the box out.
bool BoxTriangle(const PosedShape& box, const WorldTriangle& t, Overlap& out) {
    // Relative to the box's centre, the box's shadow on an axis is simply -r to r.
    Vec3 verts[3] = {t.a - box.center, t.b - box.center, t.c - box.center};
    Vec3 edges[3] = {t.b - t.a, t.c - t.b, t.a - t.c};
    float best = 1e30f;
    Vec3 bestAxis(0);
    auto consider = [&](Vec3 axis) {
        float length = glm::length(axis);
        // A degenerate axis cannot separate anything, so it is passed over as if it overlapped.
        if (length < 1e-6f) return true;
        axis /= length;
        float r = box.half.x * std::fabs(glm::dot(box.axes[0], axis)) +
                  box.half.y * std::fabs(glm::dot(box.axes[1], axis)) +
                  box.half.z * std::fabs(glm::dot(box.axes[2], axis));
        float lo = glm::dot(verts[0], axis), hi = lo;
        for (int i = 1; i < 3; ++i) {
            float p = glm::dot(verts[i], axis);
            lo = std::min(lo, p);
            hi = std::max(hi, p);
        }
        float up = hi + r;    // Moving the box along +axis by this much clears the triangle.
        float down = r - lo;  // And along -axis by this much.
        // For r = 1 and a triangle lying flat at -0.8 on the axis, up is 0.2 and down is 1.8, so
        // the box leaves along +axis by 0.2.
        float depth = std::min(up, down);
        if (depth <= Touch) return false;
        if (depth < best) {
            best = depth;
            bestAxis = up < down ? axis : -axis;
        }
        return true;
    };
    // The candidates are the triangle's normal, the box's three face axes and the nine cross
    // products of box axes and triangle edges.
    if (!consider(glm::cross(edges[0], edges[1]))) return false;
    for (int i = 0; i < 3; ++i)
        if (!consider(box.axes[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!consider(glm::cross(box.axes[i], edges[j]))) return false;
    if (best >= 1e30f) return false;
    out.normal = bestAxis;
    out.depth = best;
    // The box's deepest corners lie `best` beyond the triangle along -bestAxis, so half of that
    // back is the middle of the overlap.
    out.point = DeepestCorners(Corners(box), bestAxis) + bestAxis * (best * 0.5f);
    return true;
}

bool BoxMesh(const PosedShape& box, const PosedShape& mesh, Overlap& out) {
    if (!mesh.mesh) return false;
    bool found = false;
    mesh.mesh->Query(MeshRegion(mesh, box.box), [&](uint32_t index) {
        // A separate result keeps a shallower triangle from overwriting the deepest one so far.
        Overlap candidate;
        if (BoxTriangle(box, ToWorld(mesh, mesh.mesh->triangle(index)), candidate) &&
            (!found || candidate.depth > out.depth)) {
            out = candidate;
            found = true;
        }
        return true;
    });
    return found;
}

// `out` is taken by reference, so it already holds the contact when the body runs, after the test
// passed as `hit`.
bool Flipped(bool hit, Overlap& out) {
    if (hit) out.normal = -out.normal;
    return hit;
}

}  // namespace

bool TestOverlap(const PosedShape& a, const PosedShape& b, Overlap& out) {
    switch (a.kind) {
        case Kind::Sphere:
            switch (b.kind) {
                case Kind::Sphere:
                    return SphereSphere(a, b, out);
                case Kind::Box:
                    return SphereBox(a, b, out);
                case Kind::Mesh:
                    return SphereMesh(a, b, out);
            }
            break;
        case Kind::Box:
            switch (b.kind) {
                case Kind::Sphere:
                    return Flipped(SphereBox(b, a, out), out);
                case Kind::Box:
                    return BoxBox(a, b, out);
                case Kind::Mesh:
                    return BoxMesh(a, b, out);
            }
            break;
        case Kind::Mesh:
            switch (b.kind) {
                case Kind::Sphere:
                    return Flipped(SphereMesh(b, a, out), out);
                case Kind::Box:
                    return Flipped(BoxMesh(b, a, out), out);
                case Kind::Mesh:
                    return false;
            }
            break;
    }
    // Reached only by a kind outside the three cases.
    return false;
}
