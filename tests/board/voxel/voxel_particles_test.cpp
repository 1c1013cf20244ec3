/*
 * Checks how a VoxelParticles burst, once released, turns stored voxels or a chunk into particles
 * with colour, position and velocity, and when the burst removes itself. Bursts are built inactive
 * and Release activates them. The player's position reaches the code through the static hook
 * rowsBeyond and the end of a hop through the static event onMoveEnd, so tests set these up and
 * TearDown resets them. Removal shows only after a world frame has run.
 */
#include "board/voxel/particles/voxel_particles.h"

#include <gtest/gtest.h>

#include <vector>

#include "board/voxel/particles/voxel_colors.h"
#include "board/voxel/voxel_chunk.h"
#include "foundation/clock/lifetime.h"
#include "platform/particles/particle_system.h"
#include "platform/render/color32.h"
#include "platform/render/texture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace {

/// A palette 64 texels wide whose texel x has red x and green y (in 1/255).
std::shared_ptr<Texture2D> Palette() {
    auto texture = std::make_shared<Texture2D>(64, 2);
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 2; ++y)
            texture->SetPixel(x, y, Color32(static_cast<uint8_t>(x), static_cast<uint8_t>(y), 9).ToColor());
    return texture;
}
// Back to a byte, so that a sampled colour reads as the x of the texel it came from.
int RedOf(const Color& color) { return Color32::From(color).r; }

class VoxelBurstTest : public ::testing::Test {
protected:
    void TearDown() override {
        // PlayerAt stores a lambda that refers to a local of the test, which is gone by now; it
        // must not survive into the next test.
        VoxelBurstPlayer::rowsBeyond = nullptr;
        VoxelBurstPlayer::onMoveEnd.Clear();
    }

    /// A burst piece at `position` with its particle system on a child (timed out by a disabled Lifetime), waiting
    /// deactivated as a piece's burst does.
    VoxelParticles& MakeBurst(Vec3 position = Vec3(0), SimulationSpace space = SimulationSpace::Local) {
        GameObject& object = GameObject::Create("burst");
        object.transform().SetPosition(position);
        GameObject& child = GameObject::Create("cubes", &object.transform());
        ParticleSystem& system = child.AddComponent<ParticleSystem>();
        system.main.playOnAwake = false;
        system.main.looping = false;
        system.main.duration = 1;
        system.main.startLifetime = 2;
        system.main.simulationSpace = space;
        system.emission.rateOverTime = 0;
        system.renderer.renderMode = ParticleRenderMode::Cube;
        child.AddComponent<Lifetime>().SetEnabled(false);
        VoxelParticles& burst = object.AddComponent<VoxelParticles>();
        burst.particles = &system;
        // Equal bounds give a fixed speed of 2; a test that wants a range widens one of them.
        burst.minVelocity = burst.maxVelocity = 2;
        object.SetActive(false);
        return burst;
    }
    /// A player `row` rows forward; a piece's row is its z (cells of 1).
    void PlayerAt(const int& row) {
        // Captured by reference, so a test can move the player by changing its own variable, which
        // must outlive the hook's use. With row 3, a piece at z 2 gives 1.
        VoxelBurstPlayer::rowsBeyond = [&row](const Vec3& at) -> std::optional<int> {
            return row - static_cast<int>(std::lround(at.z));
        };
    }

    World world;
};

TEST_F(VoxelBurstTest, PalettesSampleTheFirstTexelOfABlockGloballyAndTheLastOfTheirOwn) {
    GameObject& object = GameObject::Create("palette");
    object.SetActive(false);
    VoxelColors& palette = object.AddComponent<VoxelColors>();
    palette.fromTexture = Palette();
    object.SetActive(true);
    ASSERT_EQ(VoxelColors::instance(), &palette);
    ASSERT_EQ(palette.colors.size(), 8u);
    // 64 texels in blocks of 8 make 8 colours, and colour i comes from texel 8 * i, the first of
    // its block.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(RedOf(palette[i]), 8 * i);
    EXPECT_EQ(RedOf(palette[-1]), 56) << "colour index 0 asks for -1: the last colour";
    EXPECT_EQ(RedOf(palette[8]), 56);

    // One voxel of each colour 1 to 9, emitted once with the global palette and once with the burst's own.
    for (bool own : {false, true}) {
        VoxelParticles& burst = MakeBurst();
        // The global palette exists in both rounds, so this one also shows that a burst's own
        // texture takes precedence.
        if (own) burst.texture = Palette();
        for (int c = 1; c <= 9; ++c) burst.AddParticle({Vec3(static_cast<float>(c), 0, 0), c});
        XParticleSystem::Release(&burst, Vec3(0, 1, 0));
        std::vector<int> reds;
        for (const Particle& p : burst.particles->particles()) reds.push_back(RedOf(p.startColor));
        // Colour c reads texel 8 * c - 1, the last of its block: 1 gives 7 and 8 gives 63. Colour
        // 9 would give 71, past the edge, and gets 63.
        if (own)
            EXPECT_EQ(reds, (std::vector<int>{7, 15, 23, 31, 39, 47, 55, 63, 63}));
        else
            EXPECT_EQ(reds, (std::vector<int>{0, 8, 16, 24, 32, 40, 48, 56, 56}));
    }
}

