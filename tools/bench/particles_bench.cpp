// One frame of 20 particle systems of 500 live particles each: gravity, a collision plane, colour, size and spin over
// life, and emission to keep them full. Then the same particles laid out for drawing, as cubes and as billboards.
// Budget: 500 µs a frame for the step.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <yaml-cpp/yaml.h>

#include "platform/particles/particle_geometry.h"
#include "platform/particles/particle_step.h"
#include "platform/particles/particle_system.h"
#include "platform/render/immediate_geometry.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

namespace {

// Fills a world with running particle systems, then times one of three jobs on it. Each benchmark
// function builds its own Scene ahead of its loop, so the set-up and warm-up stay untimed. The
// step benchmark advances the world in the loop, while the two layout benchmarks leave it as the
// warm-up did and lay out the same particles on each pass.
constexpr int kSystems = 20;

// The cap sets the load, not the rate: 300 a second living 2 s would make 600, above maxParticles.
// A rate under 250 would leave the systems short of 500.
const char* kSystem = R"({
    main: {startLifetime: 2, startSpeed: [1, 4], gravityModifier: 0.5, maxParticles: 500, simulationSpace: world,
           startColor: {between: ["#ff8800", "#ffee00"]}, startSize: [0.1, 0.2]},
    emission: {rateOverTime: 300},
    shape: {shape: hemisphere, radius: 0.5},
    colorOverLifetime: {enabled: true, color: {gradient: [[0, "#ffffff"], [1, "#ff000000"]]}},
    sizeOverLifetime: {enabled: true, size: {linear: [0, 1, 1, 0.2]}},
    rotationOverLifetime: {enabled: true, angularVelocity: [-180, 180]},
    collision: {enabled: true, bounce: 0.3}})";

struct Scene {
    World world;
    // Points at components of objects in `world`, without owning them.
    std::vector<ParticleSystem*> systems;

    Scene() {
        ParticleStep::Install(world);
        GameObject& ground = GameObject::Create("ground");
        for (int i = 0; i < kSystems; ++i) {
            GameObject& object = GameObject::Create("fx");
            // Inactive until its fields and plane are set, so the system first becomes active
            // fully configured.
            object.SetActive(false);
            // Five columns by four rows, 3 apart: i = 7 stands at (6, 1, 3).
            object.transform().SetPosition({static_cast<float>(i % 5) * 3, 1, static_cast<float>(i / 5) * 3});
            ParticleSystem& system = object.AddComponent<ParticleSystem>();
            ReadContext ctx;
            ReadMembers(TypeOf<ParticleSystem>(), &system, YAML::Load(kSystem), ctx);
            // Set here because the plane is a live object, which the text above doesn't name.
            system.collision.planes = {Ref<GameObject>(ground)};
            object.SetActive(true);
            systems.push_back(&system);
        }
        // 180 frames are 3 s, longer than one lifetime, so expiry and refilling are already under
        // way.
        for (int i = 0; i < 180; ++i) world.Frame(1 / 60.0f);  // full: 300 a second for 2 s, capped at 500
    }

    int particles() const {
        int n = 0;
        for (const ParticleSystem* s : systems) n += s->particleCount();
        return n;
    }
};

void ParticlesStep(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.world.Frame(1 / 60.0f);
    // A full load reads 10,000; less means the time covers less work.
    state.counters["particles"] = scene.particles();
    state.counters["budget_us"] = 500;
}

void ParticlesCubes(benchmark::State& state) {
    Scene scene;
    std::vector<ParticleCube> cubes;
    for (auto _ : state) {
        for (const ParticleSystem* s : scene.systems) {
            ParticleGeometry::BuildCubes(*s, cubes);
            benchmark::DoNotOptimize(cubes.data());
        }
    }
    state.counters["particles"] = scene.particles();
}

void ParticlesBillboards(benchmark::State& state) {
    Scene scene;
    ImmediateGeometry corners;
    for (auto _ : state) {
        // Cleared once a pass, not per system, as all the systems share this buffer.
        corners.Clear();
        for (const ParticleSystem* s : scene.systems) ParticleGeometry::BuildBillboards(*s, {0, 18, -12.5f}, corners);
        benchmark::DoNotOptimize(corners.vertices.data());
    }
    state.counters["particles"] = scene.particles();
}

}  // namespace

// Shown in microseconds, to compare directly with budget_us.
BENCHMARK(ParticlesStep)->Name("particles_step")->Unit(benchmark::kMicrosecond);
BENCHMARK(ParticlesCubes)->Name("particles_cubes")->Unit(benchmark::kMicrosecond);
BENCHMARK(ParticlesBillboards)->Name("particles_billboards")->Unit(benchmark::kMicrosecond);
