// Particle systems drawn in the game's look: a voxel burst off a struck figure, a cone of sparks and a falling puff
// that changes colour, on a sunny chequered board, seen from the game's camera. Set QM_RENDER_SHOT to a file name to
// keep the picture.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <yaml-cpp/yaml.h>

#include "platform/core/random.h"
#include "platform/particles/particle_step.h"
#include "platform/particles/particle_system.h"
#include "platform/render/render_fixture.h"

namespace {

class ParticleLook : public RenderFixture {
protected:
    ParticleLook() { ParticleStep::Install(world); }

    ParticleSystem& System(const char* name, const Vec3& position, const std::string& yaml) {
        GameObject& object = GameObject::Create(name);
        object.SetActive(false);
        object.transform().SetPosition(position);
        ParticleSystem& system = object.AddComponent<ParticleSystem>();
        ReadContext ctx;
        ReadMembers(TypeOf<ParticleSystem>(), &system, YAML::Load(yaml), ctx);
        object.SetActive(true);
        return system;
    }

    void Board() {
        WarmDay();
        std::vector<CombineInstance> cells;
        for (int row = -4; row < 24; ++row)
            for (int column = -1; column <= 1; ++column) {
                Color32 c = (row + column) % 2 == 0 ? Color32(148, 214, 82) : Color32(128, 196, 72);
                cells.push_back({Mesh::Box({3, 0.5f, 3}, {column * 3.0f, -0.25f, row * 3.0f}, c), 0, Mat4(1)});
            }
        for (float side : {-1.0f, 1.0f})
            cells.push_back({Mesh::Box({40, 0.5f, 120}, {side * 24.5f, -0.2f, 40}, {97, 163, 69}), 0, Mat4(1)});
        GameObject& board = GameObject::Create("board");
        board.AddComponent<MeshFilter>().mesh = Mesh::Combine(cells);
        board.AddComponent<MeshRenderer>().SetSharedMaterial(std::make_shared<Material>("lit"));
        ground = &GameObject::Create("ground plane");

        camera = &LookFrom({0, 18, -12.5f}, {0, 0, 0});
        camera->transform().SetEulerAngles({41, 0, 0});
        camera->fieldOfView = 36;
        camera->farClipPlane = 200;
    }

    /// A figure of 0.1 voxels struck towards +x and +z, as a killed bandit bursts.
    ParticleSystem& VoxelBurst(const Vec3& at) {
        ParticleSystem& burst = System("voxels", at, R"({
            main: {autoRandomSeed: false, randomSeed: 2, playOnAwake: false, looping: false, duration: 0.1, startLifetime: [1.2, 1.6], gravityModifier: 1,
                   simulationSpace: world, startSize: 0.1, maxParticles: 2000},
            emission: {rateOverTime: 0},
            rotationOverLifetime: {enabled: true, angularVelocity: [-400, 400]},
            collision: {enabled: true, bounce: 0.35, dampen: 0.3},
            renderer: {renderMode: cube}, castShadows: true})");
        burst.collision.planes = {Ref<GameObject>(*ground)};
        struct Part {
            Vec3 low, high;
            Color color;
        };
        const Part parts[] = {{{-0.3f, 0, -0.2f}, {0.3f, 0.6f, 0.2f}, {0.45f, 0.28f, 0.18f}},
                              {{-0.4f, 0.6f, -0.3f}, {0.4f, 1.3f, 0.3f}, {0.86f, 0.62f, 0.46f}},
                              {{-0.5f, 1.3f, -0.4f}, {0.5f, 1.6f, 0.4f}, {0.62f, 0.12f, 0.16f}},
                              {{-0.45f, 0.9f, -0.35f}, {0.45f, 1.0f, 0.35f}, {0.85f, 0.15f, 0.15f}}};
        Random::Seed(11);
        EmitParams params;
        for (const Part& part : parts)
            for (float x = part.low.x; x < part.high.x; x += 0.1f)
                for (float y = part.low.y; y < part.high.y; y += 0.1f)
                    for (float z = part.low.z; z < part.high.z; z += 0.1f) {
                        if (Random::Value() < 0.6f) continue;  // a burst leaves most of the inside out
                        params.position = at + Vec3(x, y, z);
                        Vec3 blow = glm::normalize(Vec3(0.7f, 0.9f, 0.6f) + Random::InsideUnitSphere() * 0.9f);
                        params.velocity = blow * Random::Range(2.0f, 6.0f);
                        params.startColor = part.color;
                        burst.Emit(params, 1);
                    }
        return burst;
    }

