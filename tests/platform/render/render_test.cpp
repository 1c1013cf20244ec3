/*
 * Draws small scenes offscreen and checks single pixels and the renderer's counters. A test
 * usually sets the air first, then adds boxes, lights and a camera, calls Draw, and uses At to
 * find the pixel where a world point lands. Colours are mostly compared with each other or within
 * a margin, and exactly only where no lighting takes part. Some tests change one setting and draw
 * again, so that the difference between the two pictures shows the effect of that setting alone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "platform/render/debug_lines.h"
#include "platform/render/line_renderer.h"
#include "platform/render/render_error.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/render/trail_renderer.h"
#include "render_fixture.h"

namespace {

using Renders = RenderFixture;

TEST_F(Renders, TheSunLightsTheFacesTowardsItAndACasterShadowsTheGround) {
    ClearAir();
    Box({0, -0.5f, 0}, {40, 1, 40}, {0.8f, 0.8f, 0.8f});
    Box({0, 1.5f, 0}, {1, 3, 1}, {0.8f, 0.8f, 0.8f});
    // The sun shines down and towards +x, so the pillar's -x face is lit and its shadow falls towards +x.
    Sun({50, 90, 0});
    Camera& camera = LookFrom({-6, 8, -10}, {1, 0, 0});
    Image image = Draw();

    Color32 litFace = At(image, camera, {-0.5f, 1.5f, 0});
    Color32 awayFace = At(image, camera, {0, 1.5f, -0.5f});
    Color32 sunnyGround = At(image, camera, {-3, 0, 2});
    Color32 shadowedGround = At(image, camera, {1.5f, 0, 0});
    EXPECT_GT(Brightness(litFace), Brightness(awayFace) + 60);
    EXPECT_GT(Brightness(sunnyGround), Brightness(shadowedGround) + 60);
    // Shadows keep the ambient light, which is cooler than the sun.
    EXPECT_GT(shadowedGround.b, shadowedGround.r);
    EXPECT_GT(Brightness(shadowedGround), 60);

    // Without shadows the same ground is as bright as the sunny part.
    RenderList<Light>::at(0)->shadows = LightShadows::None;
    // The scene and camera are unchanged, so the same world point falls on the same pixel and only
    // the shadow can make a difference.
    Image unshadowed = Draw();
    EXPECT_NEAR(Brightness(At(unshadowed, camera, {1.5f, 0, 0})), Brightness(sunnyGround), 12);
}

// There is no sun here, so ground outside the torch's range gets ambient light alone, kept low to
// make the torch stand out.
TEST_F(Renders, APointLightBrightensWhatIsWithinItsRange) {
    ClearAir().ambientIntensity = 0.2f;
    Box({0, -0.5f, 0}, {40, 1, 40}, {0.8f, 0.8f, 0.8f});
    GameObject& torch = GameObject::Create("torch");
    torch.transform().SetPosition({-3, 1, 0});
    Light& light = torch.AddComponent<Light>();
    light.type = LightType::Point;
    light.range = 3;
    light.color = {1, 0.6f, 0.2f, 1};
    light.intensity = 2;
    Camera& camera = LookFrom({0, 10, -8}, {0, 0, 0});
    Image image = Draw();
    Color32 under = At(image, camera, {-3, 0, 0});
    Color32 beyond = At(image, camera, {3, 0, 0});
    EXPECT_GT(under.r, beyond.r + 80);
    EXPECT_GT(under.r, under.b);
    // These points are about 6.1 and 9.3 units from the torch, both past its range of 3. Equal
    // brightness shows that the light really ends instead of fading on.
    EXPECT_NEAR(Brightness(beyond), Brightness(At(image, camera, {6, 0, 2})), 6);
}

TEST_F(Renders, FarThingsFadeIntoTheFogColour) {
    SceneLighting& air = GameObject::Create("air").AddComponent<SceneLighting>();
    air.fogColor = {0.9f, 0.5f, 0.2f, 1};
    air.fogStart = 10;
    air.fogEnd = 40;
    // The strip runs from z = -20 to 220, so there is ground both before the fog starts and well
    // after it is complete.
    Box({0, -0.5f, 100}, {20, 1, 240}, {0.1f, 0.6f, 0.1f});
    Sun({50, 30, 0}, LightShadows::None);
    Camera& camera = LookFrom({0, 3, 0}, {0, 0, 10});
    Image image = Draw();

    Color32 far = At(image, camera, {0, 0, 80});
    // Past the fog's end nothing of the green ground remains: 0.9, 0.5 and 0.2 times 255 are
    // 229.5, 127.5 and 51.
    EXPECT_NEAR(far.r, 230, 3);
    EXPECT_NEAR(far.g, 128, 3);
    EXPECT_NEAR(far.b, 51, 3);
    Color32 near = At(image, camera, {0, 0, 6});
    // About 6.7 units from the camera, short of the fog's start at 10, so the ground's own green
    // still leads.
    EXPECT_GT(near.g, near.r);
    // The sky above the horizon meets the fog there.
    Color32 top = image.at(kWidth / 2, 2);
    EXPECT_NE(top, far);
}

TEST_F(Renders, TheSkyRunsFromTheGroundColourThroughTheHorizonToTheZenith) {
    SceneLighting& air = ClearAir();
    air.skyColor = {0, 0, 1, 1};
    air.skyHorizonColor = {1, 1, 1, 1};
    air.skyGroundColor = {0, 1, 0, 1};
    Camera& camera = LookFrom({0, 0, 0}, {0, 0, 10});
    // The field of view is vertical, so 90 degrees puts the picture's top and bottom edges 45
    // degrees above and below the horizon.
    camera.fieldOfView = 90;
    Image image = Draw();
    Color32 top = image.at(kWidth / 2, 0), middle = image.at(kWidth / 2, kHeight / 2),
            bottom = image.at(kWidth / 2, kHeight - 1);
    // Looking 45 degrees up the zenith's blue leads; at the horizon its colour; 45 degrees down the ground's.
    EXPECT_GT(top.b, top.r + 150);
    EXPECT_GT(Brightness(middle), 3 * 235);
    EXPECT_GT(bottom.g, bottom.r + 150);
    EXPECT_LT(bottom.b, 100);
    // With fog the horizon takes the fog's colour, so that far things melt into the sky.
    air.fog = true;
    air.fogColor = {1, 0, 0, 1};
    // Picture rows count from the top, so this one lies just below the horizon.
    Color32 hazy = Draw().at(kWidth / 2, kHeight / 2 + 1);
    EXPECT_GT(hazy.r, 200);
    EXPECT_LT(hazy.g, 70);
}

TEST_F(Renders, ACameraShowsOnlyTheLayersOfItsMask) {
    ClearAir();
    Sun({50, 30, 0}, LightShadows::None);
    GameObject& hidden = Box({0, 0, 0}, {2, 2, 2}, {1, 0, 0});
    hidden.SetLayer(8);
    Camera& camera = LookFrom({0, 0, -6}, {0, 0, 0});
    camera.clearFlags = CameraClear::Color;
    camera.backgroundColor = {0, 0, 1, 1};

    // The point is on the cube's face towards the camera, since the cube reaches from z = -1 to 1.
    Color32 shown = At(Draw(), camera, {0, 0, -1});
    EXPECT_GT(shown.r, 100);
    // Bit n of the mask stands for layer n. Clearing bit 8 alone hides this cube and leaves other
    // layers showing.
    camera.cullingMask = ~(1u << 8);
    Color32 masked = At(Draw(), camera, {0, 0, -1});
    EXPECT_EQ(masked, Color32(0, 0, 255, 255));
    EXPECT_EQ(renderer.stats().visible, 0);
}

// With the sun straight overhead, the roof's shadow lies directly below it, over x from -2 to 2
// and z from 0 to 4. Casters therefore can't be picked from what the camera sees: dropping the
// roof along with the view's culled boxes would lose that shadow.
TEST_F(Renders, WhatIsOutOfViewIsNotDrawnButStillCastsItsShadowIntoView) {
    ClearAir();
    Box({0, -0.5f, 0}, {40, 1, 40}, {0.8f, 0.8f, 0.8f});
    // A roof high above the camera's view, and a box behind the camera.
    GameObject& roof = Box({0, 12, 2}, {4, 0.5f, 4}, {0.8f, 0.8f, 0.8f});
    GameObject& behind = Box({0, 1, -14}, {1, 1, 1}, {1, 0, 0});
    Sun({90, 0, 0});
    Camera& camera = LookFrom({0, 3, -8}, {0, 0, 2});
    Image image = Draw();

    // The two are the roof and the box behind the camera; the ground is the one visible renderer.
    EXPECT_EQ(renderer.stats().culled, 2);
    EXPECT_EQ(renderer.stats().visible, 1);
    EXPECT_FALSE(roof.GetComponent<MeshRenderer>()->isVisible());
    EXPECT_FALSE(behind.GetComponent<MeshRenderer>()->isVisible());
    EXPECT_GT(Brightness(At(image, camera, {4, 0, 2})), Brightness(At(image, camera, {0, 0, 2})) + 60)
        << "the roof out of view shades the ground under it";
}

TEST_F(Renders, ARenderTextureHoldsWhatTheSameCameraShowsOnScreen) {
    SceneLighting& air = ClearAir();
    air.fog = true;
    Box({0, -0.5f, 0}, {20, 1, 20}, {0.7f, 0.7f, 0.5f});
    Box({0, 1, 0}, {2, 2, 2}, {0.9f, 0.2f, 0.2f});
    Sun({45, 45, 0});
    Camera& camera = LookFrom({-5, 6, -7}, {0, 0.5f, 0});
    Image screen = Draw();

    auto texture = std::make_shared<RenderTexture>(kWidth, kHeight);
    // The camera keeps its place and settings; only the target changes, so the two pictures must
    // match pixel for pixel.
    camera.targetTexture = texture;
    camera.Render();
    Image readBack = texture->ReadImage();
    // Asserted, not just expected, because the loop below indexes both pictures by the size of the
    // first.
    ASSERT_EQ(readBack.pixels.size(), screen.pixels.size());
    int different = 0;
    for (size_t i = 0; i < screen.pixels.size(); ++i) different += screen.pixels[i] != readBack.pixels[i];
    EXPECT_EQ(different, 0);

    Texture2D copy;
    texture->ReadPixels(copy);
    // Picture row 20 is texture row 180 - 1 - 20 = 159.
    EXPECT_EQ(copy.width(), kWidth);
    // Texture rows count from the bottom, pictures' from the top.
    EXPECT_EQ(copy.GetPixel(10, kHeight - 1 - 20), screen.at(10, 20));
}

TEST_F(Renders, RenderersThatShareAMeshAndAMaterialAreDrawnTogether) {
    ClearAir();
    Sun({50, 30, 0});
    auto shared = std::make_shared<Material>("lit");
    for (int i = 0; i < 100; ++i) {
        GameObject& object = GameObject::Create("cube");
        // Ten columns from x = -4.5 to 4.5 and ten rows from z = 0 to 9; i / 10 is a whole-number
        // division.
        object.transform().SetPosition({static_cast<float>(i % 10) - 4.5f, 0, static_cast<float>(i / 10)});
        object.transform().SetLocalScale(Vec3(0.5f));
        object.AddComponent<MeshFilter>().mesh = unitBox;
        object.AddComponent<MeshRenderer>().SetSharedMaterial(shared);
    }
    LookFrom({0, 12, -8}, {0, 0, 4});
    Draw();
    EXPECT_EQ(renderer.stats().visible, 100);
    EXPECT_EQ(renderer.stats().drawCalls, 2);  // the cubes and the sky
    // 100 cubes of 12 triangles; the sky counts as a draw but adds nothing here.
    EXPECT_EQ(renderer.stats().triangles, 1200);
    EXPECT_EQ(renderer.stats().shadowDrawCalls, 1);

    // Writing one renderer's material gives it its own instance and a draw of its own.
    auto* first = RenderList<Drawable>::at(0);
    first->material().color = {1, 0, 0, 1};
    // The shared material stays white, so the other 99 cubes still go out together: with the
    // recoloured cube and the sky that makes three draws.
    EXPECT_EQ(shared->color, Color(1, 1, 1, 1));
    Draw();
    EXPECT_EQ(renderer.stats().drawCalls, 3);
}

// The colours are pure channel values on black and there is no light, so the pixels can be
// compared exactly.
TEST_F(Renders, SpritesLinesTrailsAndDebugLinesDrawOverTheScene) {
    ClearAir();
    Camera& camera = LookFrom({0, 0, -10}, {0, 0, 0});
    camera.clearFlags = CameraClear::Color;
    camera.backgroundColor = {0, 0, 0, 1};

    auto picture = std::make_shared<Texture2D>(2, 2, Color32(0, 255, 0, 255));
    GameObject& spriteObject = GameObject::Create("sprite");
    spriteObject.transform().SetPosition({-3, 2, 0});
    spriteObject.AddComponent<SpriteRenderer>().sprite = Sprite::Whole(picture, 1);

    LineRenderer& line = GameObject::Create("line").AddComponent<LineRenderer>();
    line.SetPositions(std::vector<Vec3>{{-4, -2, 0}, {4, -2, 0}});
    line.startWidth = line.endWidth = 0.5f;
    line.startColor = line.endColor = {1, 0, 0, 1};

    GameObject& mover = GameObject::Create("mover");
    TrailRenderer& trail = mover.AddComponent<TrailRenderer>();
    trail.time = 10;
    trail.startWidth = trail.endWidth = 0.5f;
    trail.colorGradient = Gradient(std::vector<Gradient::ColorKey>{{{0, 0, 1, 1}, 0}}, {});
    // A trail grows as its object moves from frame to frame, so each step moves first and then
    // runs a frame. The 11 frames take about 0.18 seconds, far less than the trail's time of 10.
    for (int i = 0; i <= 10; ++i) {
        mover.transform().SetPosition({2, 1 + 0.2f * i, 0});
        world.Frame(1 / 60.0f);
    }
    Debug::DrawLine({-4, 0, 0}, {4, 0, 0}, {1, 1, 0, 1});

    Image image = Draw();
    EXPECT_EQ(At(image, camera, {-3, 2, 0}), Color32(0, 255, 0, 255));
    EXPECT_EQ(At(image, camera, {0, -2, 0}), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(image, camera, {2, 2, 0}), Color32(0, 0, 255, 255));
    // A debug line is one pixel thin: look in the rows about it.
    auto yellowNear = [&](const Image& picture) {
        // The line passes through the origin, which lies in the middle of the view. At's flip of y
        // is repeated here, because one row either side must be searched too.
        Vec3 p = camera.WorldToScreenPoint({0, 0, 0});
        int y = kHeight - 1 - static_cast<int>(p.y);
        for (int row = y - 1; row <= y + 1; ++row)
            if (picture.at(static_cast<int>(p.x), row) == Color32(255, 255, 0, 255)) return true;
        return false;
    };
    EXPECT_TRUE(yellowNear(image));
    EXPECT_GE(trail.positionCount(), 10);

    // A debug line of no duration shows in one frame only.
    EXPECT_FALSE(yellowNear(Draw()));
}

// Quads are given as x, y, width and height in picture pixels from the top left. The icon covers x
// 10 to 39 and y 20 to 59, so (39, 59) is its last pixel and (40, 60) the first one outside.
// Rendering the scene at half resolution must not move them.
TEST_F(Renders, InterfaceQuadsLandOnThePixelsTheyName) {
    LookFrom({0, 0, -10}, {0, 0, 0}).clearFlags = CameraClear::Color;
    auto icon = std::make_shared<Texture2D>(1, 1, Color32(10, 200, 30, 255));
    // Add gets a bare pointer, so icon has to stay alive until Draw has run.
    renderer.overlay().Add({10, 20, 30, 40}, {1, 1, 1, 1}, icon.get());
    renderer.overlay().Add({100, 100, 10, 10}, {1, 0, 1, 0.5f});
    Quality::SetResolutionScale(0.5f);
    Image image = Draw();
    EXPECT_EQ(image.at(10, 20), Color32(10, 200, 30, 255));
    EXPECT_EQ(image.at(39, 59), Color32(10, 200, 30, 255));
    EXPECT_NE(image.at(40, 60), Color32(10, 200, 30, 255));
    Color32 blended = image.at(105, 105);
    // Half of full red, 128, plus half of the backdrop, which is read just outside the quad.
    EXPECT_NEAR(blended.r, 128 + image.at(95, 95).r / 2, 3);
    // Drawing uses the quads up; an interface has to add them again for each frame.
    EXPECT_TRUE(renderer.overlay().empty());
}

// The light asks for soft shadows in both pictures, so the quality level alone makes the
// difference between them.
TEST_F(Renders, QualityOneSoftensShadowEdgesAndStillShades) {
    ClearAir();
    Box({0, -0.5f, 0}, {40, 1, 40}, {0.8f, 0.8f, 0.8f});
    Box({0, 1.5f, 0}, {1, 3, 1}, {0.8f, 0.8f, 0.8f});
    Sun({50, 90, 0}, LightShadows::Soft);
    Camera& camera = LookFrom({-6, 8, -10}, {1, 0, 0});
    // How wide the shadow's edge is, in world units: walking out of the shadow across its long side, the stretch
    // where the ground is between its shadowed and its sunlit brightness.
    auto edge = [&](const Image& image) {
        constexpr float step = 0.005f;
        // At x = 2.5 the ground is still inside the shadow, which ends near x = 3. The pillar is
        // 0.5 wide to each side, so walking along z crosses the edge around z = 0.5, and 1.5 is in
        // full sun.
        int shade = Brightness(At(image, camera, {2.5f, 0, 0})),
            sunlit = Brightness(At(image, camera, {2.5f, 0, 1.5f}));
        int between = 0;
        for (float z = 0; z <= 1.5f; z += step) {
            int b = Brightness(At(image, camera, {2.5f, 0, z}));
            // Leaves out a tenth at both ends, so that slight noise isn't taken for the edge. With
            // 200 in shadow and 500 in the sun, a sample counts between 230 and 470. Twelve such
            // samples make an edge 0.06 units wide.
            between += b > shade + (sunlit - shade) / 10 && b < sunlit - (sunlit - shade) / 10;
        }
        return between * step;
    };
    // Large enough to see a hard edge's few pixels.
    OffscreenSurface big(1280, 720);
    auto draw = [&] {
        renderer.Render(big.surface());
        return renderer.ReadPixels();
    };
    Image hard = draw();
    Quality::SetLevel(1);
    Image soft = draw();
    EXPECT_GT(edge(hard), 0.02f) << "a hard edge is a ramp, not a step";
    EXPECT_LT(edge(hard), 0.15f);
    EXPECT_GT(edge(soft), edge(hard) * 1.5f);
    EXPECT_GT(Brightness(At(soft, camera, {-3, 0, 2})), Brightness(At(soft, camera, {1.5f, 0, 0})) + 60);
}

// An error has to carry the name of the file at fault. FAIL returns from the test, so the second
// half runs only if the first threw as expected.
TEST_F(Renders, AMissingOrDamagedShaderOrPictureIsNamed) {
    LookFrom({0, 0, -5}, {0, 0, 0});
    Box({0, 0, 0}, {1, 1, 1}, {1, 1, 1}).GetComponent<MeshRenderer>()->material().shader = "nosuch";
    try {
        Draw();
        FAIL() << "a missing shader was not reported";
    } catch (const RenderError& error) {
        EXPECT_NE(std::string(error.what()).find("nosuch.vert"), std::string::npos) << error.what();
    }
    std::vector<uint8_t> junk{1, 2, 3, 4};
    try {
        Image::Decode(junk, "sprites/coin.png");
        FAIL() << "a damaged picture was not reported";
    } catch (const RenderError& error) {
        EXPECT_NE(std::string(error.what()).find("sprites/coin.png"), std::string::npos) << error.what();
    }
}

}  // namespace
