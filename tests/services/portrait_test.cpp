// The photo stage drawn offscreen: one turn's frames at the texture's size with the model back where it began, only
// the portrait layer in the picture, nothing for no frames, and a PNG snapshot; one full-size turn written into a
// picture without a frame of the game taking over 100 ms.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/physics/layers.h"
#include "platform/render/render_fixture.h"
#include "platform/render/render_texture.h"
#include "platform/storage/data_folder.h"
#include "progression/characters/character_prefabs.h"
#include "services/share/gif_maker.h"
#include "services/share/portrait_renderer.h"

namespace {

class PortraitStage : public RenderFixture {
protected:
    explicit PortraitStage(Index2 size = {64, 64}) {
        Layers::Define(13, "portrait");
        // The roster's one character: a red box, kept asleep as its template.
        GameObject& model = Box({0, 0, 0}, {1, 2, 1}, {1, 0, 0, 1}, "red hero");
        model.SetActive(false);
        GameObject& roster = GameObject::Create("roster");
        roster.SetActive(false);
        roster.AddComponent<CharacterPrefabs>().characters_ = {{Ref<GameObject>(&model), 0}};
        roster.SetActive(true);
        // Beside the stage, on the default layer, a green box that the stage's camera must not draw.
        Box({0, 0, -1.5f}, {3, 3, 0.2f}, {0, 1, 0, 1}, "lawn");
        Sun({50, 30, 0}, LightShadows::None);
        GameObject& holder = GameObject::Create("stage");
        holder.SetActive(false);
        stage = &holder.AddComponent<PortraitRenderer>();
        GameObject& turntable = GameObject::Create("holder", &holder.transform());
        GameObject& eye = GameObject::Create("camera", &holder.transform());
        eye.transform().SetPosition({0, 0, 6});
        eye.transform().SetEulerAngles({0, 180, 0});
        camera = &eye.AddComponent<Camera>();
        camera->clearFlags = CameraClear::Color;
        camera->backgroundColor = {0, 0, 1, 1};
        stage->playerHolder = &turntable;
        stage->cam = camera;
        stage->textureSize = size;
        holder.SetActive(true);
        stage->SetCharacter(Character::Ninja, nullptr);
        world.Frame(1 / 60.0f);
    }

    PortraitRenderer* stage = nullptr;
    Camera* camera = nullptr;
};

TEST_F(PortraitStage, OneTurnGivesItsFramesWithOnlyTheModelDrawn) {
    ASSERT_NE(stage->player(), nullptr);
    EXPECT_EQ(stage->player()->layer(), 13);
    EXPECT_TRUE(stage->GetGifFrames(0).empty());
    EXPECT_TRUE(camera->enabled());
    const std::vector<GifFrame> frames = stage->GetGifFrames(4);
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_TRUE(camera->enabled());
    for (const GifFrame& frame : frames) {
        ASSERT_EQ(frame.width, 64);
        ASSERT_EQ(frame.pixels.size(), 64u * 64u);
        const Color32 middle = frame.pixels[32 * 64 + 32], corner = frame.pixels[2 * 64 + 2];
        EXPECT_GT(middle.r, 60);             // the red model, in the shade of its back light
        EXPECT_GT(middle.r, middle.g + 40);  // not the lawn behind it
        EXPECT_GT(middle.r, middle.b + 40);
        EXPECT_GT(corner.b, 200);  // the clear background
        EXPECT_LT(corner.g, 60);
    }
    // The last frame has turned it once round: back where it began.
    const Vec3 turned = stage->player()->transform().localEulerAngles();
    EXPECT_NEAR(std::fmod(turned.y + 360.0f, 360.0f) < 180 ? std::fmod(turned.y + 360.0f, 360.0f)
                                                           : 360 - std::fmod(turned.y + 360.0f, 360.0f),
                0, 0.1);
    const std::vector<std::uint8_t> png = stage->GetPortraitImage();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    EXPECT_EQ(png[2], 'N');
}

class FullSizePortrait : public PortraitStage {
protected:
    FullSizePortrait() : PortraitStage({256, 256}) {}
};

TEST_F(FullSizePortrait, OneTurnIsWrittenWithoutAFrameOfTheGameTakingOver100Milliseconds) {
    using Clock = std::chrono::steady_clock;
    GifMaker maker((DataFolder::MakeTemporary() / "skin_reward.gif").string(), 10, ThreadPriority::BelowNormal);
    bool heard = false, written = false;
    // The frame in which the card asks for the picture: the capture of the turn and the writer's start.
    auto start = Clock::now();
    std::vector<GifFrame> frames = stage->GetGifFrames(25);
    ASSERT_EQ(frames.size(), 25u);
    EXPECT_EQ(frames.front().width, 256);
    stage->StartRoutine(maker.WriteGif(std::move(frames), 2.5f, [&](bool ok) {
        heard = true;
        written = ok;
    }));
    world.Frame(1 / 60.0f);
    double longest = std::chrono::duration<double>(Clock::now() - start).count();
    // Then the frames while the worker encodes, until the card hears the picture is written.
    const auto end = Clock::now() + std::chrono::seconds(20);
    int frameCount = 0;
    while (!heard && Clock::now() < end) {
        start = Clock::now();
        world.Frame(1 / 60.0f);
        longest = std::max(longest, std::chrono::duration<double>(Clock::now() - start).count());
        ++frameCount;
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    EXPECT_TRUE(heard);
    EXPECT_TRUE(written);
    EXPECT_GT(frameCount, 1);  // the encoding itself took frames: it ran beside them
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer build runs the capture several times slower: the budget is the release build's.
    EXPECT_LT(longest, 0.5);
#else
    EXPECT_LT(longest, 0.100);
#endif
}

}  // namespace
