// What drawing gets of a system: quads that face the camera, stretch along the motion or lie flat, and come in the
// order asked.

#include <gtest/gtest.h>

#include "particle_test_kit.h"
#include "platform/particles/particle_geometry.h"
#include "platform/render/immediate_geometry.h"

namespace {

using ParticleQuads = ParticleWorld;

TEST_F(ParticleQuads, QuadsFaceTheEyeStretchAlongTheMotionAndSortAsAsked) {
    ParticleSystem& system =
        Make("{main: {playOnAwake: false, simulationSpace: world}, renderer: {sortMode: distance}}");
    const Vec3 eye(0, 0, -10);
    Particle near, far;
    near.position = {0, 0, 0};
    near.velocity = {10, 0, 0};
    near.startSize = 0.5f;
    near.remainingLifetime = near.startLifetime = 1;
    far = near;
    far.position = {0, 0, 5};
    system.SetParticles(std::vector<Particle>{near, far});

    ImmediateGeometry quads;
    ParticleGeometry::BuildBillboards(system, eye, quads);
    ASSERT_EQ(quads.vertices.size(), 8u);
    ASSERT_EQ(quads.indices.size(), 12u);
    // Far first; its corners lie square to the line of sight, half the size out from its centre.
    for (int i = 0; i < 4; ++i) {
        const Vertex& v = quads.vertices[i];
        EXPECT_NEAR(v.position.z, 5, 1e-4f);
        EXPECT_NEAR(std::abs(v.position.x), 0.25f, 1e-4f);
        EXPECT_NEAR(std::abs(v.position.y), 0.25f, 1e-4f);
        EXPECT_NEAR(v.normal.z, -1, 1e-4f) << "facing the eye";
    }

    system.renderer.renderMode = ParticleRenderMode::Stretched;
    system.renderer.lengthScale = 1;
    system.renderer.velocityScale = 0.1f;
    quads.Clear();
    ParticleGeometry::BuildBillboards(system, eye, quads);
    // Drawn out along x: from the tail, size + speed x 0.1 = 1.5 behind, to the particle itself; as wide as its size.
    float lowX = 1e9f, highX = -1e9f, lowY = 1e9f, highY = -1e9f;
    for (int i = 4; i < 8; ++i) {
        const Vec3& p = quads.vertices[i].position;
        lowX = std::min(lowX, p.x), highX = std::max(highX, p.x);
        lowY = std::min(lowY, p.y), highY = std::max(highY, p.y);
    }
    EXPECT_NEAR(lowX, -1.5f, 1e-4f);
    EXPECT_NEAR(highX, 0, 1e-4f);
    EXPECT_NEAR(highY - lowY, 0.5f, 1e-4f);
    Bounds box = ParticleGeometry::WorldBounds(system);
    EXPECT_LE(box.min().x, -1.5f) << "the bounds hold the tails";

    // Horizontal quads lie flat on their centre's height, facing up, wherever the eye is.
    system.renderer.renderMode = ParticleRenderMode::Horizontal;
    quads.Clear();
    ParticleGeometry::BuildBillboards(system, eye, quads);
    for (int i = 0; i < 4; ++i) {
        const Vertex& v = quads.vertices[i];
        EXPECT_NEAR(v.position.y, 0, 1e-5f);
        EXPECT_NEAR(std::abs(v.position.x), 0.25f, 1e-4f);
        EXPECT_NEAR(std::abs(v.position.z - 5), 0.25f, 1e-4f);
        EXPECT_EQ(v.normal, Vec3(0, 1, 0));
    }
}

}  // namespace
