/*
 * Drives an App component through a World frame by frame and watches what it reports through its
 * static switches, events and service hooks. Settings point the connection probe at a loopback
 * socket owned by the fixture, so closing that socket is how a test takes the network away. Focus,
 * pause and time scale are set by hand between frames, and adverts are answered by calling a
 * captured handler. Because the switches, events, hooks, settings and time scale are static, state
 * put there by one test reaches the next unless it is put back.
 */
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/clock/time_scale.h"
#include "foundation/core/app.h"
#include "platform/audio/audio_listener.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"
#include "platform/storage/settings.h"

namespace {

/// A TCP listener on loopback that accepts nothing: the kernel completes connections to it all the same.
class LoopbackListener {
public:
    // The zeroed address leaves the port at 0, which asks the kernel for a free one; getsockname
    // then tells which it chose. Parallel runs therefore do not collide on a port.
    LoopbackListener() {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::listen(socket_, 8);
        // An in-out argument: it must hold the size of the buffer before getsockname is called.
        socklen_t length = sizeof(address);
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~LoopbackListener() { Close(); }
    // Can be called twice: the first call leaves -1 behind, so the destructor does not close a
    // descriptor number that may since have been reused.
    void Close() {
        if (socket_ >= 0) ::close(socket_);
        socket_ = -1;
    }
    int port = 0;

private:
    int socket_ = -1;
};

class Application : public ::testing::Test {
protected:
    void SetUp() override {
        // The switches outlive every application object; start each test from a fresh process's state.
        App::focusedToggler().SetToggled(false, true);
        // Both resets come before the handlers are added below, so they cannot show up in the
        // recorded changes.
        App::netConnectionToggler().SetToggled(false, true);
        Settings::Clear();
        Settings::Set("net check.host", "127.0.0.1");
        // The port is known by now because listener is a member, constructed before SetUp runs.
        // App must be made after these settings exist, which is why tests call MakeApp themselves.
        Settings::Set("net check.port", std::to_string(listener.port));
        focusHandler = App::onAppFocusChange.Add(nullptr, [this](bool focused) { focusChanges.push_back(focused); });
        netHandler = App::onNetConnectionChange.Add(nullptr, [this](bool up) { netChanges.push_back(up); });
    }
    // The handlers capture this and the events are static, so leaving them attached would let a
    // later test call into a destroyed fixture.
    void TearDown() override {
        App::onAppFocusChange.Remove(focusHandler);
        App::onNetConnectionChange.Remove(netHandler);
        Settings::Clear();
        TimeScale::SetBase(1);
    }
    App& MakeApp() { return GameObject::Create("application").AddComponent<App>(); }
    /// Frames of 0.05 s, the longest that a frame counts as.
    void Frames(int count, float seconds = 0.05f) {
        for (int i = 0; i < count; ++i) world.Frame(seconds);
    }

