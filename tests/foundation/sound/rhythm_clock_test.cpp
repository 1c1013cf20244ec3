/*
 * Drives a RhythmStepper built from YAML children through whole frames, and checks the order of
 * its tracks, the beats it passes on and the move to the next track. The StepProbe that MakeRhythm
 * adds records the amount of each step, so a test clears the probe before the frames it wants to
 * read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/clock_kit.h"
#include "foundation/sound/rhythm_stepper.h"
#include "foundation/sound/sound_kit.h"

namespace {

class RhythmClock : public SoundWorld {
protected:
    RhythmStepper& MakeRhythm(const std::string& tracks) {
        GameObject& made = Make("rhythm", "components: {RhythmStepper: {}}\nchildren:\n" + tracks);
        RhythmStepper& rhythm = *made.GetComponent<RhythmStepper>();
        rhythm.Add(probe);
        return rhythm;
    }
    std::shared_ptr<StepProbe> probe = std::make_shared<StepProbe>();
};

TEST_F(RhythmClock, TracksPlayInTheOrderOfTheirNamesAsText) {
    RhythmStepper& rhythm = MakeRhythm(R"(
  "2": {components: {RhythmPlayer: {beatDuration: 1}}}
  "10": {components: {RhythmPlayer: {beatDuration: 1}}}
  "1": {components: {RhythmPlayer: {beatDuration: 1}}}
)");
    // As text "10" sorts before "2", where numbers would give 1, 2, 10. The document lists 2, 10,
    // 1, so neither its order nor a numeric one passes.
    ASSERT_EQ(rhythm.rhythmPlayers.size(), 3u);
    EXPECT_EQ(rhythm.rhythmPlayers[0]->gameObject().name, "1");
    EXPECT_EQ(rhythm.rhythmPlayers[1]->gameObject().name, "10");
    EXPECT_EQ(rhythm.rhythmPlayers[2]->gameObject().name, "2");
}

TEST_F(RhythmClock, APlayingTrackCountsFrameTimeAndPassesItsBeatsOn) {
    RhythmStepper& rhythm = MakeRhythm(R"(
  "0": {components: {RhythmPlayer: {beatDuration: 4, loopCount: 1}}}
  "1": {components: {RhythmPlayer: {beatDuration: 4}}}
)");
    RhythmPlayer& first = *rhythm.rhythmPlayers[0];
    RhythmPlayer& second = *rhythm.rhythmPlayers[1];
    std::vector<float> secondSteps;
    int loops = 0, completes = 0;
    second.onStep.Add(nullptr, [&](float beats) { secondSteps.push_back(beats); });
    first.onLoop.Add(nullptr, [&] { ++loops; });
    first.onComplete.Add(nullptr, [&] { ++completes; });
    Frame(0.016f);
    EXPECT_EQ(secondSteps, std::vector<float>{0}) << "a track never played steps by 0 every frame";
    EXPECT_FALSE(second.hasStarted());

    rhythm.Play();
    Frame(0.016f);  // the clock still runs on frame time in this one, before the track's beats arrive
    probe->steps.clear();
    Frame(0.016f);
    ASSERT_EQ(probe->steps.size(), 1u);
    // A frame of 0.016 s at 2 beats per second is 0.032 beats. Plain frame time would have given
    // 0.016, so the value shows which of the two drove the clock.
    EXPECT_FLOAT_EQ(probe->steps[0], 0.032f);
    EXPECT_TRUE(rhythm.isAudioStepping());

    while (!first.isComplete()) Frame(0.016f);
    EXPECT_EQ(loops, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(rhythm.currentIndex, 1) << "the next track plays";
    EXPECT_FLOAT_EQ(second.beatsPerSecond, 2);

    // Paused, tracks and clock stand still.
    TimeScale::SetBase(0);
    float beat = second.beat;
    probe->steps.clear();
    Frames(10);
    EXPECT_EQ(second.beat, beat);
    // Any number of steps passes, even none, as long as each is 0.
    for (float s : probe->steps) EXPECT_EQ(s, 0);
}

}  // namespace
