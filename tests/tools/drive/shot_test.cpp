// The drive tool's pictures, as a script takes them: the real program run on a play scene at a size of its own, and
// the picture read back.

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "drive_run.h"
#include "platform/render/image.h"

namespace {

TEST(DriveShot, SavesTheFrameAtTheDrivesSizeWithTheInterfaceDrawn) {
    DriveRun run;
    RunDrive(run, "scene buttons\nshot pictures/buttons.png\n", "--size 320x200");
    ASSERT_EQ(run.status, 0) << run.errors;

    // Relative to the folder the tool ran in, with the folder under it made.
    Image picture = Image::Load(run.folder / "pictures/buttons.png");
    ASSERT_EQ(picture.width, 320);
    ASSERT_EQ(picture.height, 200);
    // The camera's background below, the interface's banner along the top, the green play button on the left:
    // the overlay canvas laid out for this screen, not for another.
    auto near = [](Color32 a, Color32 b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 12;
    };
    EXPECT_TRUE(near(picture.at(160, 190), {0x3d, 0x6e, 0x8f, 255}));
    EXPECT_TRUE(near(picture.at(5, 5), {0x1d, 0x1b, 0x33, 255}));
    // The play button stands 70 canvas units left of the middle, 20 up, on a canvas 144 units high.
    float unit = 200.0f / 144;
    EXPECT_TRUE(near(picture.at(static_cast<int>(160 - 80 * unit), static_cast<int>(100 - 16 * unit)),
                     {0x4c, 0xaf, 0x50, 255}));
    std::set<uint32_t> colours;
    for (Color32 c : picture.pixels) colours.insert(c.r << 16 | c.g << 8 | c.b);
    EXPECT_GT(colours.size(), 8u) << "the text's edges blend into many colours";
}

}  // namespace
