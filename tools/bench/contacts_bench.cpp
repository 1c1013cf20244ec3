// One physics step of a run's worth of pick-ups: 1,000 still sphere triggers (radius 0.8) in three lanes at x = -3,
// 0 and 3, 3 m apart along z, and 50 kinematic bodies with sphere colliders (radius 0.5) that move through them by
// 0.25 m a step in their PhysicsStep hooks. Everything goes through the scene's components, as in the game: the
// bodies' moves, the sync of the physics with the transforms, and the contact hooks of both sides, where an enter
// handler counts. Budget: 25 µs a step.

#include <benchmark/benchmark.h>

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

// Content names types by their C++ names, so these stand outside the anonymous namespace.

/// Walks along its lane by a stride every physics step, wrapping round at the lane's end.
class BenchRunner : public Component {
public:
    static void Describe(Type<BenchRunner>& type) { type.Base<Component>(); }
    void PhysicsStep() override {
        ++steps;
        Vec3 at = transform().localPosition();
        at.z += stride;
        if (at.z > laneLength) at.z -= laneLength;
        transform().SetLocalPosition(at);
    }
    void TriggerEntered(Collider&) override { ++enters; }

    float stride = 0.25f;
    float laneLength = 0;
    static inline long enters = 0, steps = 0;
};

namespace {

void Contacts(benchmark::State& state) {
    constexpr int Triggers = 1000, Movers = 50;
    constexpr float Pitch = 3, Radius = 0.8f, MoverRadius = 0.5f;
    const float laneLength = (Triggers / 3 + 1) * Pitch;

    World world;
    PhysicsScene::Install(world);
    for (int i = 0; i < Triggers; ++i) {
        GameObject& pickup = GameObject::Create("pickup");
        pickup.transform().SetLocalPosition({(i % 3 - 1) * 3.0f, 0, (i / 3) * Pitch});
        auto& trigger = pickup.AddComponent<SphereCollider>();
        trigger.SetRadius(Radius);
        trigger.isTrigger = true;
    }
    for (int i = 0; i < Movers; ++i) {
        GameObject& mover = GameObject::Create("mover");
        // Spread over the lanes and along them, never two within reach of each other.
        mover.transform().SetLocalPosition(
            {(i % 3 - 1) * 3.0f, 0, (i / 3) * laneLength / (Movers / 3 + 1) + (i % 3) * 0.7f});
        auto& body = mover.AddComponent<Rigidbody>();
        body.isKinematic = true;
        body.useGravity = false;
        mover.AddComponent<SphereCollider>().SetRadius(MoverRadius);
        mover.AddComponent<BenchRunner>().laneLength = laneLength;
    }
    // One physics step a frame; the first frames start the runners and pass the first enters, into the steady state.
    for (int i = 0; i < 200; ++i) world.Frame(World::kPhysicsStep);

    BenchRunner::enters = BenchRunner::steps = 0;
    long steps = 0;
    for (auto _ : state) {
        world.Frame(World::kPhysicsStep);
        ++steps;
    }
    state.counters["enters/step"] = benchmark::Counter(double(BenchRunner::enters) / double(steps));
    state.counters["steps/frame"] = benchmark::Counter(double(BenchRunner::steps) / double(steps * Movers));
    state.counters["budget_us"] = 25;
}

}  // namespace

BENCHMARK(Contacts)->Name("contacts")->Unit(benchmark::kMicrosecond);
