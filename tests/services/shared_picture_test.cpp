// The shared picture of a real hero: the game, run by the drive tool, writes one turn of the Ninja on its photo stage
// into "skin_reward.gif", and the file decodes as a looping GIF of 25 different frames of 256 by 256, each shown for
// a tenth of a second.

#include <gtest/gtest.h>

#include <gif_lib.h>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "tools/drive/drive_run.h"

namespace {

/// The frame's pixels as red, green and blue bytes, read through its own palette or the file's.
std::string Colours(const GifFileType& gif, const SavedImage& image) {
    const ColorMapObject* palette = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif.SColorMap;
    std::string colours;
    if (!palette) return colours;
    const int count = image.ImageDesc.Width * image.ImageDesc.Height;
    colours.reserve(static_cast<size_t>(count) * 3);
    for (int i = 0; i < count; ++i) {
        const GifColorType& colour = palette->Colors[image.RasterBits[i]];
        colours += static_cast<char>(colour.Red);
        colours += static_cast<char>(colour.Green);
        colours += static_cast<char>(colour.Blue);
    }
    return colours;
}

/// The repeat count of the looping extension ahead of the first frame, or -1 when the file has none.
int LoopCount(const GifFileType& gif) {
    if (gif.ImageCount == 0) return -1;
    const SavedImage& first = gif.SavedImages[0];
    for (int i = 0; i + 1 < first.ExtensionBlockCount; ++i) {
        const ExtensionBlock& name = first.ExtensionBlocks[i];
        if (name.Function == APPLICATION_EXT_FUNC_CODE && name.ByteCount == 11 &&
            std::memcmp(name.Bytes, "NETSCAPE2.0", 11) == 0) {
            const ExtensionBlock& data = first.ExtensionBlocks[i + 1];
            if (data.ByteCount >= 3 && data.Bytes[0] == 1) return data.Bytes[1] | (data.Bytes[2] << 8);
        }
    }
    return -1;
}

TEST(SharedPicture, ARealHerosTurnDecodesAsTwentyFiveDifferentLoopingFrames) {
    DriveRun run;
    RunDrive(run,
             "scene services_portrait\n"
             "wait 0.3\n"
             // The first picture makes the drawing context that the photo stage draws with.
             "shot before.png\n"
             "call stage:PortraitRenderer.WriteTurnPicture\n"
             "until stage:PortraitRenderer.pictureState == Complete within 20\n",
             "--size 640x360 --data-dir data");
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::string path = (run.folder / "data" / "skin_reward.gif").string();
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    ASSERT_NE(gif, nullptr) << path;
    ASSERT_EQ(DGifSlurp(gif), GIF_OK);
    EXPECT_EQ(gif->SWidth, 256);
    EXPECT_EQ(gif->SHeight, 256);
    ASSERT_EQ(gif->ImageCount, 25);
    EXPECT_EQ(LoopCount(*gif), 0);  // forever
    std::set<std::string> different;
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        EXPECT_EQ(image.ImageDesc.Width, 256) << i;
        EXPECT_EQ(image.ImageDesc.Height, 256) << i;
        GraphicsControlBlock timing;
        ASSERT_EQ(DGifSavedExtensionToGCB(gif, i, &timing), GIF_OK);
        EXPECT_EQ(timing.DelayTime, 10) << i;
        different.insert(Colours(*gif, image));
    }
    // The hero turns between frames: no two are alike, and none is an empty picture of one colour.
    EXPECT_EQ(different.size(), 25u);
    const std::string first = Colours(*gif, gif->SavedImages[0]);
    std::set<std::string> shades;
    for (size_t i = 0; i + 2 < first.size(); i += 3) shades.insert(first.substr(i, 3));
    EXPECT_GT(shades.size(), 16u);
    DGifCloseFile(gif, &error);
}

}  // namespace
