/*
 * Drops points along the object's path and redraws the ribbon through them after every frame.
 * AfterFrame works in a fixed order: measure the movement, perhaps drop a point, remove points
 * that are expired or over the limit, then age and draw the rest. Started must set the reference
 * position before the first measurement.
 */
#include "effects/better_trail_renderer.h"

#include "platform/scene/type.h"
#include "platform/scene/world.h"

void BetterTrailRenderer::Describe(Type<BetterTrailRenderer>& type) {
    type.Base<Component>()
        .Field("thickness", &BetterTrailRenderer::thickness)
        .Field("alignToCamera", &BetterTrailRenderer::alignToCamera)
        .Field("distancePerSection", &BetterTrailRenderer::distancePerSection)
        .Field("lifetime", &BetterTrailRenderer::lifetime)
        .Field("gradient", &BetterTrailRenderer::gradient)
        .Field("alpha", &BetterTrailRenderer::alpha)
        .Field("maxSegments", &BetterTrailRenderer::maxSegments)
        .Field("faceDirection", &BetterTrailRenderer::faceDirection)
        .Property<bool>("empty", &BetterTrailRenderer::empty, &BetterTrailRenderer::SetEmpty)
        .Property("pointCount", [](const BetterTrailRenderer& t) { return static_cast<int>(t.points.size()); });
}

void BetterTrailRenderer::Created() {
    meshFilter = GetComponent<MeshFilter>();
    mesh = TakeOrMakeMesh(meshFilter.get());
    buffers.Allocate(maxSegments);
    // One more than the limit, because a new point is added before the surplus one is removed.
    points.reserve(static_cast<size_t>(std::max(maxSegments, 0)) + 1);
}

// Otherwise the way from the world origin to the starting position would count as travel.
void BetterTrailRenderer::Started() { previousPosition = transform().position(); }

void BetterTrailRenderer::AfterFrame() {
    Vec3 position = transform().position();
    Vec3 moved = position - previousPosition;
    float squared = glm::dot(moved, moved);
    // Moves shorter than 0.00001 units leave previousPosition alone, so slow drift adds up until
    // it counts, and the last direction is kept while the object rests.
    if (squared >= 1e-10f) {
        float distance = std::sqrt(squared);
        direction = moved / distance;
        distanceTraveled += distance;
        previousPosition = position;
    }
    // At most one point is dropped per frame: with a section of 1, a jump of 2.5 adds a single
    // point.
    if (distanceTraveled > distancePerSection) {
        // The surplus beyond one section is dropped, not carried over.
        points.push_back({position, lifetime, direction});
        distanceTraveled = 0;
    }
    if (points.empty()) return;

    // Cleared before the removal, so that no old ribbon stays visible once the last point has
    // gone.
    if (mesh) mesh->Clear();
    size_t expired = 0;
    // Points are removed from the oldest end until one is both within the limit and alive; 11
    // points with a limit of 10 lose one. The limit is raised to at least 0 because a negative
    // value would become huge as size_t.
    while (expired < points.size() &&
           (points.size() - expired > static_cast<size_t>(std::max(maxSegments, 0)) || points[expired].lifetime <= 0))
        ++expired;
    points.erase(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(expired));
    empty_ = points.empty();
    if (empty_ || !mesh) return;

    Vec3 camera = MainCameraPosition();
    Mat4 worldToLocal = transform().worldToLocal();
    float age = Time::deltaTime();
    auto facing = [&](const Vec3& point) {
        if (alignToCamera) faceDirection = camera - point;
        return faceDirection;
    };
    auto colorAt = [&](float c) {
        Color color = gradient.Evaluate(c);
        color.a *= alpha;
        return RibbonMesh::Bytes(color);
    };
    buffers.Clear();
    for (size_t k = 0; k < points.size(); ++k) {
        TrailPoint& point = points[k];
        // Aged after the removal test: a point that expires now is still drawn, at colour 1, and goes next build.
        point.lifetime -= age;
        buffers.Quad(k);
        buffers.Pair(2 * k, point.position, point.direction, facing(point.position), thickness, worldToLocal);
        // Runs from full lifetime down to 0: with lifetime 2 and 0.5 seconds left, the colour is
        // taken at 0.75.
        buffers.PairColor(2 * k, colorAt(Math::Clamp01(InverseLerpClamped(lifetime, 0, point.lifetime))));
    }
    // This last pair closes the newest point's quad at the object itself, in the fresh colour.
    size_t head = 2 * points.size();
    buffers.Pair(head, position, direction, facing(position), thickness, worldToLocal);
    buffers.PairColor(head, colorAt(0));
    buffers.Upload(*mesh);
}
