/*
 * Checks how blob shadows become particles of one shared particle system. Shadow components
 * register with a renderer, which writes them into the particles on a later frame and rewrites
 * them when a watched value changes or the set of shadows does. The tests therefore step a frame
 * after a change before they read the particles.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/blob_shadow.h"
#include "effects/blob_shadow_renderer.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

namespace {

// Holds one renderer with its particle system, and makes shadow objects on request.
class Shadows : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& object = GameObject::Create("blob shadows");
        object.SetActive(false);
        system = &object.AddComponent<ParticleSystem>();
        system->main.playOnAwake = false;
        // Huge beside frames of 1/60, so that no particle runs out by age during a test and a
        // remaining lifetime of 0 means that the renderer killed it.
        system->main.startLifetime = 1e6f;
        system->main.simulationSpace = SimulationSpace::World;
        renderer = &object.AddComponent<BlobShadowRenderer>();
        object.SetActive(true);
    }
    BlobShadow& Shadow(const Vec3& at, float size = 1, bool enabled = true) {
        GameObject& object = GameObject::Create("piece");
        object.SetActive(false);
        object.transform().SetPosition(at);
        BlobShadow& shadow = object.AddComponent<BlobShadow>();
        shadow.size = size;
        object.SetActive(enabled);
        return shadow;
    }
    /// The particles as the renderer wrote them; those with no life left die in the next particle step.
    std::vector<Particle> Live() const {
        // Filters by lifetime because a killed particle still counts in particleCount until the
        // next particle step.
        std::vector<Particle> live;
        for (const Particle& p : system->particles())
            if (p.remainingLifetime > 0) live.push_back(p);
        return live;
    }
    void Frame() { world.Frame(1 / 60.0f); }

    World world;
    ParticleSystem* system = nullptr;
    BlobShadowRenderer* renderer = nullptr;
};

TEST_F(Shadows, EveryEnabledShadowIsOneParticleFromTheNextFrame) {
    BlobShadow& a = Shadow({1, 0, 0}, 2);
    Shadow({2, 0, 0}, 3);
    BlobShadow& c = Shadow({3, 0, 0}, 4);
    c.color = {0, 0, 0, 0.5f};
    EXPECT_TRUE(Live().empty()) << "drawn from the frame after";
    Frame();
    std::vector<Particle> live = Live();
    ASSERT_EQ(live.size(), 3u);
    // Particles follow the order in which the shadows were made: shadow i sits at x = i + 1 with
    // size i + 2.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(live[i].position, Vec3(i + 1.0f, 0, 0));
        EXPECT_EQ(live[i].startSize, i + 2.0f);
    }
    // Half of 255 is 127.5, stored as 128, so the alpha reads back as about 0.502 and a comparison
    // with 0.5 would fail.
    EXPECT_NEAR(live[2].startColor.a, 128 / 255.0f, 1e-6f) << "8 bits a channel";

    c.gameObject().SetActive(false);
    Frame();
    ASSERT_EQ(system->particleCount(), 3);
    EXPECT_EQ(system->particles()[2].remainingLifetime, 0) << "the third is killed";
    ASSERT_EQ(Live().size(), 2u);
    EXPECT_EQ(Live()[0].position, a.transform().position());
}

TEST_F(Shadows, OnlyWatchedChangesRewriteAndARewriteTakesEveryCurrentValue) {
    BlobShadow& moving = Shadow({0, 0, 0});
    moving.dynamicPosition = moving.dynamicColor = moving.dynamicSize = true;
    BlobShadow& still = Shadow({5, 0, 0});
    Frame();
    int changes = 0;
    moving.onChange.Add(nullptr, [&](BlobShadow&) { ++changes; });

    // While it moves, only the position is reported; the rewrite still shows the new colour.
    moving.color = {0, 1, 0, 1};
    // Both position and colour differ from what was last seen, yet each of the three moves yields
    // one report, not two.
    for (int i = 1; i <= 3; ++i) {
        moving.transform().SetPosition({0, 0, static_cast<float>(i)});
        Frame();
    }
    EXPECT_EQ(changes, 3);
    Frame();
    EXPECT_EQ(Live()[0].startColor, Color(0, 1, 0, 1));
    EXPECT_EQ(Live()[0].position, Vec3(0, 0, 3));

    moving.size = moving.size;  // the same size: nothing to report
    changes = 0;
    Frame();
    EXPECT_EQ(changes, 1) << "the colour, noticed once the moving stopped";
    Frame();
    EXPECT_EQ(changes, 1);

    // A static shadow's changes go unseen until something else asks for a rewrite.
    still.size = 9;
    Frame();
    EXPECT_EQ(Live()[1].startSize, 1);
    // A new registration forces a full rewrite, and that is what brings the unwatched size of 9 to
    // the screen.
    Shadow({7, 0, 0});
    Frame();
    EXPECT_EQ(Live()[1].startSize, 9);
    EXPECT_EQ(Live().size(), 3u);
}

TEST_F(Shadows, ShadowsBeyondTheBufferAreLeftOutWithOneWarning) {
    // The renderer has been active since SetUp, so the limit and the buffer are changed together
    // by hand to keep them the same size.
    renderer->bufferSize = 2;
    renderer->particleBuffer.resize(2);
    int warnings = 0;
    // The handler holds a reference to the local counter and the log is not part of the fixture,
    // so it must be removed before the test returns.
    uint64_t handler = Log::onMessage().Add(
        nullptr, [&](const std::string&, const std::string&, LogKind kind) { warnings += kind == LogKind::Warning; });
    // Three shadows overflow a buffer of two, and the fourth overflows it again on the next frame;
    // the warning must not repeat.
    for (int i = 0; i < 3; ++i) Shadow({static_cast<float>(i), 0, 0});
    Frame();
    Shadow({9, 0, 0});
    Frame();
    Log::onMessage().Remove(handler);
    EXPECT_EQ(warnings, 1);
    std::vector<Particle> live = Live();
    ASSERT_EQ(live.size(), 2u);
    // The earliest registered keep their places: x = 0 and x = 1 are drawn, 2 and 9 are not.
    EXPECT_EQ(live[1].position, Vec3(1, 0, 0));
    EXPECT_EQ(renderer->shadows.size(), 4u) << "still registered, to be drawn once there is room";
}

}  // namespace
