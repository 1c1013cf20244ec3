/*
 * Runs the application loop without a window, on clocks that return a fixed frame time. Content
 * comes from a reader that knows two empty scenes, and a watcher component placed in the running
 * world records frames and end-of-run hooks. A test calls Start, adds its watcher, then either
 * steps frame by frame or calls Run until something ends it. The cases cover start-up, time,
 * sound, input order, and the ways to end: a quit request, a signal and the host.
 */
#include "platform/host/app_loop.h"

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_engine.h"
#include "platform/input/input.h"
#include "platform/scene/content.h"
#include "platform/scene/content_error.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

namespace {

// Shared by the components, the clock and the input source, so their order relative to each other
// can be compared.
std::vector<std::string> journal;

/// Notes its frames, a press of Space and its end; at a given frame it asks to quit, or raises a signal.
class Watcher : public Component {
public:
    static void Describe(Type<Watcher>& type) { type.Field("label", &Watcher::label); }
    void Frame() override {
        ++frames;
        seconds.push_back(Time::unscaledDeltaTime());
        if (Input::GetKeyDown(Key::Space)) journal.push_back(label + ":Space");
        // The count was raised just above, so the first frame is 1 and the default of -1 never
        // matches.
        if (frames == requestAt) World::Current().onQuitRequested.Raise();
        // The signal arrives in the middle of a frame; raise returns once the handler has run, and
        // the frame carries on.
        if (frames == signalAt) std::raise(SIGTERM);
    }
    void Quitting() override { journal.push_back(label + ":Quitting"); }
    void Destroyed() override { journal.push_back(label + ":Destroyed"); }

    std::string label = "w";
    int frames = 0, requestAt = -1, signalAt = -1;
    std::vector<float> seconds;
};

class AppLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        TypeOf<Watcher>();
        // Any other path gives nothing, which is how the missing scene below fails to load.
        Content::SetReader([](const std::string& path) -> std::optional<std::string> {
            if (path == "scenes/first.yaml" || path == "scenes/second.yaml") return "objects: {}\n";
            return std::nullopt;
        });
    }

    // An empty first scene means the first in the list.
    static AppConfig Config(bool quitOnRequest = true, std::string first = "") {
        return AppConfig{{"first", "second"}, std::move(first), quitOnRequest};
    }
    // Call after Start, which makes the world that takes the object. The reference is good until
    // the world destroys its objects, so after Run the tests look at the journal and the loop
    // instead.
    static Watcher& AddWatcher(const std::string& label) {
        auto& watcher = GameObject::Create(label).AddComponent<Watcher>();
        watcher.label = label;
        return watcher;
    }
};

int startups = 0;
// Starts as true, so that finding false proves the hook ran and saw no world.
bool worldAtStartup = true;
// Runs once each time the application loads, before the first scene (and before there is a world to hold it).
const StartupHook countStartups([] {
    ++startups;
    worldAtStartup = World::Exists();
});

TEST_F(AppLoopTest, StartupHooksRunOnceBeforeTheFirstScene) {
    // Other tests in the same process load the application too, so the count is compared with its
    // value before this load.
    int before = startups;
    AppLoop loop(Config(), std::make_unique<FixedFrameClock>(0.025f));
    loop.Start();
    loop.Step();
    EXPECT_EQ(startups, before + 1);
    EXPECT_FALSE(worldAtStartup);
}

TEST_F(AppLoopTest, StartsWithTheFirstSceneAndStepsByItsClock) {
    for (std::string first : {"", "second"}) {
        AppLoop loop(Config(true, first), std::make_unique<FixedFrameClock>(0.025f));
        loop.Start();
        EXPECT_EQ(loop.world().activeScene().name(), first.empty() ? "first" : first);
        EXPECT_EQ(loop.world().time(), 0) << "the load takes no time";
        Watcher& watcher = AddWatcher("w");
        for (int i = 0; i < 4; ++i) loop.Step();
        // Compared exactly: the clock's frame time must reach components unchanged.
        EXPECT_EQ(watcher.seconds, std::vector<float>(4, 0.025f));
        EXPECT_NEAR(loop.world().time(), 0.1, 1e-6);
    }
}

