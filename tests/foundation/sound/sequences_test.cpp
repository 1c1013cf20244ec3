#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/sound/beat_sequence.h"
#include "foundation/sound/simple_beat_sequence.h"
#include "foundation/sound/simple_song.h"
#include "foundation/sound/sound_kit.h"
#include "platform/storage/log_capture.h"

namespace {

using Sequences = SoundWorld;

std::string SequenceYaml(int loopCount, const std::vector<std::string>& markers) {
    std::string yaml = "components: {SimpleBeatSequence: {loopCount: " + std::to_string(loopCount) + "}}\nchildren:\n";
    for (const std::string& m : markers) yaml += "  \"" + m + "\": {components: {SimpleBeat: {}}}\n";
    return yaml;
}

TEST_F(Sequences, APatternPlaysItsLoopsEachFromTheLastOnesOvershoot) {
    struct Case {
        int loopCount;
        int startStep;     // the step (from 1) that raises onStart
        int completeStep;  // the step that raises onComplete
        int zeroFires;     // how often the marker at 0 fired by then
    };
    // Markers at 0, 1, 2 and 3 stepped by 0.5: a play ends in the step from 3.0 to 3.5, and the next begins with the
    // overshoot of 0.5, in which the marker at 0 fires again. A loop count of 0 plays once, like 1.
    const Case cases[] = {{2, 1, 13, 2}, {1, 1, 7, 1}, {0, 1, 7, 1}};
    for (const Case& c : cases) {
        GameObject& made = Make("seq" + std::to_string(c.loopCount), SequenceYaml(c.loopCount, {"3", "1", "0", "2"}));
        SimpleBeatSequence& sequence = *made.GetComponent<SimpleBeatSequence>();
        int step = 0, started = 0, completed = 0, zeroFires = 0;
        sequence.onStart.Add(nullptr, [&](SimpleBeatSequence&) { started = step; });
        sequence.onComplete.Add(nullptr, [&](SimpleBeatSequence&) { completed = step; });
        sequence.beats.front()->onBeat.Add(nullptr, [&](SimpleBeat&) { ++zeroFires; });
        for (step = 1; step <= 20 && !sequence.IsComplete(); ++step) sequence.Step(0.5f);
        EXPECT_EQ(started, c.startStep) << "loops " << c.loopCount;
        EXPECT_EQ(completed, c.completeStep) << "loops " << c.loopCount;
        EXPECT_EQ(zeroFires, c.zeroFires) << "loops " << c.loopCount;
    }
}

TEST_F(Sequences, ALoopingSequenceWhoseLastMarkerIsAtZeroIsRefused) {
    struct Case {
        int loopCount;
        std::vector<std::string> markers;
        bool refused;
    };
    const Case cases[] = {{2, {"0"}, true}, {-1, {"-1", "0"}, true}, {1, {"0"}, false}, {-1, {}, true}};
    for (const Case& c : cases) {
        LogCapture log;
        GameObject& made = Make("zero" + std::to_string(c.markers.size()) + std::to_string(c.loopCount),
                                SequenceYaml(c.loopCount, c.markers));
        SimpleBeatSequence& sequence = *made.GetComponent<SimpleBeatSequence>();
        EXPECT_EQ(log.Count(LogKind::Error) > 0, c.refused) << "loops " << c.loopCount;
        for (int i = 0; i < 4; ++i) sequence.Step(0.5f);  // without the refusal this would never return
        EXPECT_TRUE(sequence.IsComplete());
    }
}

TEST_F(Sequences, ASongStepsItsSequencesOnlyWhileTheMusicDrivesTheClock) {
    GameObject& made = Make("song", R"(
children:
  music:
    components: {SimpleMusicStepper: {}}
    children:
      "0": {components: {AudioSource: {playOnAwake: false}, AudioPlayer: {beatDuration: 4}}}
  song:
    components: {SimpleSong: {stepper: /music}}
    children:
      pattern:
        components: {SimpleBeatSequence: {}}
        children:
          "1": {components: {SimpleBeat: {}}}
)");
    auto& music = *made.GetComponentInChildren<SimpleMusicStepper>();
    music.GetAudioPlayer(0).audio()->clip = audio_test::Sine(220, 2);
    auto& sequence = *made.GetComponentInChildren<SimpleBeatSequence>();
    Frames(60);
    EXPECT_EQ(sequence.currentBeat, 0) << "the clock ran on frame time";
    music.Play();
    Frames(60);
    EXPECT_TRUE(sequence.IsComplete());
    // Its last marker closed it at beat 1; complete, the song left the clock and stepped it no further.
    EXPECT_GT(sequence.currentBeat, 1);
    EXPECT_LT(sequence.currentBeat, 1.1);
}

struct Judged {
    std::vector<std::string> events;
    uint64_t handlers[4]{};
    Judged() {
        handlers[0] = Beat::OnLeadIn.Add(nullptr, [this](Beat&) { events.push_back("lead-in"); });
        handlers[1] = Beat::OnExact.Add(nullptr, [this](Beat&) { events.push_back("exact"); });
        handlers[2] = Beat::OnHit.Add(nullptr, [this](Beat&) { events.push_back("hit"); });
        handlers[3] = Beat::OnMiss.Add(nullptr, [this](Beat&) { events.push_back("miss"); });
    }
    ~Judged() {
        Beat::OnLeadIn.Remove(handlers[0]);
        Beat::OnExact.Remove(handlers[1]);
        Beat::OnHit.Remove(handlers[2]);
        Beat::OnMiss.Remove(handlers[3]);
    }
};

TEST_F(Sequences, AJudgedBeatIsAHitWithinItsWindowAndAMissOutside) {
    struct Case {
        float step;
        float activateAt;  // the count at which something activates it; none below 0
        std::vector<std::string> events;
    };
    // A beat at 4 with a lead-in of 2 and a window of 0.5; its count runs from -2, and it is announced at 2.
    const Case cases[] = {
        {0.25f, 3.75f, {"lead-in", "hit", "exact"}},
        {0.25f, 3.25f, {"lead-in", "miss", "exact"}},  // too early
        {0.25f, -1, {"lead-in", "exact", "hit"}},      // judged at the very edge of its window: a hit
        {0.4f, -1, {"lead-in", "exact", "miss"}},      // judged past the window's end
    };
    for (const Case& c : cases) {
        Judged judged;
        GameObject& holder = GameObject::Create("4");
        Beat& beat = holder.AddComponent<Beat>();
        beat.beat = 4;
        beat.Initialize(2);
        for (int i = 0; i < 40; ++i) {
            if (c.activateAt >= 0 && std::abs(beat.currentBeat - c.activateAt) < c.step / 2) beat.activate();
            beat.SongStep(c.step);
        }
        beat.activate();  // a second judgement does nothing
        EXPECT_EQ(judged.events, c.events) << "by " << c.step << ", activated at " << c.activateAt;
    }
}

TEST_F(Sequences, ABeatSequenceAnnouncesItsStartAndFlushesItsBeatsAtTheEnd) {
    for (bool afterLeadIn : {true, false}) {
        Judged judged;
        GameObject& made = Make(afterLeadIn ? "after" : "before",
                                std::string("components: {BeatSequence: {leadInBeats: 2, musicStartBeat: 8, "
                                            "musicEndBeat: 12, fireStartAfterLeadIn: ") +
                                    (afterLeadIn ? "true" : "false") + R"(}}
children:
  "1": {components: {Beat: {beat: 1}}}
  "20": {components: {Beat: {beat: 20}}}
)");
        BeatSequence& sequence = *made.GetComponent<BeatSequence>();
        int startedAt = -1, completedAt = -1;
        int step = 0;
        sequence.onStart.Add(nullptr, [&](BeatSequence&) { startedAt = step; });
        sequence.onComplete.Add(nullptr, [&](BeatSequence&) { completedAt = step; });
        for (step = 1; step <= 8; ++step) sequence.SongStep(1);
        EXPECT_EQ(startedAt, afterLeadIn ? 2 : 1) << "the count reaches 0 in the second step";
        EXPECT_EQ(completedAt, 6) << "4 beats after the count reached 0";
        // The beat at 20 got its lead-in, exact time and miss in the last step, after the first beat's events.
        const std::vector<std::string> expected = {"lead-in", "exact", "miss", "lead-in", "exact", "miss"};
        EXPECT_EQ(judged.events, expected);
    }
}

TEST_F(Sequences, BeatsCompareByTheirNamesAndComplainOfOthers) {
    Beat& one = GameObject::Create("1").AddComponent<Beat>();
    Beat& two = GameObject::Create("2.5").AddComponent<Beat>();
    Beat& x = GameObject::Create("x").AddComponent<Beat>();
    EXPECT_LT(one.CompareTo(two), 0);
    LogCapture log;
    EXPECT_EQ(one.CompareTo(x), 0);
    EXPECT_TRUE(log.Has(LogKind::Error, {"Beat names should be a number"}));
}

}  // namespace
