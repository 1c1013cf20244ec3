/*
 * Checks ray, overlap and planar queries against worlds whose answers can be worked out by hand. A
 * query takes a layer mask and may leave out triggers, and those that list results fill a buffer
 * given by the caller and return how many they wrote. Casts list the nearest hit first, while
 * overlaps follow the order in which colliders were added. Nothing is stepped here: a collider can
 * be found as soon as it is added.
 */
#include <array>

#include <gtest/gtest.h>

#include "physics_test_scene.h"

namespace {

using namespace physics_test;

// Compares by component with a tolerance, since turned and scaled shapes do not give exact values.
// The text names the failing case.
void ExpectNear(const Vec3& a, const Vec3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// A unit quad in the xy-plane about the origin, facing -z (towards a viewer looking along +z).
std::shared_ptr<const TriangleMesh> Quad() { return Square({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0.5f); }

TEST(Queries, RaysHitSpheresBoxesAndMeshesAtTheRightDistanceAndNormal) {
    struct Case {
        const char* name;
        ColliderShape shape;
        Placement placement;
        Vec3 origin, direction;
        float distance;
        Vec3 normal;
    };
    // Turns the box's long x axis onto the ray, so its half length of 2 puts the near face at 5 -
    // 2 = 3.
    Quat quarterAboutY = Math::Euler({0, 90, 0});
    Quat faceUp = Math::Euler({90, 0, 0});  // Turns the quad's front from -z to +y.
    // Distances are in world units. The first direction has length 2, yet the sphere centred at 1
    // + 4 = 5 with radius 1 is hit at 4. Scale applies to the shape: radius 1 scaled by 2 and
    // centred at 3 is hit at 1, and a unit box scaled by 4 in depth at 10 is hit at 8. The mesh
    // ray at (1.5, 1.5) would miss the quad if it were not scaled to reach 2.
    Case cases[] = {
        {"sphere", SphereShape{{0, 0, 1}, 1}, {{0, 0, 4}}, {0, 0, 0}, {0, 0, 2}, 4, {0, 0, -1}},
        {"sphere side",
         SphereShape{{0, 0, 0}, 1},
         {{3, 0, 0}, glm::identity<Quat>(), {2, 2, 2}},
         {0, 0, 0},
         {1, 0, 0},
         1,
         {-1, 0, 0}},
        {"scaled box",
         BoxShape{{0, 0, 0}, {1, 1, 1}},
         {{0, 0, 10}, glm::identity<Quat>(), {2, 2, 4}},
         {0, 0, 0},
         {0, 0, 1},
         8,
         {0, 0, -1}},
        {"turned box", BoxShape{{0, 0, 0}, {4, 1, 1}}, {{0, 0, 5}, quarterAboutY}, {0, 0, 0}, {0, 0, 1}, 3, {0, 0, -1}},
        {"box from above", BoxShape{{0, 1, 0}, {1, 1, 1}}, {{0, 0, 0}}, {0.2f, 5, 0.3f}, {0, -1, 0}, 3.5f, {0, 1, 0}},
        {"mesh",
         MeshShape{Quad()},
         {{0, 0, 5}, glm::identity<Quat>(), {4, 4, 1}},
         {1.5f, 1.5f, 0},
         {0, 0, 1},
         5,
         {0, 0, -1}},
        {"turned mesh", MeshShape{Quad()}, {{0, -1, 0}, faceUp, {10, 10, 1}}, {2, 3, 2}, {0, -1, 0}, 4, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        PhysicsWorld world;
        ColliderState collider;
        collider.owner = Owner(7);
        collider.shape = c.shape;
        collider.placement = c.placement;
        ColliderId id = world.AddCollider(collider);
        auto hit = world.Raycast(c.origin, c.direction, 100);
        ASSERT_TRUE(hit) << c.name;
        EXPECT_EQ(hit->collider, id) << c.name;
        EXPECT_EQ(hit->owner, Owner(7)) << c.name;
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f) << c.name;
        ExpectNear(hit->normal, c.normal, c.name);
        ExpectNear(hit->point, c.origin + glm::normalize(c.direction) * c.distance, c.name);
        // The limit ends 0.01 before the surface, so a hit here would mean that the distance is
        // not respected.
        EXPECT_FALSE(world.Raycast(c.origin, c.direction, c.distance - 0.01f)) << c.name << ": too short";
        // Backwards from beyond: out of a sphere or box's inside, and onto a mesh's back.
        Vec3 beyond = c.origin + glm::normalize(c.direction) * (c.distance + 0.02f);
        // The start lies 0.02 past the surface and the ray is 0.03 long, so it does cross the
        // surface on its way back.
        EXPECT_FALSE(world.Raycast(beyond, -c.direction, 0.03f)) << c.name << ": from inside or behind";
    }
}

TEST(Queries, RaysFilterByLayerAndTriggerAndAllHitsComeNearestFirst) {
    Scene s;
    // The farthest collider is added first, so a result in the order of adding would fail the
    // checks below.
    ColliderId far = s.Static(SphereShape{{0, 0, 0}, 1}, {0, 0, 9});
    ColliderId trigger = s.Static(SphereShape{{0, 0, 0}, 1}, {0, 0, 3}, true);
    ColliderId other = s.Static(BoxShape{{0, 0, 0}, {1, 1, 1}}, {0, 0, 6}, false, 5);
    s.Static(SphereShape{{0, 0, 0}, 1}, {0, 5, 6});  // Off the ray.

    EXPECT_EQ(s.world.Raycast({0, 0, 0}, {0, 0, 1}, 100)->collider, trigger);
    EXPECT_EQ(s.world.Raycast({0, 0, 0}, {0, 0, 1}, 100, Layers::AllMask, false)->collider, other);
    // Mask 1 is layer 0 alone. That drops the box on layer 5, and the trigger is left out by the
    // flag.
    EXPECT_EQ(s.world.Raycast({0, 0, 0}, {0, 0, 1}, 100, 1u, false)->collider, far);

    std::array<RaycastHit, 8> hits;
    ASSERT_EQ(s.world.RaycastAll({0, 0, 0}, {0, 0, 1}, 100, Layers::AllMask, hits), 3);
    EXPECT_EQ(hits[0].collider, trigger);
    EXPECT_EQ(hits[1].collider, other);
    EXPECT_EQ(hits[2].collider, far);
    EXPECT_NEAR(hits[2].distance, 8, 1e-4f);
    ASSERT_EQ(s.world.RaycastAll({0, 0, 0}, {0, 0, 1}, 100, Layers::AllMask, std::span(hits).first(2)), 2);
    EXPECT_EQ(hits[1].collider, other);  // The nearest two are kept.
    // The hits lie at 2, 5.5 and 8, so a limit of 6 keeps two.
    EXPECT_EQ(s.world.RaycastAll({0, 0, 0}, {0, 0, 1}, 6, Layers::AllMask, hits), 2);
}

// The query's radius of 2 and a sphere's 0.5 reach 2.5. The one at 2.4995 overlaps by just 0.0005,
// which counts as touching, as it does for contacts.
TEST(Queries, OverlapSphereListsCollidersInTheOrderTheyWereAdded) {
    Scene s;
    ColliderId a = s.Static(SphereShape{{0, 0, 0}, 0.5f}, {2, 0, 0});
    ColliderId b = s.Static(BoxShape{{0, 0, 0}, {1, 1, 1}}, {0, 0, 0});
    s.Static(SphereShape{{0, 0, 0}, 0.5f}, {0, 3, 0});        // Out of reach.
    s.Static(SphereShape{{0, 0, 0}, 0.5f}, {0, 2.4995f, 0});  // Only touches.
    ColliderId c = s.Static(SphereShape{{0, 0, 0}, 0.5f}, {0, 0, -1}, true);
    auto d = s.Moving(SphereShape{{0, 0, 0}, 0.5f}, {-1, 0, 0});

    std::array<ColliderId, 8> out;
    ASSERT_EQ(s.world.OverlapSphere({0, 0, 0}, 2, Layers::AllMask, out), 4);
    EXPECT_EQ((std::vector<ColliderId>(out.begin(), out.begin() + 4)), (std::vector<ColliderId>{a, b, c, d.collider}));
    // When the buffer is too small, the first colliders in order are kept and the count is that of
    // the buffer.
    ASSERT_EQ(s.world.OverlapSphere({0, 0, 0}, 2, Layers::AllMask, std::span(out).first(2)), 2);
    EXPECT_EQ(out[0], a);
    EXPECT_EQ(out[1], b);
    EXPECT_EQ(s.world.OverlapSphere({0, 0, 0}, 2, Layers::AllMask, out, false), 3);
}

TEST(Queries, PlanarCastsSeeCirclesAndTurnedRectanglesNearestFirst) {
    Scene s;
    ColliderId circle = s.Static(SphereShape{{0, 0, 0}, 1}, {5, 0, 40});  // Depth does not matter in 2D.
    Placement turned{{10, 0, 0}, Math::Euler({0, 0, 45}), Vec3(1)};
    // A square of side sqrt(2) has a half diagonal of 1, so once turned by 45 degrees its corner
    // stands at x = 9. Static sets just a position, so the turn is given afterwards.
    ColliderId diamond = s.Static(BoxShape{{0, 0, 0}, {std::sqrt(2.0f), std::sqrt(2.0f), 1}}, {});
    s.world.SetPlacement(diamond, turned);
    ColliderId below = s.Static(BoxShape{{0, 0, 0}, {2, 2, 2}}, {5, -3, 0});

    std::array<RaycastHit2D, 4> hits;
    ASSERT_EQ(s.world.Raycast2D({0, 0}, {1, 0}, 20, Layers::AllMask, hits), 2);
    EXPECT_EQ(hits[0].collider, circle);
    EXPECT_NEAR(hits[0].distance, 4, 1e-4f);
    // The fraction is the distance over the length of the cast: 4 / 20.
    EXPECT_NEAR(hits[0].fraction, 0.2f, 1e-5f);
    EXPECT_EQ(hits[1].collider, diamond);  // Its corner points at the ray: 10 - 1.
    EXPECT_NEAR(hits[1].distance, 9, 1e-4f);
    EXPECT_NEAR(hits[1].normal.x, -std::sqrt(0.5f), 1e-4f);
    // The ray meets the corner where two sides join, and either side's normal will do, so the sign
    // of y is left open.
    EXPECT_NEAR(std::fabs(hits[1].normal.y), std::sqrt(0.5f), 1e-4f);

    // A circle of radius 1 swept along y = -1.5 grazes the circle and the diamond and meets the box below.
    ASSERT_EQ(s.world.CircleCast2D({0, -1.5f}, 1, {1, 0}, 20, Layers::AllMask, hits), 3);
    EXPECT_EQ(hits[0].collider, below);
    EXPECT_NEAR(hits[0].distance, 4 - std::sqrt(0.75f), 1e-4f);  // Round its corner (4, -2), 0.5 below the path.
    EXPECT_EQ(hits[1].collider, circle);
    // The radii add up to 2 and the path passes 1.5 below the centre, so the circle stops sqrt(4 -
    // 2.25) before x = 5.
    EXPECT_NEAR(hits[1].distance, 5 - std::sqrt(4 - 2.25f), 1e-4f);
    // The centroid is the swept circle's centre at the moment of the hit, and the point lies on
    // the fixed circle's rim towards it.
    ExpectNear(Vec3(hits[1].point, 0), Vec3(Vec2(5, 0) + glm::normalize(hits[1].centroid - Vec2(5, 0)), 0), "point");
    EXPECT_EQ(hits[2].collider, diamond);

    // A cast of distance 0 finds what the circle overlaps where it stands.
    ASSERT_EQ(s.world.CircleCast2D({5, -1.5f}, 0.6f, {1, 0}, 0, Layers::AllMask, hits), 2);
    EXPECT_EQ(hits[0].collider, circle);
    EXPECT_EQ(hits[1].collider, below);
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(s.world.CircleCast2D({5, -1.5f}, 0.6f, {1, 0}, 0, Layers::AllMask, std::span(hits).first(1)), 1);
    EXPECT_EQ(s.world.CircleCast2D({5, -1.5f}, 0.4f, {1, 0}, 0, Layers::AllMask, hits), 0);
}

}  // namespace