// Without a sound device the mix keeps the game's time, not the machine's: these frames take no real time at all.
TEST_F(AppLoopTest, WithoutASoundDeviceTheMixMovesByTheFrameTime) {
    AudioEngine& engine = AudioEngine::Open({.mode = AudioEngine::Mode::Silent});
    {
        AppLoop loop(Config(), std::make_unique<FixedFrameClock>(0.025f));
        loop.Start();
        for (int i = 0; i < 8; ++i) loop.Step();
        // Eight frames of 0.025 s are 0.2 s, which at 48,000 sound frames a second is 9,600.
        EXPECT_EQ(engine.clockFrames(), 9600);
    }
    // Opens the engine with default settings again, after the inner scope has ended the loop that
    // used the silent one.
    AudioEngine::Open({});
}

TEST_F(AppLoopTest, StartFailsWhenTheFirstSceneCannotLoad) {
    AppLoop loop(AppConfig{{"missing"}, "", true}, std::make_unique<FixedFrameClock>(0.02f));
    EXPECT_THROW(loop.Start(), ContentError);
}

TEST_F(AppLoopTest, AQuitRequestEndsTheRunAfterTheQuitHooks) {
    AppLoop loop(Config(), std::make_unique<FixedFrameClock>(0.02f));
    loop.Start();
    Watcher& watcher = AddWatcher("w");
    // Raised during the third frame; Run has to return by itself, with the quit hook ahead of the
    // destruction.
    watcher.requestAt = 3;
    loop.Run();
    EXPECT_EQ(loop.quitRequests(), 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"w:Quitting", "w:Destroyed"}));
}

TEST_F(AppLoopTest, WhereRequestsDoNotEndTheLoopPlayGoesOn) {
    AppLoop loop(Config(false), std::make_unique<FixedFrameClock>(0.02f));
    loop.Start();
    Watcher& watcher = AddWatcher("w");
    watcher.requestAt = 1;
    // Steps instead of Run, which would not return here because a request is merely counted.
    for (int i = 0; i < 3; ++i) loop.Step();
    EXPECT_EQ(loop.quitRequests(), 1);
    EXPECT_FALSE(loop.quitAsked());
    EXPECT_EQ(watcher.frames, 3);
    EXPECT_TRUE(journal.empty());
}

TEST_F(AppLoopTest, SigtermEndsTheRunThroughTheQuitHooksAndTheHandlerIsPutBack) {
    struct sigaction before {};
    // Read before the loop exists, to compare with the handler found once the loop is destroyed.
    sigaction(SIGTERM, nullptr, &before);
    {
        AppLoop loop(Config(), std::make_unique<FixedFrameClock>(0.02f));
        loop.Start();
        Watcher& watcher = AddWatcher("w");
        watcher.signalAt = 2;
        loop.Run();
        EXPECT_EQ(loop.signal(), SIGTERM);
        EXPECT_EQ(journal, (std::vector<std::string>{"w:Quitting", "w:Destroyed"}));
    }
    struct sigaction after {};
    sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

TEST_F(AppLoopTest, TheInputSourceFeedsEachFrameAfterTheClocksWait) {
    struct NotingClock : FrameClock {
        float NextFrame(int) override {
            journal.push_back("wait");
            return 0.02f;
        }
    };
    AppLoop loop(Config(), std::make_unique<NotingClock>());
    loop.Start();
    AddWatcher("w");
    // Drops whatever loading noted, so the journal holds a single step.
    journal.clear();
    // Input read after the wait includes what arrived during it; reading before would show it a
    // frame late. The press and release come together, and the press must still be seen.
    loop.SetInputSource([] {
        journal.push_back("input");
        Input::QueueKey(Key::Space, true);
        Input::QueueKey(Key::Space, false);
    });
    loop.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"wait", "input", "w:Space"})) << "seen in the frame it came before";
}

TEST_F(AppLoopTest, TheHostEndsTheRunEvenWhereQuitRequestsDoNot) {
    AppLoop loop(Config(false), std::make_unique<FixedFrameClock>(0.02f));
    loop.Start();
    AddWatcher("w");
    loop.Step();
    EXPECT_FALSE(loop.quitAsked());
    // End marks the run as over without running the hooks; the Run below does that, and steps no
    // further frame.
    loop.End("the window was closed");
    EXPECT_TRUE(loop.quitAsked());
    uint64_t frames = loop.world().frameCount();
    loop.Run();
    EXPECT_EQ(loop.world().frameCount(), frames) << "no frame after the end";
    EXPECT_EQ(journal, (std::vector<std::string>{"w:Quitting", "w:Destroyed"}));
}

}  // namespace
