#include "platform/audio/audio_engine.h"

#include <gtest/gtest.h>

#include "audio_test_util.h"
#include "platform/audio/sound_file.h"
#include "platform/storage/log_capture.h"

namespace {

using namespace audio_test;
using State = AudioEngine::VoiceState;

class AudioEngineTest : public ::testing::Test {
protected:
    AudioEngine& engine = FreshEngine();
};

// Pitch is speed: the tone's frequency scales with it, and a clip at another rate plays at its own speed.
TEST_F(AudioEngineTest, PitchAndClipRateSetTheFrequencyHeard) {
    struct Case {
        float tone;
        int clipRate;
        float pitch;
        double heard;
    };
    for (Case c : {Case{1000, 48000, 1, 1000}, Case{1000, 48000, 0.5f, 500}, Case{1000, 48000, 2, 2000},
                   Case{440, 24000, 1, 440}, Case{440, 44100, 1.5f, 660}}) {
        FreshEngine();
        VoiceParams p;
        p.pitch = c.pitch;
        p.loop = true;
        PlayClip(Sine(c.tone, 1, c.clipRate), p);
        std::vector<float> left = Channel(Render(1), 0);
        EXPECT_NEAR(Frequency(left), c.heard, c.heard * 0.005) << c.tone << " Hz at " << c.clipRate << " x" << c.pitch;
        EXPECT_NEAR(Rms(left), 0.5 / std::sqrt(2), 0.01);
    }
}

// Playing faster than the mix's rate folds nothing back below its Nyquist frequency: the tone moves up with the
// pitch and nothing else is heard, and a tone that the pitch carries above 24 kHz is gone rather than mirrored down.
TEST_F(AudioEngineTest, FastPlaybackFoldsNothingBack) {
    struct Case {
        float tone;
        int clipRate;
        float pitch;
        double heard;  ///< Hz, or 0 when the tone should vanish
    };
    for (Case c :
         {Case{5000, 48000, 2, 10000}, Case{7000, 48000, 1.7f, 11900}, Case{3000, 96000, 1.5f, 4500},
          Case{3000, 96000, 3, 9000}, Case{15000, 48000, 2, 0}, Case{9000, 48000, 3, 0}, Case{14000, 44100, 1.9f, 0}}) {
        FreshEngine();
        VoiceParams p;
        p.pitch = c.pitch;
        p.loop = true;
        PlayClip(Sine(c.tone, 1, c.clipRate), p);
        Render(0.1);
        std::vector<float> left = Channel(Render(0.4), 0);
        std::vector<double> power = PowerSpectrum(left, 16384);
        std::string what =
            std::to_string(c.tone) + " Hz at " + std::to_string(c.clipRate) + " x" + std::to_string(c.pitch);
        if (c.heard > 0) {
            EXPECT_NEAR(PeakFrequency(power), c.heard, 10) << what;
            // Everything away from the tone's main lobe: the aliases a plain interpolation would leave.
            EXPECT_LT(1 - BandShare(power, c.heard - 30, c.heard + 30), 1e-6) << what;
        } else {
            EXPECT_LT(Rms(left), 0.5 * 1e-3) << what;
        }
    }
}

// The position counts exactly the frames played, at any pitch, through chunks of any size, and wraps on a loop.
TEST_F(AudioEngineTest, PositionCountsTheFramesPlayed) {
    auto clip = Sine(100, 1);
    VoiceParams looped;
    looped.loop = true;
    AudioEngine::VoiceId plain = PlayClip(clip);
    VoiceParams fast = looped;
    fast.pitch = 1.5f;
    AudioEngine::VoiceId quick = PlayClip(clip, fast);
    // Asked for and reported at once, before the mix has taken the command.
    EXPECT_EQ(engine.Status(plain).state, State::Playing);
    EXPECT_EQ(engine.Status(plain).position, 0);

    int64_t frames = 0;
    for (int chunk : {1, 17, 256, 257, 4095, 4097, 10000}) {
        engine.RenderOffline(chunk / 48000.0);
        frames += chunk;
        EXPECT_DOUBLE_EQ(engine.Status(plain).position, static_cast<double>(frames));
        EXPECT_NEAR(engine.Status(quick).position, std::fmod(1.5 * frames, 48000.0), 1e-6);
    }
    EXPECT_EQ(engine.clockFrames(), frames);

    Render(1);  // past the end of the clip that does not loop
    EXPECT_EQ(engine.Status(plain).state, State::Idle);
    EXPECT_EQ(engine.Status(plain).position, 0);
    EXPECT_EQ(engine.Status(quick).state, State::Playing);
    EXPECT_EQ(engine.voicesInUse(), 1);
}

// A voice that does not loop has ended as soon as a render has played its last frame, even when that frame ends the
// render: the music's tracks start their next pass on that news, and a voice that claimed to play on for one more
// render would leave that render silent.
TEST_F(AudioEngineTest, AVoiceEndsInTheRenderThatPlaysItsLastFrame) {
    auto decoded = Sine(100, 0.5);
    auto streamed =
        AudioClip::Load(std::filesystem::path(QM_TEST_DATA) / "audio/sweep.ogg", AudioClip::LoadType::Streamed);
    for (const auto& clip : {decoded, streamed}) {
        FreshEngine();
        AudioEngine::VoiceId voice = PlayClip(clip);
        const int64_t length = clip->samples();
        for (int64_t played = 0; played < length; played += 800) {
            EXPECT_EQ(AudioEngine::Current().Status(voice).state, State::Playing) << clip->name() << " at " << played;
            AudioEngine::Current().RenderOffline(static_cast<double>(std::min<int64_t>(800, length - played)) / 48000);
        }
        EXPECT_EQ(AudioEngine::Current().Status(voice).state, State::Idle) << clip->name();
    }
}

// One pass of music follows another: the queued voice starts on the very frame where its leader ends (or reaches
// the frame asked for), and the crossfade leaves no step, whether the leader ends there or rings on.
TEST_F(AudioEngineTest, AQueuedVoiceFollowsItsLeaderOnTheFrameWithoutAStep) {
    auto level = [](const char* name, float value, int frames) {
        return AudioClip::Create(name, 1, 48000, std::vector<float>(static_cast<size_t>(frames), value));
    };
    struct Case {
        double afterFrame;
        float during;  // the level while both sound
    };
    for (Case c : {Case{-1, 0.25f}, Case{400, 0.5f}}) {
        FreshEngine();
        AudioEngine::VoiceId leader = PlayClip(level("leader", 0.25f, 1000));
        AudioEngine::VoiceStart next;
        next.clip = level("next", 0.25f, 1500);
        next.after = leader;
        next.afterFrame = c.afterFrame;
        AudioEngine::VoiceId follower = AudioEngine::Current().Play(next);
        EXPECT_EQ(AudioEngine::Current().Status(follower).state, State::Queued);
        std::vector<float> left = Channel(Render(3000.0 / 48000), 0);
        // The mix reaches the output after the limiter's look-ahead.
        const auto first =
            static_cast<int>(std::find_if(left.begin(), left.end(), [](float x) { return x > 0; }) - left.begin());
        const int starts = first + (c.afterFrame < 0 ? 1000 : 400);
        float step = 0;
        for (int i = first + 1; i < starts + 500; ++i) step = std::max(step, std::fabs(left[i] - left[i - 1]));
        EXPECT_LT(step, 0.002f) << "after " << c.afterFrame;
        EXPECT_NEAR(left[static_cast<size_t>(starts - 10)], 0.25f, 1e-4);
        EXPECT_NEAR(left[static_cast<size_t>(starts + 300)], c.during, 1e-4) << "after " << c.afterFrame;
        EXPECT_NEAR(left[static_cast<size_t>(starts + 1490)], 0.25f, 1e-4) << "the follower plays all its frames";
        EXPECT_FLOAT_EQ(left[static_cast<size_t>(starts + 1510)], 0) << "and then ends";
    }
}

// A leader that stops lets what waits on it start at once.
TEST_F(AudioEngineTest, StoppingALeaderStartsTheVoiceQueuedOnIt) {
    AudioEngine::VoiceId leader = PlayClip(Sine(200, 1));
    AudioEngine::VoiceStart next;
    next.clip = Sine(300, 1);
    next.after = leader;
    AudioEngine::VoiceId follower = AudioEngine::Current().Play(next);
    Render(0.1);
    EXPECT_EQ(AudioEngine::Current().Status(follower).state, State::Queued);
    AudioEngine::Current().Stop(leader);
    std::vector<float> left = Channel(Render(0.2), 0);
    EXPECT_EQ(AudioEngine::Current().Status(follower).state, State::Playing);
    EXPECT_NEAR(Frequency(std::span(left).subspan(4800)), 300, 10);
}

// Pitch 0 holds the position and sounds nothing; pausing does the same; both pick up where they were.
TEST_F(AudioEngineTest, PitchZeroAndPauseHoldThePosition) {
    VoiceParams p;
    p.loop = true;
    AudioEngine::VoiceId voice = PlayClip(Sine(1000), p);
    Render(0.1);
    EXPECT_EQ(engine.Status(voice).position, 4800);

    p.pitch = 0;
    engine.SetParams(voice, p);
    std::vector<float> held = Render(0.2);
    EXPECT_EQ(engine.Status(voice).position, 4800);
    EXPECT_EQ(engine.Status(voice).state, State::Playing);
    // Only the fading end of the last sample and the limiter's delay are heard: below -80 dB after 20 ms.
    EXPECT_LT(Peak(std::span(held).subspan(2 * 960)), 1e-4f);

    p.pitch = 1;
    engine.SetParams(voice, p);
    engine.SetPaused(voice, true);
    EXPECT_EQ(engine.Status(voice).state, State::Paused);
    std::vector<float> paused = Render(0.2);
    EXPECT_EQ(engine.Status(voice).position, 4800);
    EXPECT_LT(Peak(std::span(paused).subspan(2 * 960)), 1e-4f);

    engine.SetPaused(voice, false);
    Render(0.1);
    EXPECT_EQ(engine.Status(voice).state, State::Playing);
    EXPECT_EQ(engine.Status(voice).position, 9600);
}

// Setting the position answers with the new one at once and plays on from there.
TEST_F(AudioEngineTest, SeekMovesThePosition) {
    AudioEngine::VoiceId voice = PlayClip(Sine(100, 2));
    Render(0.5);
    engine.Seek(voice, 72000);
    EXPECT_EQ(engine.Status(voice).position, 72000);
    Render(0.25);
    EXPECT_EQ(engine.Status(voice).position, 84000);
}

// The listener pause holds every voice but those that ignore it.
TEST_F(AudioEngineTest, ListenerPauseHoldsAllButThoseThatIgnoreIt) {
    VoiceParams ignoring;
    ignoring.ignoreListenerPause = true;
    AudioEngine::VoiceId held = PlayClip(Sine(300));
    AudioEngine::VoiceId free = PlayClip(Sine(300), ignoring);
    Render(0.1);
    engine.SetListenerPause(true);
    Render(0.1);
    EXPECT_EQ(engine.Status(held).position, 4800);
    EXPECT_EQ(engine.Status(free).position, 9600);
    engine.SetListenerPause(false);
    Render(0.1);
    EXPECT_EQ(engine.Status(held).position, 9600);
}

// Loud voices together never go past full scale, and a quiet mix passes the limiter untouched.
TEST_F(AudioEngineTest, LimiterKeepsThirtyTwoLoudVoicesBelowFullScale) {
    for (int i = 0; i < 32; ++i) PlayClip(Sine(110.0f * (1 + i * 0.37f), 1, 48000, 1.0f));
    std::vector<float> loud = Render(1);
    EXPECT_LE(Peak(loud), 1.0f);
    EXPECT_GT(Peak(loud), 0.9f);
    EXPECT_GT(Rms(loud), 0.1);

    FreshEngine();
    PlayClip(Sine(440, 1, 48000, 0.5f));
    std::vector<float> quiet = Channel(Render(1), 0);
    EXPECT_NEAR(Peak(quiet), 0.5f, 0.001f);
}

// When every voice is busy, a more important sound takes the place of the least important one, not the reverse.
TEST_F(AudioEngineTest, ImportantSoundsTakeTheVoicesOfLessImportantOnes) {
    auto clip = Sine(200);
    AudioEngine::VoiceStart start;
    start.clip = clip;
    start.priority = 200;
    AudioEngine::VoiceId first = engine.Play(start);
    start.priority = 128;
    for (int i = 1; i < MixCore::kMaxVoices; ++i) ASSERT_TRUE(engine.Play(start));
    start.priority = 250;
    EXPECT_FALSE(engine.Play(start));
    start.priority = 0;
    EXPECT_TRUE(engine.Play(start));
    EXPECT_EQ(engine.Status(first).state, State::Idle);
    EXPECT_EQ(engine.voicesInUse(), MixCore::kMaxVoices);
}

// Recording writes what was mixed into a wav file.
TEST_F(AudioEngineTest, RecordingWritesTheMix) {
    std::filesystem::path path = std::filesystem::temp_directory_path() / "quillmoor-recording-test.wav";
    engine.StartRecording(path);
    PlayClip(Sine(1000, 1));
    std::vector<float> mixed = Render(0.5);
    engine.StopRecording();
    Render(0.5);  // not recorded

    SoundFileReader file(path);
    EXPECT_EQ(file.channels(), 2);
    EXPECT_EQ(file.frequency(), 48000);
    ASSERT_EQ(file.frames(), 24000);
    std::vector<float> read(48000);
    file.Read(read.data(), 24000);
    for (size_t i = 0; i < read.size(); i += 97) EXPECT_NEAR(read[i], mixed[i], 1.0f / 16384) << i;
    std::filesystem::remove(path);
}

// Without a device: one warning, and a clock that moves the positions by the frame time it is given, and by nothing
// else (reading a position moves nothing; an overlong frame moves it no further than the silent mode's limit).
TEST(AudioEngineModes, WithoutADeviceTheClockStillRunsByFrameTime) {
    setenv("SDL_AUDIODRIVER", "no such driver", 1);
    AudioEngine::Options options;
    options.mode = AudioEngine::Mode::Device;
    LogCapture log;
    AudioEngine& engine = AudioEngine::Open(options);
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(log.Count(LogKind::Warning), 1);
    EXPECT_TRUE(log.Has(LogKind::Warning, {"No sound device"}));
    ASSERT_EQ(engine.mode(), AudioEngine::Mode::Silent);

    AudioEngine::VoiceId voice = PlayClip(Sine(100, 8));
    engine.Update(0.25);
    EXPECT_EQ(engine.Status(voice).position, 12000);
    EXPECT_EQ(engine.Status(voice).position, 12000);
    for (int i = 0; i < 30; ++i) engine.Update(1.0 / 60);
    EXPECT_EQ(engine.Status(voice).position, 36000);
    engine.Update(60);
    EXPECT_EQ(engine.Status(voice).position, 36000 + AudioEngine::kSilentMostFrame * 48000);
    EXPECT_THROW(engine.RenderOffline(1), std::logic_error);
    FreshEngine();
}

}  // namespace
