#include "platform/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include "audio_test_util.h"
#include "platform/scene/content_error.h"
#include "platform/storage/log_capture.h"
#include "platform/storage/resources.h"

namespace {

using namespace audio_test;

class AudioMixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::ClearRoots();
        Resources::AddRoot(QM_TEST_DATA);
        AudioMixer::ForgetAssets();
        mixer = AudioMixer::Asset("audio/mixer");
        ASSERT_TRUE(mixer);
        mixer->Activate();
    }
    void TearDown() override {
        FreshEngine();
        AudioMixer::ForgetAssets();
        Resources::ClearRoots();
    }

    /// The level in dB of a tone played into a group, over half a second after it settled.
    double Level(const std::string& group, float hz) {
        VoiceParams p;
        p.group = static_cast<int16_t>(engine.FindGroup(group));
        p.loop = true;
        AudioEngine::VoiceId voice = PlayClip(Sine(hz, 1, 48000, 0.25f), p);
        Render(0.1);
        double level = Db(Rms(Channel(Render(0.5), 0)) / (0.25 / std::sqrt(2)));
        engine.Stop(voice);
        Render(0.1);
        return level;
    }

    AudioEngine& engine = FreshEngine();
    std::shared_ptr<AudioMixer> mixer;
};

TEST_F(AudioMixerTest, GroupsAddTheirVolumesDownTheTree) {
    EXPECT_EQ(engine.mixer(), mixer);
    EXPECT_EQ(engine.FindGroup("music"), 1);
    EXPECT_NEAR(Level("music", 440), -6, 0.05);
    mixer->SetFloat("master volume", -10);
    EXPECT_NEAR(Level("music", 440), -16, 0.05);
    mixer->SetFloat("master volume", -80);
    EXPECT_LT(Level("music", 440), -120);
}

// The filters cut what lies beyond their cutoff and leave the rest.
TEST_F(AudioMixerTest, LowAndHighPassCutBeyondTheirCutoff) {
    struct Case {
        const char* parameter;
        float cutoff, tone;
        double low, high;  // the level heard, dB relative to the group without the filter
    };
    for (Case c : {Case{"lowpass cutoff", 500, 8000, -80, -30}, Case{"lowpass cutoff", 500, 100, -0.5, 0.5},
                   Case{"lowpass cutoff", 1000, 1000, -3.5, -2.5}, Case{"shop highpass cutoff", 2000, 100, -80, -30},
                   Case{"shop highpass cutoff", 2000, 10000, -0.5, 0.5}}) {
        mixer->SetFloat("lowpass cutoff", 22000);
        mixer->SetFloat("shop highpass cutoff", 10);
        double open = Level("music", c.tone);
        mixer->SetFloat(c.parameter, c.cutoff);
        EXPECT_EQ(mixer->GetFloat(c.parameter), c.cutoff);
        double filtered = Level("music", c.tone) - open;
        EXPECT_GE(filtered, c.low) << c.parameter << " " << c.cutoff << " on " << c.tone;
        EXPECT_LE(filtered, c.high) << c.parameter << " " << c.cutoff << " on " << c.tone;
    }
}

// A transition moves the parameters along the way and lands on the snapshot's values at its end; the parameters
// that the snapshot leaves out go back to the groups' own values; one set by SetFloat stays.
TEST_F(AudioMixerTest, SnapshotTransitionsReachTheirValuesAtTheirEnd) {
    VoiceParams p;
    p.group = 1;
    p.loop = true;
    PlayClip(Sine(200, 1, 48000, 0.25f), p);
    mixer->SetFloat("master volume", -3);
    ASSERT_TRUE(mixer->TransitionToSnapshot("underwater", 1));
    Render(0.5);
    EXPECT_NEAR(*mixer->GetFloat("lowpass cutoff"), (22000 + 400) / 2.0, 1);
    Render(0.5);
    EXPECT_EQ(mixer->GetFloat("lowpass cutoff"), 400);
    EXPECT_EQ(mixer->GetFloat("master volume"), -3);
    // -26 dB in the group and -3 at the root; the low-pass at 400 Hz takes 0.26 dB more from 200 Hz.
    double level = Db(Rms(Channel(Render(0.5), 0)) / (0.25 / std::sqrt(2)));
    EXPECT_NEAR(level, -29.26, 0.05);

    ASSERT_TRUE(mixer->TransitionToSnapshot("main", 0.25f));
    Render(0.25);
    EXPECT_EQ(mixer->GetFloat("lowpass cutoff"), 22000);
    EXPECT_NEAR(Db(Rms(Channel(Render(0.5), 0)) / (0.25 / std::sqrt(2))), -9, 0.05);

    mixer->ClearFloat("master volume");
    mixer->TransitionToSnapshot("muted", 0);
    EXPECT_EQ(mixer->GetFloat("master volume"), -80);
    Render(0.1);
    EXPECT_EQ(Peak(Render(0.1)), 0);
}

