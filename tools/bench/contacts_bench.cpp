// One physics step of a run's worth of pick-ups: 1,000 still sphere triggers (radius 0.8) in three lanes at x = -3,
// 0 and 3, 3 m apart along z, and 50 kinematic bodies with sphere colliders (radius 0.5) moving through them by
// 0.25 m a step. The scene's part (placing the bodies, counting enter events) is inside the measured loop.

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/physics/physics_world.h"

namespace {

void Contacts(benchmark::State& state) {
    constexpr int Triggers = 1000, Movers = 50;
    constexpr float Pitch = 3, Radius = 0.8f, MoverRadius = 0.5f, Stride = 0.25f;
    const float laneLength = (Triggers / 3 + 1) * Pitch;

    PhysicsWorld world;
    for (int i = 0; i < Triggers; ++i) {
        ColliderState c;
        c.owner = {static_cast<uint32_t>(i + 1), 1};
        c.shape = SphereShape{{0, 0, 0}, Radius};
        c.isTrigger = true;
        c.placement.position = {(i % 3 - 1) * 3.0f, 0, (i / 3) * Pitch};
        world.AddCollider(c);
    }
    struct Mover {
        BodyId body;
        ColliderId collider;
    };
    std::vector<Mover> movers;
    for (int i = 0; i < Movers; ++i) {
        Body b;
        b.isKinematic = true;
        b.useGravity = false;
        // Spread over the lanes and along them, never two within reach of each other.
        b.position = {(i % 3 - 1) * 3.0f, 0, (i / 3) * laneLength / (Movers / 3 + 1) + (i % 3) * 0.7f};
        BodyId body = world.AddBody(b);
        ColliderState c;
        c.owner = {static_cast<uint32_t>(Triggers + i + 1), 1};
        c.shape = SphereShape{{0, 0, 0}, MoverRadius};
        c.placement.position = b.position;
        c.body = body;
        movers.push_back({body, world.AddCollider(c)});
    }

    long enters = 0;
    auto step = [&] {
        for (const Mover& m : movers) {
            Body& b = world.body(m.body);
            b.position.z += Stride;
            if (b.position.z > laneLength) b.position.z -= laneLength;
            Placement p = world.collider(m.collider).placement;
            p.position = b.position;
            world.SetPlacement(m.collider, p);
        }
        world.Step(1.0f / 120);
        for (const ContactEvent& e : world.events()) enters += e.phase == ContactPhase::Enter;
    };
    for (int i = 0; i < 200; ++i) step();  // Past the first enters, into the steady state.

    enters = 0;
    long steps = 0;
    for (auto _ : state) {
        step();
        ++steps;
    }
    benchmark::DoNotOptimize(enters);
    state.counters["enters/step"] = benchmark::Counter(double(enters) / double(steps));
    state.counters["events/step"] = benchmark::Counter(double(world.events().size()));
}

}  // namespace

BENCHMARK(Contacts)->Name("contacts")->Unit(benchmark::kMicrosecond);
