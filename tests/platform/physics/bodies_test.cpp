/*
 * Steps small physics worlds at 120 steps a second and checks how bodies fall, come to rest and
 * push each other apart. The first test adds bodies straight to a world, and the others build
 * theirs through the scene helper, which pairs a body with a collider. State is read back from the
 * world after stepping, so the expected numbers depend on the step length and on the depth at
 * which resting bodies stay sunk.
 */
#include <gtest/gtest.h>

#include "physics_test_scene.h"

namespace {

using namespace physics_test;

constexpr float Dt = 1.0f / 120;

TEST(Bodies, IntegrateVelocityAndGravityUnlessKinematic) {
    PhysicsWorld world;
    Body falling;
    BodyId a = world.AddBody(falling);
    Body drifting;
    drifting.useGravity = false;
    drifting.velocity = {1, 0, 0};
    BodyId b = world.AddBody(drifting);
    Body held;
    held.isKinematic = true;
    held.velocity = {1, 0, 0};
    BodyId c = world.AddBody(held);

    // 120 steps of 1/120 make one second. The sum gives -9.81 * 7260 / 14400, about -4.946, where
    // the continuous formula would give -4.905, so moving before adding gravity would fail the
    // tolerance of 1e-3.
    for (int i = 0; i < 120; ++i) world.Step(Dt);
    EXPECT_NEAR(world.body(a).velocity.y, -9.81f, 1e-3f);
    // Velocity first, then position: the sum of 120 steps of g t.
    EXPECT_NEAR(world.body(a).position.y, -9.81f * Dt * Dt * (120 * 121 / 2), 1e-3f);
    EXPECT_NEAR(world.body(b).position.x, 1, 1e-4f);
    EXPECT_EQ(world.body(c).position, Vec3(0));

    world.RemoveBody(b);
    EXPECT_FALSE(world.Contains(b));
    EXPECT_THROW(world.body(b), std::out_of_range);
}

TEST(Bodies, AFallingBodyComesToRestOnTheGroundAndKeepsTouchingIt) {
    struct Case {
        const char* name;
        ColliderShape ground, body;
    };
    Case cases[] = {
        {"ball on box", BoxShape{{0, -0.5f, 0}, {10, 1, 10}}, SphereShape{{0, 0, 0}, 0.5f}},
        {"box on box", BoxShape{{0, -0.5f, 0}, {10, 1, 10}}, BoxShape{{0, 0, 0}, {1, 1, 1}}},
        {"ball on mesh", MeshShape{Square({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 5)}, SphereShape{{0, 0, 0}, 0.5f}},
        {"box on mesh", MeshShape{Square({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 5)}, BoxShape{{0, 0, 0}, {1, 1, 1}}},
    };
    // The ground's top is at y = 0 in every case and the body's half height is 0.5, so it drops
    // 1.5 units in about 0.55 s and spends the rest of the two seconds sliding. It travels 2 units
    // along x and stays on ground that reaches 5.
    for (const Case& c : cases) {
        Scene s;
        s.Static(c.ground, {0, 0, 0});
        auto thing = s.Moving(c.body, {0, 2, 0}, /*kinematic=*/false);
        s.world.body(thing.body).velocity = {1, 0, 0};

        std::vector<ContactPhase> phases;
        for (int i = 0; i < 240; ++i) {
            s.world.Step(Dt);
            for (const ContactEvent& e : s.world.events()) phases.push_back(e.phase);
        }
        const Body& b = s.world.body(thing.body);
        // The body rests slightly sunk by RestingDepth. That remaining overlap keeps the contact
        // alive from step to step.
        EXPECT_NEAR(b.position.y, 0.5f - PhysicsWorld::RestingDepth, 1e-3f) << c.name;
        EXPECT_NEAR(b.velocity.y, 0, 0.1f) << c.name;
        EXPECT_NEAR(b.velocity.x, 1, 1e-5f) << c.name;  // Pushing out removes only the normal part.
        EXPECT_EQ(s.world.collider(thing.collider).placement.position, b.position) << c.name;  // It went along.

        // One enter, then a stay every step: resting does not flicker.
        ASSERT_FALSE(phases.empty()) << c.name;
        EXPECT_EQ(phases.front(), ContactPhase::Enter) << c.name;
        EXPECT_EQ(std::count(phases.begin(), phases.end(), ContactPhase::Enter), 1) << c.name;
        EXPECT_EQ(std::count(phases.begin(), phases.end(), ContactPhase::Exit), 0) << c.name;
    }
}

TEST(Bodies, TwoBodiesShareThePushAndAKinematicOneIsNotMoved) {
    Scene s;
    auto left = s.Moving(BoxShape{{0, 0, 0}, {1, 1, 1}}, {-0.4f, 0, 0}, false);
    auto right = s.Moving(BoxShape{{0, 0, 0}, {1, 1, 1}}, {0.4f, 0, 0}, false);
    auto wall = s.Moving(BoxShape{{0, 0, 0}, {1, 1, 1}}, {0, 0, 5}, true);
    auto pusher = s.Moving(SphereShape{{0, 0, 0}, 0.5f}, {0, 0, 4.2f}, false);
    // Without gravity the pushes stay on the x and z axes. The wall is kinematic and needs no such
    // setting.
    for (auto m : {left, right, pusher}) s.world.body(m.body).useGravity = false;
    s.world.body(left.body).velocity = {1, 0, 0};
    s.world.body(pusher.body).velocity = {0, 0, 3};

    s.world.Step(Dt);
    float gap = s.world.body(right.body).position.x - s.world.body(left.body).position.x;
    // The centres start 0.8 apart and left moves 1/120 closer before the push parts the boxes.
    EXPECT_NEAR(gap, 1 - PhysicsWorld::RestingDepth, 1e-4f);
    // The closing speed of 1 is shared equally, leaving both boxes at 0.5.
    EXPECT_NEAR(s.world.body(left.body).velocity.x, 0.5f, 1e-5f);
    EXPECT_NEAR(s.world.body(right.body).velocity.x, 0.5f, 1e-5f);
    EXPECT_EQ(s.world.body(wall.body).position, Vec3(0, 0, 5));
    // The wall's near face is at z = 4.5 and the sphere's radius is 0.5, so it is set back to 4
    // plus the resting depth and takes the whole correction itself.
    EXPECT_NEAR(s.world.body(pusher.body).position.z, 4 + PhysicsWorld::RestingDepth, 1e-4f);
    EXPECT_NEAR(s.world.body(pusher.body).velocity.z, 0, 1e-5f);
}

}  // namespace