    GameObject* ground = nullptr;
    Camera* camera = nullptr;
};

TEST_F(ParticleLook, BurstsSparksAndPuffsEachDrawInOneDraw) {
    Board();
    ParticleSystem& voxels = VoxelBurst({0, 0, 3});
    ParticleSystem& sparks = System("sparks", {-3, 0.2f, 6}, R"({
        main: {autoRandomSeed: false, randomSeed: 3, startLifetime: [0.4, 0.8], startSpeed: [6, 9],
               startSize: [0.06, 0.12], gravityModifier: 1, simulationSpace: world,
               startColor: {between: ["#ffe066", "#ff9933"]}},
        emission: {rateOverTime: 200},
        renderer: {renderMode: stretched, lengthScale: 2, velocityScale: 0.06},
        shape: {shape: cone, angle: 18, radius: 0.2, rotation: [-90, 0, 0]},
        colorOverLifetime: {enabled: true, color: {gradient: [[0, "#ffffff"], [0.6, "#ffaa55"], [1, "#ff330000"]]}},
        materials: [{shader: unlit, blend: additive, mainTexture: particle dot}]})");
    ParticleSystem& puff = System("puff", {3, 3.5f, 9}, R"({
        main: {autoRandomSeed: false, randomSeed: 5, startLifetime: 2, startSpeed: [0.2, 0.8], startSize: [1.0, 1.5],
               gravityModifier: 0.15, startRotation: [0, 360], simulationSpace: world},
        emission: {rateOverTime: 30},
        shape: {shape: sphere, radius: 0.4},
        colorOverLifetime: {enabled: true, color: {gradient: {colors: [[0, "#ffffff"], [0.35, "#7ee0a0"], [1, "#9a5cd0"]],
                                                             alphas: [[0, 0], [0.15, 1], [0.6, 0.8], [1, 0]]}}},
        renderer: {sortMode: oldestOnTop},
        sizeOverLifetime: {enabled: true, size: {linear: [0, 0.6, 1, 1.6]}},
        rotationOverLifetime: {enabled: true, angularVelocity: [-60, 60]}})");

    voxels.Simulate(0.45f, true, false);
    sparks.Simulate(1.5f);
    puff.Simulate(2.5f);
    ASSERT_GT(voxels.particleCount(), 150);

    OffscreenSurface big(1280, 720);
    renderer.Render(big.surface());
    Image image = renderer.ReadPixels();
    if (const char* keep = std::getenv("QM_RENDER_SHOT")) image.SavePng(keep);

    // The board, the sky and one draw for each system.
    EXPECT_EQ(renderer.stats().drawCalls, 5);
    // The burst's cubes show in their colours where they fly, lit by the sun.
    int red = 0;
    for (const Particle& p : voxels.particles()) {
        Color32 c = At(image, *camera, p.position);
        if (c.r > c.g + 60 && c.r > c.b + 60) ++red;
    }
    EXPECT_GT(red, voxels.particleCount() / 6);
    // The sparks glow over the board: additive, so redder than the green behind them.
    int glowing = 0;
    for (const Particle& p : sparks.particles()) {
        Color32 c = At(image, *camera, p.position);
        if (c.r > 230 && c.g > 200) ++glowing;
    }
    EXPECT_GT(glowing, sparks.particleCount() / 5);
    // The puff has turned from white through green towards purple as it fell: its lower part is bluer than the board.
    Color32 low = At(image, *camera, {3, 2.0f, 9});
    Color32 ground = At(image, *camera, {0, 0, 12});
    EXPECT_GT(low.b, ground.b + 25);
}

}  // namespace
