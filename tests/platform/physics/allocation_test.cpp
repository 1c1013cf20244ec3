// Shows that a physics step in the steady state and the queries allocate nothing.

#include <gtest/gtest.h>

#include "physics_test_scene.h"
#include "support/allocations.h"

namespace {

using namespace physics_test;

TEST(Allocation, SteadyStepsAndQueriesAllocateNothing) {
    Scene s;
    // Three columns at x = -3, 0 and 3 with 20 spheres each, 3 apart along z.
    for (int i = 0; i < 60; ++i) s.Static(SphereShape{{0, 0, 0}, 0.8f}, {(i % 3 - 1) * 3.0f, 0, (i / 3) * 3.0f}, true);
    s.Static(BoxShape{{0, 0, 0}, {20, 1, 80}}, {0, -2, 30});
    std::vector<Scene::Mover> movers;
    for (int i = 0; i < 6; ++i) movers.push_back(s.Moving(SphereShape{{0, 0, 0}, 0.5f}, {(i % 3 - 1) * 3.0f, 0, i}));
    auto faller = s.Moving(BoxShape{{0, 0, 0}, {1, 1, 1}}, {10, 0, 10}, false);

    int enters = 0;
    auto run = [&](int steps) {
        for (int n = 0; n < steps; ++n) {
            for (auto& m : movers) {
                Vec3 p = s.world.body(m.body).position + Vec3(0, 0, 0.25f);
                // Wrapping round sends each mover past its column again, so contacts keep
                // beginning and ending. Touching spans 2.6 of the 3 between spheres, and a step of
                // 0.25 can't skip the 0.4 gap.
                if (p.z > 60) p.z -= 60;
                s.Place(m, p);
            }
            s.world.Step(1.0f / 120);
            // Counts over the warm-up and the measured run together.
            for (const ContactEvent& e : s.world.events()) enters += e.phase == ContactPhase::Enter;
        }
    };
    // Results go into fixed arrays, so the caller's side adds no allocations.
    std::array<RaycastHit, 8> hits;
    std::array<ColliderId, 8> overlaps;
    std::array<RaycastHit2D, 8> hits2;
    auto query = [&] {
        s.world.Raycast({0, 5, 0}, {0, -1, 0.2f}, 100);
        s.world.RaycastAll({0, 0, -5}, {0, 0, 1}, 100, Layers::AllMask, hits);
        s.world.OverlapSphere({0, 0, 10}, 4, Layers::AllMask, overlaps);
        s.world.Raycast2D({-10, 0}, {1, 0}, 20, Layers::AllMask, hits2);
        s.world.CircleCast2D({-10, 0}, 1, {1, 0}, 20, Layers::AllMask, hits2);
    };
    run(600);  // Every pair has come and gone at least once: the buffers have their size.
    query();

    int64_t before = Allocations::Count();
    run(600);
    for (int i = 0; i < 100; ++i) query();
    int64_t during = Allocations::Count() - before;

    EXPECT_EQ(during, 0);
    // Guards against an idle scene, in which allocating nothing would be no achievement.
    EXPECT_GT(enters, 100);
    // The ground's top is at -2 + 0.5 = -1.5, so a box of height 1 rests with its centre at -1,
    // less the depth it sinks in.
    EXPECT_NEAR(s.world.body(faller.body).position.y, -1 - PhysicsWorld::RestingDepth, 1e-3f);  // On the ground.
}

}  // namespace
