// The animated picture writer: a looping GIF89a with the frames' delay, the completion heard once on the main
// thread, a write that fails and says so, and the writer or its owner going while the worker runs.

#include <gtest/gtest.h>

#include <gif_lib.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "platform/storage/data_folder.h"
#include "services/service_overlay.h"
#include "services/share/gif_maker.h"
#include "services/share/share.h"

namespace {

using namespace std::chrono_literals;

// Builds count square frames whose colours differ by pixel, row and frame. Red climbs with the
// pixel index and shifts by 37 a frame, green climbs with the row, and blue goes up by 60 a frame
// and wraps in its byte, so frame 5 has 300 - 256 = 44.
std::vector<GifFrame> Frames(int count, int size) {
    std::vector<GifFrame> frames;
    for (int f = 0; f < count; ++f) {
        // One factor is widened to size_t before multiplying, so the pixel count isn't computed in
        // int.
        GifFrame frame{size, size, std::vector<Color32>(size_t(size) * size)};
        for (size_t i = 0; i < frame.pixels.size(); ++i)
            frame.pixels[i] =
                Color32(static_cast<std::uint8_t>((i + f * 37) % 256), static_cast<std::uint8_t>(i / size * 255 / size),
                        static_cast<std::uint8_t>(f * 60));
        frames.push_back(std::move(frame));
    }
    return frames;
}

/// A component that runs the writer's routine, as the prize card does.
struct Holder : Component {
    static void Describe(Type<Holder>& type) { type.Base<Component>(); }
};

class GifWriter : public ::testing::Test {
protected:
    GifWriter() { TypeOf<Holder>(); }
    /// Frames until the test holds, at most 10 s of wall time; the count of frames run.
    template <class F>
    int FramesUntil(F test) {
        int frames = 0;
        const auto end = std::chrono::steady_clock::now() + 10s;
        // The test is asked before each frame, so a condition that already holds runs none.
        // Running out of time ends the loop in the same quiet way, which is why the callers check
        // their result afterwards.
        while (!test() && std::chrono::steady_clock::now() < end) {
            world.Frame(1 / 60.0f);
            ++frames;
            std::this_thread::sleep_for(1ms);
        }
        return frames;
    }

    // Members are initialised in the order declared, so the world exists by the time holder's
    // initialiser creates its game object.
    World world;
    std::filesystem::path folder = DataFolder::MakeTemporary();
    Holder& holder = GameObject::Create("card").AddComponent<Holder>();
};

TEST_F(GifWriter, ThreeFramesOverASecondMakeALoopingGifWithTheirDelay) {
    const std::string path = (folder / "skin_reward.gif").string();
    GifMaker maker(path, 10, ThreadPriority::BelowNormal);
    EXPECT_EQ(maker.state(), GifMaker::State::Paused);
    int heard = 0;
    bool written = false;
    // Kept in a variable because the first frame's pixels are compared with the decoded file at
    // the end.
    const std::vector<GifFrame> frames = Frames(3, 32);
    holder.StartRoutine(maker.WriteGif(frames, 1.0f, [&](bool ok) {
        ++heard;
        written = ok;
        // Heard on the main thread, once the worker has finished with the file.
        EXPECT_EQ(maker.state(), GifMaker::State::Complete);
    }));
    // No world frame has run since the routine started, so the progress must still read zero.
    EXPECT_EQ(maker.progress(), 0.0f);
    FramesUntil([&] { return heard > 0; });
    // Five more frames give a second completion the chance to show up; heard would then be 2.
    for (int i = 0; i < 5; ++i) world.Frame(1 / 60.0f);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(written);
    EXPECT_FLOAT_EQ(maker.progress(), 1.0f);

    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), {});
    EXPECT_EQ(bytes.substr(0, 6), "GIF89a");
    // This application extension is what makes viewers repeat a GIF instead of playing it once.
    EXPECT_NE(bytes.find("NETSCAPE2.0"), std::string::npos);
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    ASSERT_NE(gif, nullptr);
    // Slurping decodes the whole file, which fills in the images and the saved extensions read
    // below.
    ASSERT_EQ(DGifSlurp(gif), GIF_OK);
    EXPECT_EQ(gif->ImageCount, 3);
    EXPECT_EQ(gif->SWidth, 32);
    for (int i = 0; i < gif->ImageCount; ++i) {
        GraphicsControlBlock timing;
        ASSERT_EQ(DGifSavedExtensionToGCB(gif, i, &timing), GIF_OK);
        // GIF delays count hundredths of a second: 1 s over 3 frames is 333 ms, stored as 33.
        EXPECT_EQ(timing.DelayTime, 33);
    }
    // The file runs top row first: its first pixel is the frame's top left one, the last row of the frame.
    const SavedImage& first = gif->SavedImages[0];
    // An image's own colour map takes precedence over the file's shared one.
    const ColorMapObject* palette = first.ImageDesc.ColorMap ? first.ImageDesc.ColorMap : gif->SColorMap;
    ASSERT_NE(palette, nullptr);
    const GifColorType shown = palette->Colors[first.RasterBits[0]];
    // Frames hold their bottom row first, so the top left pixel is index 31 * 32 = 992. There red
    // is 992 % 256 = 224, green is 31 * 255 / 32 = 247 and blue is 0.
    const Color32 source = frames[0].pixels[31 * 32];
    // A GIF palette holds at most 256 colours and this frame has 1024 different ones, so the
    // colour can only be near the source, not equal to it.
    EXPECT_NEAR(shown.Red, source.r, 24);
    EXPECT_NEAR(shown.Green, source.g, 24);
    EXPECT_NEAR(shown.Blue, source.b, 24);
    DGifCloseFile(gif, &error);
}

