#include <gtest/gtest.h>

#include <cstdlib>

#include "effects/better_line_renderer.h"
#include "effects/describe_types.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_system.h"
#include "platform/particles/particle_step.h"
#include "platform/particles/particle_system.h"
#include "platform/render/line_renderer.h"
#include "platform/render/render_fixture.h"
#include "platform/scene/content.h"
#include "platform/scene/turntable.h"

namespace {

// The effects scene of the play scripts, drawn after a second and a half of play. Set QM_RENDER_SHOT to a file name
// to keep the picture.
class EffectsLook : public RenderFixture {
protected:
    void SetUp() override {
        TypeOf<GameObject>();
        TypeOf<Turntable>();
        TypeOf<ParticleSystem>();
        TypeOf<Camera>();
        TypeOf<Light>();
        TypeOf<SceneLighting>();
        TypeOf<MeshFilter>();
        TypeOf<MeshRenderer>();
        TypeOf<LineRenderer>();
        TypeOf<Animation>();
        Effects::DescribeTypes();
        Content::SetReader(Content::FolderReader((std::filesystem::path(QM_TEST_DATA) / "../play").string()));
        AnimationSystem::Install(world);
        ParticleStep::Install(world);
    }
    void TearDown() override {
        Content::SetReader(nullptr);
        RenderFixture::TearDown();
    }
};

TEST_F(EffectsLook, TheEffectsSceneShowsItsGroundSkyRibbonsAndShadows) {
    Content::BuildScene("effects", world.activeScene());
    for (int i = 0; i < 90; ++i) world.Frame(1 / 60.0f);
    OffscreenSurface big(960, 540);
    renderer.Render(big.surface());
    Image image = renderer.ReadPixels();
    if (const char* keep = std::getenv("QM_RENDER_SHOT")) image.SavePng(keep);
    const Camera& camera = *Camera::main();

    // A card's blob shadow darkens the ground in front of its foot.
    Color32 shaded = At(image, camera, {-2, 0, -4.0f}), open = At(image, camera, {-3.6f, 0, -4.0f});
    EXPECT_LT(Brightness(shaded) + 40, Brightness(open));
    EXPECT_GT(open.g, open.r + 40) << "the ground is green";
    // The ribbon starts magenta; the backdrop runs warm at the bottom to pink and purple above.
    const auto& line = *GameObject::Find("ribbon")->GetComponent<BetterLineRenderer>();
    Vec3 second = (line.mesh->vertices()[2] + line.mesh->vertices()[3]) * 0.5f;  // the middle of the second pair
    Color32 ribbon = At(image, camera, line.transform().TransformPoint(second));
    EXPECT_GT(ribbon.r, 180);
    EXPECT_GT(ribbon.b, 180);
    EXPECT_LT(ribbon.g, 120);
    Color32 sky = image.at(480, 10);
    EXPECT_GT(sky.r, sky.g + 60);
    EXPECT_GT(sky.b, sky.g);
    // The comet's trail is drawn behind it, fresh yellow at its head.
    Vec3 head = GameObject::Find("orbit/comet")->transform().position();
    Color32 comet = At(image, camera, head);
    EXPECT_GT(comet.r, 200);
    EXPECT_GT(comet.g, 150);
    EXPECT_LT(comet.b, 140);
    EXPECT_LE(renderer.stats().drawCalls, 30);
}

}  // namespace
