/*
 * Plays named effects through a SoundEffects library that borrows its sources from an
 * AudioSourcePool, and checks what a play sets on its source, when the source goes back and how a
 * single-instance effect replaces its earlier play. Tests read both sides of the loan: the pool's
 * count covers the sources waiting, the library's playing count those that are out.
 */
#include <gtest/gtest.h>

#include "foundation/sound/sound_effects.h"
#include "foundation/sound/sound_kit.h"
#include "platform/audio/audio_mixer.h"
#include "platform/storage/log_capture.h"

namespace {

constexpr const char* kLibrary = R"(
components:
  SoundEffects:
    audioSourcePool: /pool
    sounds:
      - {name: hit}
      - {name: coin, singleInstance: true, mixerGroup: effects}
children:
  pool:
    components: {AudioSourcePool: {prefabs: [templates/source], preCache: 2}}
)";

class Effects : public SoundWorld {
protected:
    // The source template has to be in docs before Make, because the pool names it and prepares
    // its two copies while the library is being made. The clips are set afterwards in code, as the
    // YAML records carry none.
    Effects() {
        mixer = AudioMixer::Parse(
            "groups: [{name: Master}, {name: own, parent: Master}, {name: effects, parent: Master}]", "test mixer");
        mixer->Activate();
        docs["templates/source.yaml"] = "components: {AudioSource: {playOnAwake: false, mixerGroup: own}}";
        library = Make("library", kLibrary).GetComponent<SoundEffects>();
        for (const char* name : {"hit", "coin"}) library->GetSoundEffect(name)->clips = {audio_test::Sine(440, 0.5)};
    }
    AudioSourcePool& pool() { return *library->audioSourcePool; }
    /// The one source playing now.
    AudioSource* Playing() {
        std::vector<AudioSource*> all;
        // Without a second argument the search passes over inactive objects, and so over the
        // sources waiting in the pool; tests that want those pass true. Two plays at once give
        // null, not a pick between them.
        pool().gameObject().GetComponentsInChildren<AudioSource>(all);
        return all.size() == 1 ? all[0] : nullptr;
    }

    std::shared_ptr<AudioMixer> mixer;
    SoundEffects* library = nullptr;
};

TEST_F(Effects, ANameWithoutARecordTakesNothing) {
    library->PlaySound("no such sound", Vec3(0));
    library->PlaySound(nullptr, Vec3(0));
    EXPECT_EQ(pool().count(), 2);
    EXPECT_EQ(library->playing(), 0);
}

TEST_F(Effects, VolumeAndPitchAreDrawnWithinTheRecordsRanges) {
    struct Case {
        float timeScale;
        bool useTimeScale;
        float minPitch, maxPitch;
    };
    // The unscaled pitch lies within 0.1 of 1 and is multiplied by the time scale: at 0.5 the
    // range becomes 0.45 to 0.55, at 0 it shrinks to 0. A play that opts out of the time scale
    // keeps 0.9 to 1.1 even then.
    const Case cases[] = {{1, true, 0.9f, 1.1f}, {0.5f, true, 0.45f, 0.55f}, {0, true, 0, 0}, {0, false, 0.9f, 1.1f}};
    for (const Case& c : cases) {
        TimeScale::SetBase(c.timeScale);
        for (int i = 0; i < 20; ++i) {
            // A single-instance effect, so that each play cuts the last one off and is read alone.
            library->PlaySound("coin", Vec3(1, 2, 3), nullptr, c.useTimeScale);
            AudioSource* played = Playing();
            ASSERT_NE(played, nullptr);
            EXPECT_GE(played->volume, 0.8f - 1e-6f);
            EXPECT_LE(played->volume, 1.0f + 1e-6f);
            EXPECT_GE(played->pitch, c.minPitch - 1e-6f) << "time scale " << c.timeScale;
            EXPECT_LE(played->pitch, c.maxPitch + 1e-6f) << "time scale " << c.timeScale;
            EXPECT_EQ(played->transform().position(), Vec3(1, 2, 3));
        }
    }
}

TEST_F(Effects, PlaysOverlapAndGoBackWhenTheirClipHasHadTimeToEnd) {
    for (int i = 0; i < 3; ++i) library->PlaySound("hit", Vec3(0));
    EXPECT_EQ(library->playing(), 3) << "three sources at once";
    EXPECT_EQ(pool().count(), 0) << "one made beyond the two prepared";

    Frames(20);  // 0.33 s of a 0.5 s clip
    EXPECT_EQ(library->playing(), 3);
    // 20 and 12 frames of 1/60 s make 0.53 s, just past the clip's 0.5 s.
    Frames(12);
    EXPECT_EQ(library->playing(), 0);
    EXPECT_EQ(pool().count(), 3);
    std::vector<AudioSource*> waiting;
    pool().gameObject().GetComponentsInChildren<AudioSource>(waiting, true);
    ASSERT_EQ(waiting.size(), 3u) << "back under the pool's object";
    for (AudioSource* s : waiting) {
        EXPECT_FALSE(s->gameObject().activeSelf());
        EXPECT_EQ(s->mixerGroup, "own");
    }
}

TEST_F(Effects, ASingleInstanceEffectCutsItsPreviousPlayOffAndRestoresTheGroup) {
    library->PlaySound("coin", Vec3(0));
    EXPECT_EQ(library->singlePlaying(), 1);
    library->PlaySound("coin", Vec3(0));
    EXPECT_EQ(library->singlePlaying(), 1);
    EXPECT_EQ(library->playing(), 1) << "the first play was released before the second took a source";
    // One of the two prepared sources is out and the other waits. If the first play had kept its
    // source, the count would be 0.
    EXPECT_EQ(pool().count(), 1);

    library->StopSound("coin");
    EXPECT_EQ(library->singlePlaying(), 0);
    EXPECT_EQ(library->playing(), 0);
    std::vector<AudioSource*> waiting;
    pool().gameObject().GetComponentsInChildren<AudioSource>(waiting, true);
    for (AudioSource* s : waiting) EXPECT_EQ(s->mixerGroup, "own") << "the source's own group is back";
    EXPECT_THROW(library->StopSound("hit"), std::logic_error);
}

TEST_F(Effects, AChangedPitchHoldsForLaterPlays) {
    library->GetSoundEffect("hit")->pitch = 2;
    // Without randomness the draw has a single outcome, so the pitch can be compared with 2
    // itself.
    library->GetSoundEffect("hit")->pitchRandomness = 0;
    library->PlaySound("hit", Vec3(0));
    AudioSource* played = Playing();
    ASSERT_NE(played, nullptr);
    EXPECT_FLOAT_EQ(played->pitch, 2);
}

TEST_F(Effects, TwoRecordsOfOneNameAreRefused) {
    // The capture has to exist before Make, since the doubled name is reported while the object is
    // being made.
    LogCapture log;
    Make("twice", R"(
components: {SoundEffects: {sounds: [{name: hit}, {name: hit}]}}
)");
    EXPECT_TRUE(log.Has(LogKind::Error, {"hit", "twice"}));
}

}  // namespace