// What a group sends to the reverb rings on after the sound stops; without the send the mix goes quiet.
TEST_F(AudioMixerTest, ReverbRingsOnAfterTheSound) {
    for (std::string group : {"effects", "music"}) {
        AudioEngine::VoiceId voice = PlayClip(Sine(600, 0.2), {.group = static_cast<int16_t>(engine.FindGroup(group))});
        Render(0.2);
        engine.Stop(voice);
        Render(0.02);
        double tail = Rms(Render(0.2)), later = Rms(Render(0.5));
        if (group == "effects") {
            EXPECT_GT(tail, 0.005) << group;
            EXPECT_LT(later, tail / 2) << group;
        } else {
            EXPECT_LT(tail, 1e-4) << group;
        }
        Render(3);
    }
    mixer->SetFloat("reverb volume", -80);
    PlayClip(Sine(600, 0.2), {.group = 2});
    Render(0.22);
    EXPECT_LT(Rms(Render(0.2)), 1e-4);
}

TEST_F(AudioMixerTest, UnknownNamesAreRefusedAndLogged) {
    LogCapture log;
    EXPECT_FALSE(mixer->SetFloat("volume", 0));
    EXPECT_FALSE(mixer->GetFloat("volume"));
    EXPECT_FALSE(mixer->TransitionToSnapshot("loud", 1));
    EXPECT_TRUE(mixer->HasSnapshot("muted"));
    EXPECT_TRUE(log.Has(LogKind::Error, {"audio/mixer", "volume"}));
    EXPECT_TRUE(log.Has(LogKind::Error, {"audio/mixer", "loud"}));
}

// Wrong mixers are refused where they are read, with the line and the reason.
TEST(AudioMixerContent, WrongMixersNameTheLineAndTheFault) {
    struct Case {
        const char* yaml;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"groups: []", 1, "at least one group"},
        {"groups:\n  - {name: Master}\n  - {name: Master, parent: Master}", 3, "comes twice"},
        {"groups:\n  - {name: Master}\n  - {name: a, parent: b}\n  - {name: b, parent: Master}", 3, "listed before"},
        {"groups:\n  - {name: Master, parent: x}", 2, "root"},
        {"groups:\n  - {name: Master, reverbReturn: true}\n  - {name: r, parent: Master, reverbReturn: true}", 3,
         "only one"},
        {"groups:\n  - {name: Master}\n  - {name: r, parent: Master, reverbReturn: true, reverbSend: 0}", 3,
         "cannot send"},
        {"groups:\n  - {name: Master, volume: 30}", 2, "outside"},
        {"groups:\n  - {name: Master, loudness: 3}", 2, "no field loudness"},
        {"groups:\n  - {name: Master}\nexposed:\n  v: Master.loudness", 4, "no GROUP.FIELD"},
        {"groups:\n  - {name: Master}\nsnapshots:\n  - {name: s, values: {music.volume: 0}}", 4, "no GROUP.FIELD"},
        {"groups:\n  - {name: Master}\nsnapshots:\n  - {name: s}\n  - {name: s}", 5, "comes twice"},
    };
    for (const Case& c : cases) {
        try {
            AudioMixer::Parse(c.yaml, "mixers/test.yaml");
            ADD_FAILURE() << "accepted: " << c.yaml;
        } catch (const ContentError& error) {
            EXPECT_EQ(error.line(), c.line) << c.yaml << "\n" << error.what();
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
            EXPECT_EQ(error.file(), "mixers/test.yaml");
        }
    }
}

}  // namespace
