/*
 * Plays tones through AudioSource components in a small world and checks both the state the source
 * reports and the sound that comes out. Each test takes a source from the fixture, changes its
 * fields or calls its controls, then runs world frames and renders the same span of time from an
 * offline engine. No real clock is involved, so positions can be checked to the sample: at 48000
 * Hz one default frame of 1/60 s is 800 samples. Levels are measured as RMS against that of the
 * plain sine, which is its amplitude over the root of 2.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include "audio_test_util.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_mixer.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "platform/storage/log_capture.h"
#include "platform/storage/resources.h"

namespace {

using namespace audio_test;

class AudioSourceTest : public ::testing::Test {
protected:
    // The body runs before the members are destroyed, so the fresh engine is opened while the
    // world and its sources still exist.
    ~AudioSourceTest() override { FreshEngine(); }

    AudioSource& Source(std::shared_ptr<AudioClip> clip, bool playOnAwake = false, Vec3 at = {0, 0, 0}) {
        GameObject& object = GameObject::Create("speaker");
        // Kept inactive until the fields are set, so that enabling it already finds the clip, the
        // position and playOnAwake in place.
        object.SetActive(false);
        object.transform().SetPosition(at);
        auto& source = object.AddComponent<AudioSource>();
        source.clip = std::move(clip);
        source.playOnAwake = playOnAwake;
        object.SetActive(true);
        return source;
    }
    /// Runs frames of the world and mixes their time; returns the left and right channels mixed.
    std::vector<float> Frames(int count, float seconds = 1 / 60.0f) {
        std::vector<float> mixed;
        for (int i = 0; i < count; ++i) {
            // The world goes first, so that fields written before the call reach the engine before
            // this frame's sound is mixed.
            world.Frame(seconds);
            std::span<const float> out = engine.RenderOffline(seconds);
            // The span only views samples it does not own, so they are copied out before the next
            // render.
            mixed.insert(mixed.end(), out.begin(), out.end());
        }
        return mixed;
    }

    AudioEngine& engine = FreshEngine();
    World world;
    std::shared_ptr<AudioClip> tone = Sine(500, 1, 48000, 0.5f);
};

TEST_F(AudioSourceTest, PlaysPausesAndStopsWithItsPosition) {
    AudioSource& source = Source(tone);
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // 30 frames of 800 samples are 24000, half of the one-second clip.
    Frames(30);
    EXPECT_FLOAT_EQ(source.time(), 0.5f);
    EXPECT_EQ(source.timeSamples(), 24000);

    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    Frames(30);
    EXPECT_EQ(source.timeSamples(), 24000);
    source.UnPause();
    Frames(15);
    EXPECT_EQ(source.timeSamples(), 36000);

    // Moved while playing, it answers with the new position at once.
    source.SetTime(0.25f);
    EXPECT_FLOAT_EQ(source.time(), 0.25f);
    Frames(15);
    EXPECT_EQ(source.timeSamples(), 24000);

    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);
    // Set while stopped, the position is where the next Play starts.
    source.SetTimeSamples(40000);
    EXPECT_EQ(source.timeSamples(), 40000);
    source.Play();
    Frames(6);
    // 40000 + 6 * 800 = 44800, which leaves 3200 samples, or four more frames, before the clip
    // ends.
    EXPECT_EQ(source.timeSamples(), 44800);
    Frames(30);  // past the end
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);
}

// Fields written during a frame reach the sound by its end: volume, mute (which plays on), pitch and loop.
TEST_F(AudioSourceTest, FieldChangesReachTheSound) {
    AudioSource& source = Source(tone);
    source.loop = true;
    source.Play();
    double full = Rms(Channel(Frames(30), 0));
    EXPECT_NEAR(full, 0.5 / std::sqrt(2), 0.01);
    source.volume = 0.5f;
    // This frame takes up the change and is left out of the measurement that follows.
    Frames(1);
    EXPECT_NEAR(Rms(Channel(Frames(30), 0)) / full, 0.5, 0.01);

    source.mute = true;
    int before = source.timeSamples();
    Frames(1);
    EXPECT_LT(Peak(Frames(30)), 1e-4f);
    // The muted source has run 1 + 30 frames, and the loop wraps its position at 48000. Here 61
    // frames came before, so the count goes from 800 to 800 + 24800 = 25600.
    EXPECT_EQ(source.timeSamples(), (before + 31 * 800) % 48000);

    source.mute = false;
    source.pitch = 2;
    Frames(1);
    EXPECT_NEAR(Frequency(Channel(Frames(60), 0)), 1000, 5);
    source.loop = false;
    // At pitch 2 the one-second clip lasts half a second, so 60 frames reach its end from wherever
    // it stands.
    Frames(60);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsOnEnableAndDisablingStops) {
    AudioSource& source = Source(tone, true);
    EXPECT_TRUE(source.isPlaying());
    Frames(6);
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(engine.voicesInUse(), 0);
    source.gameObject().SetActive(true);
    EXPECT_TRUE(source.isPlaying());
    // Six frames had moved the position to 4800, so 0 shows a new start and not a resumed one.
    EXPECT_EQ(source.timeSamples(), 0);
    Destroy(source.gameObject());
    Frames(1);
    EXPECT_EQ(engine.voicesInUse(), 0);
}

// One-shots sound over the clip, follow the source's pause and stop with it.
TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndStopWithIt) {
    AudioSource& source = Source(tone);
    source.loop = true;
    source.Play();
    source.PlayOneShot(Sine(2000, 0.5), 0.5f);
    source.PlayOneShot(Sine(3000, 0.5));
    EXPECT_EQ(engine.voicesInUse(), 3);
    std::vector<float> together = Channel(Frames(6), 0);
    // Tones of different frequency add by power: 0.125 for the clip at amplitude 0.5, a quarter of
    // that for the shot at half volume and 0.125 for the other, whose root is about 0.53. The
    // first 480 samples, 10 ms, are left out.
    EXPECT_NEAR(Rms(std::span(together).subspan(480)), std::sqrt(0.125 + 0.125 / 4 + 0.125), 0.01);
    source.Pause();
    Frames(30);
    source.UnPause();
    Frames(30);  // the shots had 0.4 s left after the pause
    // The half second after the pause outlasts the shots, so only the looping clip still holds a
    // voice.
    EXPECT_EQ(engine.voicesInUse(), 1);
    source.PlayOneShot(Sine(2000, 0.5));
    source.Stop();
    EXPECT_EQ(engine.voicesInUse(), 0);
}

// A placed source is heard from the listener: quieter beyond its minimum distance, and on the side it stands.
TEST_F(AudioSourceTest, PlacedSourcesAreHeardFromTheListener) {
    GameObject& head = GameObject::Create("head");
    head.AddComponent<AudioListener>();
    struct Case {
        Vec3 at;
        float turn;   // the listener's turn about y, degrees
        float blend;  // 0.5: half way between plain stereo and placed
        double left, right;
    };
    // The gain is one over the distance, 0.1 at 10 and 0.25 at 4, and stays 1 at 0.5. Turning the
    // listener by 180 degrees swaps the sides. At blend 0.5 the gain is half way between 1 and
    // 0.1, so 0.55; the right keeps all of it and the left, half way between full and silent, gets
    // 0.275.
    for (Case c : {Case{{10, 0, 0}, 0, 1, 0, 0.1}, Case{{-4, 0, 0}, 0, 1, 0.25, 0}, Case{{10, 0, 0}, 180, 1, 0.1, 0},
                   Case{{0, 0, 0.5f}, 0, 1, 1, 1}, Case{{0, 0, 2000}, 0, 1, 0.002, 0.002},
                   Case{{10, 0, 0}, 0, 0.5f, 0.275, 0.55}}) {
        head.transform().SetEulerAngles({0, c.turn, 0});
        AudioSource& source = Source(tone, false, c.at);
        source.spatialBlend = c.blend;
        source.loop = true;
        source.Play();
        std::vector<float> mixed = Frames(30);
        double full = 0.5 / std::sqrt(2);
        EXPECT_NEAR(Rms(Channel(mixed, 0)) / full, c.left, 0.01) << c.at.x << " " << c.at.z << " turned " << c.turn;
        EXPECT_NEAR(Rms(Channel(mixed, 1)) / full, c.right, 0.01) << c.at.x << " " << c.at.z << " turned " << c.turn;
        // The source loops, so it has to be gone before the next case is measured.
        Destroy(source.gameObject());
        Frames(1);
    }
}

TEST_F(AudioSourceTest, PlaysIntoItsMixerGroupByName) {
    Resources::ClearRoots();
    Resources::AddRoot(QM_TEST_DATA);
    AudioMixer::Asset("audio/mixer")->Activate();
    AudioSource& music = Source(tone);
    music.mixerGroup = "music";
    music.loop = true;
    music.Play();
    EXPECT_NEAR(Db(Rms(Channel(Frames(30), 0)) / (0.5 / std::sqrt(2))), -6, 0.05);
    // Silenced so that the level measured below is that of the second source alone.
    music.Stop();

    LogCapture log;
    AudioSource& lost = Source(tone);
    lost.mixerGroup = "voices";
    lost.Play();
    lost.Play();
    // Two plays with the same unknown group log one error.
    EXPECT_EQ(log.Count(LogKind::Error), 1);
    EXPECT_TRUE(log.Has(LogKind::Error, {"speaker", "voices"}));
    // With an unknown group the source still sounds, at its plain level. The second Play replaces
    // the first: two equal tones in step would read 6 dB higher.
    EXPECT_NEAR(Db(Rms(Channel(Frames(30), 0)) / (0.5 / std::sqrt(2))), 0, 0.05);
    // The fixture does not reset the assets and roots, so the test that set them clears them
    // itself.
    AudioMixer::ForgetAssets();
    Resources::ClearRoots();
}

// The member table reaches the controls: the listener pause holds all but the sources that ignore it.
TEST_F(AudioSourceTest, ListenerPauseThroughTheMemberTable) {
    GameObject& head = GameObject::Create("head");
    auto& listener = head.AddComponent<AudioListener>();
    AudioSource& held = Source(tone);
    AudioSource& free = Source(tone);
    free.ignoreListenerPause = true;
    const TypeInfo& sourceType = TypeOf<AudioSource>();
    ReadContext ctx;
    for (AudioSource* s : {&held, &free}) sourceType.FindAction("Play")->invoke(s, YAML::Node(), ctx);
    Frames(6);
    // The pause is set through one listener object but read back from the class, as it is shared
    // by all sources.
    TypeOf<AudioListener>().FindMember("pause")->setNumber(&listener, "", 1);
    EXPECT_TRUE(AudioListener::pause());
    Frames(6);
    double time = 0;
    ASSERT_TRUE(sourceType.FindMember("time")->getNumber(&held, "", time));
    EXPECT_NEAR(time, 0.1, 1e-6);
    // The free source ran all 12 frames, 9600 samples, while the held one stopped after 6, at 0.1
    // s.
    EXPECT_EQ(sourceType.FindMember("timeSamples")->print(&free), "9600");
    // A source held by the listener still counts as playing, unlike one stopped by its own Pause.
    EXPECT_EQ(sourceType.FindMember("isPlaying")->print(&held), "true");
    AudioListener::SetPause(false);
    Frames(6);
    // The held source goes on from 4800 samples, and six more frames bring it to 9600.
    EXPECT_EQ(held.timeSamples(), 9600);
}

}  // namespace
