// The engine on a device: SDL's dummy driver, which calls the mix from its own thread in real time, as hardware does.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "audio_test_util.h"

namespace {

using namespace audio_test;
using Clock = std::chrono::steady_clock;

class AudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        AudioEngine::Options options;
        options.mode = AudioEngine::Mode::Device;
        engine = &AudioEngine::Open(options);
        unsetenv("SDL_AUDIODRIVER");
        if (engine->mode() != AudioEngine::Mode::Device) GTEST_SKIP() << "SDL has no dummy audio driver here";
    }
    void TearDown() override { FreshEngine(); }

    /// Waits until the test holds or a second has passed; returns the seconds waited.
    template <class Test>
    double WaitFor(Test test) {
        auto start = Clock::now();
        while (!test() && Clock::now() - start < std::chrono::seconds(1))
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

    AudioEngine* engine = nullptr;
};

// A sound asked for is being mixed within a few milliseconds, well inside the 50 ms from a key to its sound, and
// then moves in real time.
TEST_F(AudioDeviceTest, SoundsStartAtOnceAndMoveInRealTime) {
    EXPECT_LE(engine->bufferFrames(), 512);
    AudioEngine::VoiceId voice = PlayClip(Sine(440, 2), {.loop = true});
    double waited = WaitFor([&] { return engine->Status(voice).position > 0; });
    EXPECT_LT(waited, 0.05);
    double from = engine->Status(voice).position;
    auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    double moved = (engine->Status(voice).position - from) / 48000;
    EXPECT_NEAR(moved, seconds, 0.05);
}

// Commands from the main thread while the device mixes: starts, moves, pauses and stops of decoded and streamed
// clips, with the streams filled by their own thread. Run under ThreadSanitizer this shows the threads apart.
TEST_F(AudioDeviceTest, ManyCommandsWhileTheDeviceMixes) {
    auto streamed =
        AudioClip::Load(std::filesystem::path(QM_TEST_DATA) / "audio/sweep.ogg", AudioClip::LoadType::Streamed);
    auto decoded = Sine(300, 0.05);
    AudioEngine::VoiceId music = PlayClip(streamed, {.loop = true});
    auto start = Clock::now();
    int round = 0;
    while (Clock::now() - start < std::chrono::milliseconds(300)) {
        AudioEngine::VoiceId shot = PlayClip(decoded, {.pitch = 1 + 0.1f * (round % 5)});
        if (round % 3 == 0) engine->Stop(shot);
        if (round % 7 == 0) engine->Seek(music, 1000.0 * round);
        engine->SetPaused(music, round % 11 == 0);
        engine->SetListenerPause(round % 13 == 0);
        engine->Update();
        ++round;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    engine->SetPaused(music, false);
    engine->SetListenerPause(false);
    engine->Seek(music, 0);
    EXPECT_LT(WaitFor([&] { return engine->Status(music).position > 4800; }), 0.5);
    EXPECT_EQ(engine->Status(music).state, AudioEngine::VoiceState::Playing);
    EXPECT_LT(WaitFor([&] { return engine->voicesInUse() == 1; }), 0.5);
}

}  // namespace
