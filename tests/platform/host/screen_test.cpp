/*
 * Gives Screen a display size and a wanted resolution and checks the scale that results, in Screen
 * and in Quality. The state is shared and outlives a step, so the last call asks for the full
 * 1280x720 again, which puts the scale back to 1.
 */
#include "platform/host/screen.h"

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/render/quality.h"

namespace {

TEST(Screen, AResolutionScalesThe3DPictureByItsShareOfTheDisplay) {
    struct Case {
        Screen::Size display, asked;
        float scale;
    };
    // Long side goes with long side: 960x540 on a portrait 1080x1920 is 960 / 1920 = 0.5. The
    // scale stays between 0.25 and 1: 3840 / 2560 = 1.5 becomes 1, and 240 / 1920 = 0.125 becomes
    // 0.25.
    const Case cases[] = {
        {{1920, 1080}, {1920, 1080}, 1}, {{1920, 1080}, {960, 540}, 0.5f},  {{1080, 1920}, {960, 540}, 0.5f},
        {{2560, 1440}, {3840, 2160}, 1}, {{1920, 1080}, {240, 135}, 0.25f}, {{1920, 1080}, {1280, 720}, 2 / 3.0f},
    };
    for (const Case& c : cases) {
        Screen::SetDisplaySize(c.display);
        Screen::SetResolution(c.asked, true);
        EXPECT_FLOAT_EQ(Screen::ResolutionScale(), c.scale)
            << c.asked.width << "x" << c.asked.height << " on " << c.display.width << "x" << c.display.height;
        EXPECT_EQ(Screen::resolution(), c.asked);
        EXPECT_FLOAT_EQ(Quality::ResolutionScale(), c.scale) << "the renderer draws at that scale";
    }
    // Without a display of its own (the drive tool), the input screen stands for it.
    Screen::SetDisplaySize({});
    Input::SetScreen(1280, 720, 0);
    EXPECT_EQ(Screen::DisplaySize(), (Screen::Size{1280, 720}));
    Screen::SetResolution({640, 360}, false);
    EXPECT_FLOAT_EQ(Screen::ResolutionScale(), 0.5f);
    Screen::SetResolution({1280, 720}, false);
}

}  // namespace
