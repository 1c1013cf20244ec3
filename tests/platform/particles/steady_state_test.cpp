// A steady frame of busy particle systems, their drawing buffers included, allocates nothing.

#include <gtest/gtest.h>

#include <vector>

#include "particle_test_kit.h"
#include "platform/particles/particle_geometry.h"
#include "platform/render/immediate_geometry.h"
#include "support/allocations.h"

namespace {

using ParticleSteadyState = ParticleWorld;

TEST_F(ParticleSteadyState, AFrameAllocatesNothing) {
    GameObject& ground = GameObject::Create("ground");
    // Nearly every feature is switched on at once, random ranges included, so that an allocation
    // in any of them shows up in the count.
    ParticleSystem& sparks = Make(R"({
        main: {startLifetime: [0.3, 0.8], startSpeed: [2, 6], gravityModifier: 1, maxParticles: 300,
               startColor: {between: ["#ffcc00", "#ff4400"]}, simulationSpace: world},
        emission: {rateOverTime: 120, rateOverDistance: 5, bursts: [{time: 0.1, count: [5, 10], cycles: 0, interval: 0.2}]},
        shape: {shape: cone, angle: 20},
        colorOverLifetime: {enabled: true, color: {gradients: [[[0, "#ffffff"], [1, "#ff000000"]], "#ffffff"]}},
        sizeOverLifetime: {enabled: true, size: {curves: [{linear: [0, 1, 1, 0]}, 1]}},
        rotationOverLifetime: {enabled: true, angularVelocity: [-90, 90]},
        collision: {enabled: true, bounce: 0.4, lifetimeLoss: 0.1}})");
    sparks.collision.planes = {Ref<GameObject>(ground)};
    ParticleSystem& voxels = Make(R"({main: {duration: 0.5, startLifetime: 0.6},
                                      emission: {rateOverTime: 0, bursts: [{count: 100}]}, renderer: {renderMode: cube}})");
    std::vector<ParticleCube> cubes;
    ImmediateGeometry corners;
    // Room for more than can occur: 300 sparks need 1200 corners and 1800 indices, and bursts of
    // 100 every 0.5 s that live 0.6 s give at most 200 cubes.
    cubes.reserve(1000);
    corners.vertices.reserve(4000);
    corners.indices.reserve(6000);
    auto frame = [&](int i) {
        // Moving 0.1 a frame feeds rateOverDistance, and the jump back from 4.9 to 0 every 50
        // frames makes one long step with many particles at once.
        sparks.transform().SetPosition({static_cast<float>(i % 50) * 0.1f, 1, 0});
        world.Frame(1 / 60.0f);
        // Clear has to keep the capacity, or refilling would allocate in every frame.
        corners.Clear();
        ParticleGeometry::BuildBillboards(sparks, {0, 10, -10}, corners);
        ParticleGeometry::BuildCubes(voxels, cubes);
        (void)ParticleGeometry::WorldBounds(sparks);
    };
    for (int i = 0; i < 120; ++i) frame(i);  // every path has run once: all buffers are at their size
    // With few particles alive, a count of zero allocations would prove little.
    ASSERT_GT(sparks.particleCount(), 30);

    int64_t before = Allocations::Count();
    for (int i = 0; i < 300; ++i) frame(i);
    EXPECT_EQ(Allocations::Count() - before, 0);
    EXPECT_GT(corners.vertices.size(), 100u);
    EXPECT_GT(cubes.size(), 0u);
}

}  // namespace