TEST_F(GifWriter, DelaysRoundToTheNearestWithHalvesToTheEvenOne) {
    struct Case {
        float duration;
        int frames, milliseconds, hundredths;
    };
    // The ties show the rule: 125 ms is 12.5 hundredths and goes down to the even 12, while 175 ms
    // is 17.5 and goes up to the even 18. In milliseconds, 0.0625 s over 5 frames is 12.5 and
    // becomes 12.
    for (const Case& c : {Case{2.5f, 25, 100, 10}, Case{1.0f, 3, 333, 33}, Case{0.25f, 2, 125, 12},
                          Case{0.0625f, 5, 12, 1}, Case{0.35f, 2, 175, 18}}) {
        EXPECT_EQ(GifMaker::FrameDelayMilliseconds(c.duration, c.frames), c.milliseconds) << c.duration;
        EXPECT_EQ(GifMaker::FrameDelayHundredths(c.duration, c.frames), c.hundredths) << c.duration;
    }
}

TEST_F(GifWriter, AFailedWriteIsReportedSoTheShareCanBeOfferedAgain) {
    struct Case {
        std::filesystem::path path;
        std::vector<GifFrame> frames;
    };
    std::vector<GifFrame> uneven = Frames(2, 16);
    // The second frame now disagrees with the first one's width, and also with its own 256 pixels,
    // since 8 * 16 is 128.
    uneven[1].width = 8;
    // One case each for a folder that doesn't exist, a picture with no frames and frames of
    // unequal size.
    const Case cases[] = {{folder / "no such folder" / "skin_reward.gif", Frames(2, 16)},
                          {folder / "empty.gif", {}},
                          {folder / "uneven.gif", uneven}};
    for (const Case& c : cases) {
        GifMaker maker(c.path.string(), 10, ThreadPriority::BelowNormal);
        // Recording each call checks the count and the value together: the list equals {false}
        // only if the completion ran exactly once and reported failure.
        std::vector<bool> heard;
        holder.StartRoutine(maker.WriteGif(c.frames, 1.0f, [&](bool ok) { heard.push_back(ok); }));
        FramesUntil([&] { return !heard.empty(); });
        EXPECT_EQ(heard, std::vector<bool>{false}) << c.path;
        EXPECT_EQ(maker.state(), GifMaker::State::Failed);
        EXPECT_FALSE(maker.error().empty());
        // A failed write must leave no file behind, not even a partial one.
        EXPECT_FALSE(std::filesystem::exists(c.path));
    }
    // The same writer, run again where it can write, succeeds.
    GifMaker maker((folder / "again.gif").string(), 10, ThreadPriority::Normal);
    std::vector<bool> heard;
    // The empty frame list makes this first run fail whatever the path, which leaves the writer in
    // its failed state for the next one.
    holder.StartRoutine(maker.WriteGif({}, 1.0f, [&](bool ok) { heard.push_back(ok); }));
    FramesUntil([&] { return !heard.empty(); });
    holder.StartRoutine(maker.WriteGif(Frames(2, 8), 1.0f, [&](bool ok) { heard.push_back(ok); }));
    // The first result is already in the list, so this wait needs the second entry rather than a
    // list that isn't empty.
    FramesUntil([&] { return heard.size() == 2; });
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(GifWriter, TheCardOrTheGameGoingWhileTheWorkerRunsIsSafe) {
    // The card closes: its routine ends with it, the completion never runs, the writer stops its worker.
    {
        auto maker = std::make_unique<GifMaker>((folder / "closed.gif").string(), 10, ThreadPriority::BelowNormal);
        int heard = 0;
        // Forty frames of 256 by 256 are about 2.6 million pixels, meant to keep the worker busy
        // while the card goes away.
        holder.StartRoutine(maker->WriteGif(Frames(40, 256), 2.5f, [&](bool) { ++heard; }));
        world.Frame(1 / 60.0f);
        Destroy(holder.gameObject());
        world.Frame(1 / 60.0f);
        const auto before = std::chrono::steady_clock::now();
        maker.reset();
        // Destroying the writer must come back within 2 s, even with its worker under way.
        EXPECT_LT(std::chrono::steady_clock::now() - before, 2s);
        for (int i = 0; i < 5; ++i) world.Frame(1 / 60.0f);
        EXPECT_EQ(heard, 0);
        EXPECT_FALSE(std::filesystem::exists(folder / "closed.gif"));
    }
    // The game quits with the worker under way: the writer goes with it and takes its worker along.
    auto maker = std::make_unique<GifMaker>((folder / "quit.gif").string(), 10, ThreadPriority::BelowNormal);
    // The first holder's object was destroyed above, so this routine needs a component of its own.
    Holder& other = GameObject::Create("other card").AddComponent<Holder>();
    other.StartRoutine(maker->WriteGif(Frames(40, 256), 2.5f, nullptr));
    // Processing is expected before any world frame has run, so starting the routine is enough to
    // start the work.
    EXPECT_EQ(maker->state(), GifMaker::State::Processing);
    // Here the order is reversed: the component and its unfinished routine are still there when
    // the writer goes.
    maker.reset();
}

TEST_F(GifWriter, SharingNamesWhereThePictureIsAndPutsTheTextOnTheClipboard) {
    std::vector<std::string> clipboard, messages;
    Share::SetClipboard([&](const std::string& text) {
        clipboard.push_back(text);
        return true;
    });
    ServiceCards::showMessage = [&](const std::string& key, const std::string& parameter) {
        messages.push_back(key + " " + parameter);
    };
    const std::string path = (folder / "skin_reward.gif").string();
    // The picture doesn't exist yet, so sharing is refused. The single entries expected below also
    // prove that this call touched neither the clipboard nor the messages.
    EXPECT_FALSE(Share::SharePicture(path, "I just unlocked a new skin!"));
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // next call looks for it.
    std::ofstream(path) << "GIF89a";
    EXPECT_TRUE(Share::SharePicture(path, "I just unlocked a new skin!"));
    EXPECT_EQ(clipboard, std::vector<std::string>{"I just unlocked a new skin!"});
    EXPECT_EQ(messages, std::vector<std::string>{"share_picture_saved " + path});
    // The hook outlives the test while its lambda refers to the local messages, so it is cleared
    // before they go.
    ServiceCards::showMessage = nullptr;
}

}  // namespace
