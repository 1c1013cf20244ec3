#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "foundation/clock_kit.h"
#include "foundation/sound/audio_player.h"
#include "foundation/sound/simple_music_stepper.h"
#include "foundation/sound/sound_kit.h"
#include "platform/storage/log_capture.h"

namespace {

// Two tracks at the default 120 beats a minute: "0" of 8 beats playing three passes, "1" of 4 beats played once.
// The clips run 5 s (10 beats), longer than a pass, so a pass ends by the counter and not by the audio.
constexpr const char* kMusic = R"(
components:
  SimpleMusicStepper: {autoStep: true}
children:
  "1":
    components:
      AudioSource: {playOnAwake: false}
      AudioPlayer: {beatDuration: 4}
  "0":
    components:
      AudioSource: {playOnAwake: false}
      AudioPlayer: {beatDuration: 8, loopCount: 2}
)";

class MusicClock : public SoundWorld {
protected:
    MusicClock() {
        GameObject& made = Make("music", kMusic);
        music = made.GetComponent<SimpleMusicStepper>();
        for (const Ref<AudioPlayer>& track : music->audioPlayers) track->audio()->clip = audio_test::Sine(220, 5);
        music->Add(probe);
        Frame();  // the clock starts
    }
    AudioPlayer& Track(int i) { return music->GetAudioPlayer(i); }
    float Stepped() {
        float sum = 0;
        for (float s : probe->steps) sum += s;
        return sum;
    }

    SimpleMusicStepper* music = nullptr;
    std::shared_ptr<StepProbe> probe = std::make_shared<StepProbe>();
};

TEST_F(MusicClock, CountsBeatsAndOrdersItsTracksByNumber) {
    EXPECT_EQ(music->SecondsToStepperTime(3), 6);
    EXPECT_EQ(music->StepperTimeToSeconds(6), 3);
    ASSERT_EQ(music->audioPlayers.size(), 2u);
    EXPECT_EQ(Track(0).gameObject().name, "0");
    EXPECT_EQ(music->GetDuration(), 8 * 3 + 4);
    EXPECT_THROW(music->GetAudioPlayer(2), std::out_of_range);
}

TEST_F(MusicClock, TheCounterWaitsForLaggingAudioAndJumpsToAudioAhead) {
    music->Play();
    Frames(30);
    ASSERT_TRUE(music->isAudioStepping());

    struct Case {
        float counterAhead;  // beats the counter is set ahead of the audio
        float firstStep;     // what the clock's steppables receive in the next frame
    };
    const Case cases[] = {{0.3f, 0}, {-0.3f, 0.3f}, {0.05f, 1.0f / 30}};
    for (const Case& c : cases) {
        AudioPlayer& track = Track(0);
        track.beat = track.audioBeat() + c.counterAhead;
        probe->steps.clear();
        Frame();
        ASSERT_EQ(probe->steps.size(), 1u);
        EXPECT_NEAR(probe->steps[0], c.firstStep, 1e-4) << "counter ahead by " << c.counterAhead;
        Frames(10);
        EXPECT_NEAR(track.drift(), 0, AudioPlayer::MAX_VARIANCE + 1e-4) << "caught up again";
    }
}

TEST_F(MusicClock, ATrackPlaysItsPassesAndTheNextTakesOverInTheSameFrame) {
    int loops = 0, completes = 0, starts = 0, ends = 0;
    Track(0).onLoop.Add(nullptr, [&] { ++loops; });
    Track(0).onComplete.Add(nullptr, [&] { ++completes; });
    music->onAudioStart.Add(nullptr, [&] { ++starts; });
    music->onAudioComplete.Add(nullptr, [&] { ++ends; });
    music->Play();
    // In the first frame the clock still runs on frame time before the track's first beats arrive.
    Frame();
    probe->steps.clear();
    while (!Track(0).isComplete()) Frame();
    EXPECT_EQ(loops, 2);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(music->currentIndex, 1);
    EXPECT_TRUE(Track(1).audio()->isPlaying()) << "the next track starts in the frame the last one ended";
    // Three passes of 8 beats, less the first frame's, and the first frame of the next track, which was queued on
    // the last pass and began on its last frame of the mix.
    EXPECT_NEAR(Stepped(), 24, 1e-3) << "three passes of 8 beats and the next track's first frame reached the clock";

    while (!Track(1).isComplete()) Frame();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(music->isAudioStepping());
    EXPECT_NEAR(Stepped(), 28 - 1.0f / 30, 1e-3);

    // Back on frame time, times the clock's own scale.
    music->timeScale = 0.5f;
    probe->steps.clear();
    Frame();
    EXPECT_NEAR(Stepped(), 1.0f / 60 * 2 * 0.5f, 1e-6);
}

TEST_F(MusicClock, AFrameThatCrossesTheEndOfAPassStepsTheRestIntoTheNext) {
    music->Play();
    Frame();
    AudioPlayer& track = Track(0);
    track.beat = 7.75f;
    track.audio()->SetTime(8.25f / 2);  // half a beat ahead: the counter jumps 0.5
    probe->steps.clear();
    Frame();
    ASSERT_EQ(probe->steps.size(), 2u);
    EXPECT_NEAR(probe->steps[0], 0.25f, 1e-4);
    EXPECT_NEAR(probe->steps[1], 0.25f, 1e-4);
    EXPECT_TRUE(track.loopToggle) << "the second source plays the next pass";
    EXPECT_EQ(track.loopCount, 1);
}