    LoopbackListener listener;
    // Members are destroyed in reverse order, so the two vectors go before the world. The handlers
    // that write to them are already gone by then, because TearDown runs first.
    World world;
    std::vector<bool> focusChanges, netChanges;
    uint64_t focusHandler = 0, netHandler = 0;
};

// The arithmetic: the first frame probes and sets the cooldown to 5, and the second takes off
// 0.05, leaving 4.95. The paused frames take off nothing. The next 97 frames take off 4.85,
// leaving about 0.10, and the last 4 cross zero with two frames to spare for rounding and for the
// refusal to arrive.
TEST_F(Application, ProbesOnTheFirstFrameAndEveryFiveSecondsOfGameTimeButNotWhilePaused) {
    App& app = MakeApp();
    EXPECT_EQ(world.targetFrameRate, 60);
    Frames(2);
    EXPECT_TRUE(App::hasNetConnection()) << "the first frame's probe reached the listener";
    EXPECT_EQ(netChanges, std::vector<bool>{true});
    EXPECT_NEAR(app.netConnectionCooldown, 5 - 0.05f, 1e-4f);

    // Closed before the pause, so any probe made during the paused frames would be refused and
    // would turn the switch off.
    listener.Close();
    TimeScale::SetBase(0);
    Frames(200);  // ten seconds, all paused
    EXPECT_TRUE(App::hasNetConnection()) << "no probe while the time scale is 0";
    TimeScale::SetBase(1);
    Frames(97);
    EXPECT_TRUE(App::hasNetConnection()) << "4.95 s of game time since the first probe";
    Frames(4);
    EXPECT_FALSE(App::hasNetConnection()) << "the second probe was refused";
    EXPECT_EQ(netChanges, (std::vector<bool>{true, false}));
}

// Four calls follow the creation but only two more events are expected: pausing without focus
// changes nothing, and regaining focus and unpausing raise a single true between them.
TEST_F(Application, FocusAndPauseRaiseTheFocusEventOnlyOnAChange) {
    MakeApp();
    EXPECT_EQ(focusChanges, std::vector<bool>{true}) << "made with focus";
    world.SetFocus(false);
    world.SetPaused(true);
    world.SetFocus(true);
    world.SetPaused(false);
    EXPECT_EQ(focusChanges, (std::vector<bool>{true, false, true}));
}

TEST_F(Application, AnAdvertResultWaitsForFocusButIsLoggedAtOnce) {
    MakeApp();
    std::function<void(IncentivizedAdResult)> pending;
    std::vector<std::string> logged;
    // Keeps the handler that App passes on, so the test decides when the advert ends and whether
    // the application has focus at that moment.
    AppServices::showIncentivizedAd = [&](std::function<void(IncentivizedAdResult)> handler) { pending = handler; };
    AppServices::logAdWatch = [&](const std::string& source, const std::string& result) {
        logged.push_back(source + " " + result);
    };
    std::optional<IncentivizedAdResult> delivered;
    App::ShowAd(AdPromptType::UnlockFoundChests, [&](IncentivizedAdResult r) { delivered = r; });
    ASSERT_TRUE(pending);

    world.SetFocus(false);
    pending(IncentivizedAdResult::Skipped);
    EXPECT_FALSE(delivered) << "held back while the application has no focus";
    EXPECT_EQ(logged, std::vector<std::string>{"UnlockFoundChests Skipped"});
    world.SetFocus(true);
    EXPECT_EQ(delivered, IncentivizedAdResult::Skipped);
    // Emptied so that a second delivery of the same result would be visible.
    delivered.reset();
    world.SetFocus(false);
    EXPECT_FALSE(delivered) << "delivered once";

    world.SetFocus(true);
    App::ShowAd(AdPromptType::Shop, [&](IncentivizedAdResult r) { delivered = r; });
    pending(IncentivizedAdResult::Complete);
    EXPECT_EQ(delivered, IncentivizedAdResult::Complete) << "at once with focus";
    EXPECT_EQ(logged.back(), "Shop Complete");

    // Removing the hooks sets up the case without an advert manager. It also matters for later
    // tests, because both lambdas hold references to locals of this one.
    AppServices::showIncentivizedAd = {};
    AppServices::logAdWatch = {};
    delivered.reset();
    App::ShowAd(AdPromptType::Shop, [&](IncentivizedAdResult r) { delivered = r; });
    EXPECT_FALSE(delivered) << "no advert manager, no result";
    EXPECT_FALSE(App::IsAdReady());
}

TEST_F(Application, AnAdvertWithSoundPausesTheGameAudio) {
    MakeApp();
    // MakeApp is expected to have the audio hooks in place, with no frame needed. The assertion
    // ends the test before an empty hook could be called.
    ASSERT_TRUE(AppServices::onAdAudioStarted);
    AppServices::onAdAudioStarted();
    EXPECT_TRUE(AudioListener::pause());
    AppServices::onAdAudioEnded();
    EXPECT_FALSE(AudioListener::pause());
}

TEST_F(Application, LoadSceneAnnouncesFirstThenUnpausesAndLoads) {
    world.SetBuildList({"first", "second"});
    world.SetSceneSource([](const std::string&, Scene&) {});
    // Without this the App would go with its scene, and the test needs it alive after the load to
    // see the loading flag drop.
    world.DontDestroyOnLoad(MakeApp().gameObject());
    Frames(1);
    std::optional<float> baseAtAnnouncement;
    uint64_t handler = App::beforeLoadScene.Add(nullptr, [&] { baseAtAnnouncement = TimeScale::base(); });
    // The scale is 0 going in, so the handler can tell the two orders apart: it reads 0 if the
    // announcement comes first and would read 1 if the reset did.
    TimeScale::SetBase(0);
    EXPECT_TRUE(App::IsPaused());
    App::LoadScene(BaseScene::Scene::CharacterSelect);
    App::beforeLoadScene.Remove(handler);
    EXPECT_EQ(baseAtAnnouncement, 0.0f) << "announced before the time scale is reset";
    EXPECT_EQ(TimeScale::base(), 1);
    EXPECT_TRUE(App::loadingScene());
    EXPECT_TRUE(App::quitingOrLoadingScene());
    // The loading flag is still up after LoadScene returns; it takes a frame to finish the load.
    // CharacterSelect leads to the entry at index 1 of the build list.
    Frames(1);
    EXPECT_EQ(world.activeScene().name(), "second");
    EXPECT_FALSE(App::loadingScene()) << "the scene-loaded notification cleared it";
}

TEST(ApplicationScreen, WideScreensAreWiderThanOnePointEight) {
    struct Case {
        int width, height;
        bool wide;
    };
    // The ratios are about 1.78, 2.17, exactly 1.8 and 1.33. The third pins the comparison as
    // strict: 1.8 itself is not wide.
    for (Case c : {Case{1920, 1080, false}, Case{2340, 1080, true}, Case{1800, 1000, false}, Case{1024, 768, false}}) {
        Camera::SetScreenSize(c.width, c.height);
        EXPECT_EQ(App::isWideScreen(), c.wide) << c.width << "x" << c.height;
    }
    // The screen size is static, so it is set again for whatever test runs next.
    Camera::SetScreenSize(1280, 720);
}

}  // namespace