TEST_F(VoxelBurstTest, ReleaseDetachesTheSystemAndEmitsEveryVoxelTowardsTheBlow) {
    VoxelParticles& burst = MakeBurst(Vec3(5, 0, 0));
    burst.maxVelocity = 3;
    burst.voxelParticles = {{Vec3(0.5f, 0.5f, 0.5f), 1}, {Vec3(1.5f, 0.5f, 0.5f), 2}, {Vec3(0.5f, 1.5f, 0.5f), 3}};
    XParticleSystem::Release(&burst, Vec3(0, 0, 1), true);

    ParticleSystem& system = *burst.particles;
    EXPECT_TRUE(burst.gameObject().activeSelf());
    EXPECT_EQ(system.transform().parent(), nullptr);
    EXPECT_EQ(system.transform().position(), Vec3(5, 0, 0)) << "detached where it stood";
    EXPECT_TRUE(system.isPlaying());
    ASSERT_EQ(system.particleCount(), 3);
    for (size_t i = 0; i < 3; ++i) {
        const Particle& p = system.particles()[i];
        EXPECT_EQ(p.position, burst.voxelParticles[i].position) << "local space keeps the stored position";
        EXPECT_EQ(p.velocity.x, 0);
        EXPECT_GE(p.velocity.z, 2);
        // The blow points along z, so the whole speed, between 2 and 3, shows in this component.
        EXPECT_LE(p.velocity.z, 3);
    }
    const Lifetime& lifetime = *system.GetComponent<Lifetime>();
    EXPECT_TRUE(lifetime.enabled());
    EXPECT_EQ(lifetime.seconds, 3) << "duration 1 plus start lifetime 2";

    // Without a particle system nothing happens at all.
    VoxelParticles& bare = MakeBurst();
    bare.particles = nullptr;
    XParticleSystem::Release(&bare, Vec3(1, 0, 0));
    // Release activates a burst it plays, so staying inactive shows that it returned early.
    EXPECT_FALSE(bare.gameObject().activeSelf());
    XParticleSystem::Release(nullptr, Vec3(1, 0, 0));
}

TEST_F(VoxelBurstTest, WorldSpaceBurstsCarryTheVoxelsThroughThePiece) {
    VoxelParticles& burst = MakeBurst(Vec3(5, 0, 2), SimulationSpace::World);
    // A quarter turn about y takes local +z to +x, so the voxel at (0, 0, 1) ends at (5, 0, 2) +
    // (1, 0, 0), hence x 6 below.
    burst.transform().SetRotation(Math::Euler(Vec3(0, 90, 0)));
    burst.AddParticle({Vec3(0, 0, 1), 1});
    XParticleSystem::Release(&burst, Vec3(1, 0, 0));
    ASSERT_EQ(burst.particles->particleCount(), 1);
    const Particle& p = burst.particles->particles()[0];
    EXPECT_NEAR(glm::distance(p.position, burst.transform().TransformPoint(Vec3(0, 0, 1))), 0, 1e-5f);
    EXPECT_NEAR(p.position.x, 6, 1e-5f);
    EXPECT_NEAR(p.rotation, 90, 1e-3f);
    EXPECT_NEAR(glm::distance(p.axisOfRotation, Vec3(0, 1, 0)), 0, 1e-5f);
}