TEST_F(MusicClock, AnEndlessTrackLoopsUntilReleased) {
    AudioPlayer& track = Track(0);
    track.loopCount = -1;
    music->Play();
    for (int i = 0; i < 4 * 60 * 4; ++i) Frame();  // 4 passes
    EXPECT_FALSE(track.isComplete());
    EXPECT_EQ(music->currentIndex, 0);
    track.loopCount = 0;
    while (music->currentIndex == 0) Frame();
    EXPECT_TRUE(track.isComplete());
}

TEST_F(MusicClock, PitchFollowsTheTimeScaleAndTheSettingsPanel) {
    music->useTimescale = false;  // only the track's own formula
    music->Play();
    Frame();
    struct Case {
        bool panelOpen;
        float ratio, timeScale, pitch;
    };
    const Case cases[] = {{true, 1, 1, 0}, {false, 0.5f, 0.5f, 0.75f}, {false, 1, 0, 0}, {false, 1, 1, 1}};
    static bool panelOpen = false;
    AudioPlayer::musicHeld = [] { return panelOpen; };
    for (const Case& c : cases) {
        panelOpen = c.panelOpen;
        Track(0).pitchFromTimescaleRatio = c.ratio;
        TimeScale::SetBase(c.timeScale);
        Frame();
        EXPECT_FLOAT_EQ(Track(0).audio()->pitch, c.pitch) << "panel " << c.panelOpen << ", ratio " << c.ratio;
    }
    AudioPlayer::musicHeld = nullptr;

    // Paused: the counter and the clock stand still.
    TimeScale::SetBase(0);
    Frame();
    float before = Track(0).beat;
    probe->steps.clear();
    Frames(30);
    EXPECT_EQ(Track(0).beat, before);
    EXPECT_EQ(Stepped(), 0);
}

TEST_F(MusicClock, StopRewindsEveryTrackWithItsLoops) {
    music->Play();
    while (Track(0).loopCount == 2) Frame();
    music->Stop();
    EXPECT_EQ(music->currentIndex, 0);
    EXPECT_EQ(Track(0).loopCount, 2);
    EXPECT_FALSE(Track(0).hasStarted());
    EXPECT_FALSE(Track(0).audio()->isPlaying());
    music->Play();
    Frame();
    EXPECT_TRUE(Track(0).isPlaying());
    EXPECT_NEAR(Track(0).beat, 1.0f / 30, 1e-4) << "from beat 0";
}

TEST_F(MusicClock, ANewFadeCompletesTheOneBeforeIt) {
    music->Play();
    int firstDone = 0;
    music->VolumeTo(0, 10, [&] { ++firstDone; });
    Frames(6);
    float mid = Track(0).audio()->volume;
    EXPECT_LT(mid, 1);
    music->VolumeTo(1, 1);
    EXPECT_EQ(firstDone, 1);
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_FLOAT_EQ(Track(0).audio()->volume, 1);
    EXPECT_FLOAT_EQ(Track(1).audio()->volume, 1) << "every track follows";
}

/// The longest run of silent frames in interleaved stereo.
size_t LongestSilence(const std::vector<float>& stereo) {
    size_t longest = 0, run = 0;
    for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
        run = std::abs(stereo[i]) < 1e-4f && std::abs(stereo[i + 1]) < 1e-4f ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

TEST_F(SoundWorld, PassesAndTracksFollowOnWithoutAGapInTheMix) {
    // Clips exactly one pass long, as the baked loops are, so nothing rings on to cover a late start: the next pass
    // and the next track must start in the block of the mix that follows the last one's end.
    GameObject& made = Make("music", R"(
components: {SimpleMusicStepper: {}}
children:
  "0": {components: {AudioSource: {playOnAwake: false}, AudioPlayer: {beatDuration: 4, loopCount: 1}}}
  "1": {components: {AudioSource: {playOnAwake: false}, AudioPlayer: {beatDuration: 4}}}
)");
    auto& music = *made.GetComponent<SimpleMusicStepper>();
    for (const Ref<AudioPlayer>& track : music.audioPlayers) track->audio()->clip = audio_test::Sine(220, 2);
    Frame();
    keepMix = true;
    music.Play();
    Frames(60 * 5);  // two passes of the first track, then most of the second
    EXPECT_EQ(music.currentIndex, 1);
    EXPECT_TRUE(music.GetAudioPlayer(0).isComplete());
    // After the source's fade-in at the very start, not a millisecond of silence.
    EXPECT_LT(LongestSilence({mixed.begin() + 2 * 4800, mixed.end()}), 48u);
}

TEST_F(MusicClock, ATrackNamedOtherThanByANumberIsRefused) {
    LogCapture log;
    Make("bad", R"(
components: {SimpleMusicStepper: {}}
children:
  intro: {components: {AudioSource: {playOnAwake: false}, AudioPlayer: {beatDuration: 4}}}
)");
    EXPECT_TRUE(log.Has(LogKind::Error, {"intro", "integer"}));
}

}  // namespace