TEST_F(VoxelBurstTest, IgnoredVoxelsAndAChunkAsTheSource) {
    VoxelParticles& all = MakeBurst();
    all.ignoreAmount = 1;  // every draw is below 1 except an exact 1
    for (int i = 0; i < 50; ++i) all.AddParticle({Vec3(0), 1});
    XParticleSystem::Release(&all, Vec3(0, 1, 0));
    // Not zero, because a draw of exactly 1 would keep its voxel.
    EXPECT_LE(all.particles->particleCount(), 2);

    // A chunk under the burst, 0.5 a cell, one cell up: its voxels fly from their centres in the burst's space.
    VoxelParticles& burst = MakeBurst(Vec3(10, 0, 0));
    burst.AddParticle({Vec3(9), 4});  // the chunk takes the list's place
    GameObject& model = GameObject::Create("model", &burst.transform());
    model.transform().SetLocalPosition(Vec3(0, 1, 0));
    VoxelChunk& chunk = model.AddComponent<VoxelChunk>();
    chunk.numCells = {2, 1, 2};
    chunk.cellSize = 0.5f;
    chunk.Set(0, 0, 0, 3);
    chunk.Set(1, 0, 1, 5);
    burst.chunk = &chunk;
    XParticleSystem::Release(&burst, Vec3(0, 1, 0));
    ASSERT_EQ(burst.particles->particleCount(), 2);
    // Cell 0 has its centre at 0.5 * 0.5 = 0.25, and the model's offset lifts y to 1.25. The
    // burst's own x of 10 stays out, since the space is local.
    EXPECT_EQ(burst.particles->particles()[0].position, Vec3(0.25f, 1.25f, 0.25f));
    EXPECT_EQ(burst.particles->particles()[1].position, Vec3(0.75f, 1.25f, 0.75f));

    // The same from a grid handed over directly.
    VoxelParticles& listed = MakeBurst();
    listed.AddVoxels(chunk.fields(), 0.5f, Vec3(0, 1, 0));
    // The grid has four cells; the two empty ones add nothing.
    ASSERT_EQ(listed.voxelParticles.size(), 2u);
    EXPECT_EQ(listed.voxelParticles[1].position, Vec3(0.75f, 1.25f, 0.75f));
    EXPECT_EQ(listed.voxelParticles[1].color, 5);
}

TEST_F(VoxelBurstTest, ABurstRemovesItselfOnceThePlayerIsMoreThanThreeRowsBeyond) {
    int row = 3;
    PlayerAt(row);
    VoxelParticles& burst = MakeBurst();  // row 0
    // Turns false once the object is gone, whereas the plain reference burst must not be used
    // after that.
    Ref<GameObject> object = &burst.gameObject();
    XParticleSystem::Release(&burst, Vec3(0, 1, 0));
    EXPECT_TRUE(burst.particles->isPlaying()) << "an empty list still plays";
    EXPECT_EQ(burst.particles->particleCount(), 0);
    // The cut-off is checked when a hop ends, and the frame after it lets a removal take effect.
    VoxelBurstPlayer::onMoveEnd.Raise();
    world.Frame(1 / 60.0f);
    EXPECT_TRUE(object) << "exactly 3 rows beyond, it stays";
    row = 4;
    // The state flips as soon as the row changes, but the object stays until the next onMoveEnd.
    EXPECT_TRUE(burst.pastCutoff());
    world.Frame(1 / 60.0f);
    EXPECT_TRUE(object) << "it waits for the next hop";
    VoxelBurstPlayer::onMoveEnd.Raise();
    world.Frame(1 / 60.0f);
    EXPECT_FALSE(object);

    // Released when already past the cut-off: gone without a burst.
    VoxelParticles& late = MakeBurst();
    late.AddParticle({Vec3(0), 1});
    Ref<GameObject> lateObject = &late.gameObject();
    // Taken before the release, so that the system can be examined without going through the burst
    // being removed.
    Ref<ParticleSystem> system = late.particles;
    XParticleSystem::Release(&late, Vec3(0, 1, 0));
    EXPECT_EQ(system->particleCount(), 0);
    world.Frame(1 / 60.0f);
    EXPECT_FALSE(lateObject);

    // Without a player nothing is ever past the cut-off.
    VoxelBurstPlayer::rowsBeyond = nullptr;
    EXPECT_FALSE(MakeBurst().pastCutoff());
}

}  // namespace
