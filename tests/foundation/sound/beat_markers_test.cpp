#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/sound/beat_list.h"
#include "foundation/sound/rhythm_stepper.h"
#include "foundation/sound/sound_kit.h"
#include "platform/storage/log_capture.h"

namespace {

using BeatMarkers = SoundWorld;

/// Records which marker fired in which step.
struct Listener : Component {
    static void Describe(Type<Listener>& type) { type.Base<Component>(); }
    std::vector<std::pair<int, float>>* out = nullptr;
    int* step = nullptr;
    void Heard(SimpleBeat& b) { out->push_back({*step, b.beat}); }
};

/// The steps (from 1) in which a marker at `beat` fires when stepped from 0 by `step`.
std::vector<int> FiringSteps(float beat, float step, int steps) {
    GameObject& holder = GameObject::Create(std::to_string(beat));
    SimpleBeat& marker = holder.AddComponent<SimpleBeat>();
    marker.Initialize();
    std::vector<int> fired;
    int now = 0;
    marker.onBeat.Add(nullptr, [&](SimpleBeat&) { fired.push_back(now); });
    for (now = 1; now <= steps; ++now) marker.Step(step);
    return fired;
}

TEST_F(BeatMarkers, AMarkerFiresInTheStepThatStartsAtOrBeforeItsBeat) {
    struct Case {
        float beat, step;
        std::vector<int> fires;
    };
    const Case cases[] = {
        {2, 0.5f, {5}},  // 2.0 to 2.5, not 1.5 to 2.0
        {0, 0.5f, {1}},  // the first positive step
        {0, 0, {}},      // a step of 0 fires nothing
        {3.5f, 1, {4}},  // 3 to 4
        {-1, 1, {}},     // behind the count's start
    };
    for (const Case& c : cases) EXPECT_EQ(FiringSteps(c.beat, c.step, 8), c.fires) << c.beat << " by " << c.step;
}

constexpr const char* kList = R"(
components: {RhythmStepper: {}}
children:
  "0":
    components: {RhythmPlayer: {}}
    children:
      list:
        components: {RhythmPlayerBeatList: {startBeat: 4}}
        children:
          "0.25": {components: {SimpleBeat: {}}}
          "0": {components: {SimpleBeat: {}}}
          "2": {components: {SimpleBeat: {}}}
          "2 again": {components: {SimpleBeat: {}}}
)";

TEST_F(BeatMarkers, AListWaitsItsStartBeatThenStepsEveryMarkerByTheWholeStep) {
    // "2 again" is no number: the list refuses it.
    {
        LogCapture log;
        Make("refused", kList);
        EXPECT_TRUE(log.Has(LogKind::Error, {"2 again", "beat number"}));
    }
    std::string fixed = kList;
    fixed.replace(fixed.find("\"2 again\""), 9, "\"2.0\"");
    GameObject& made = Make("list", fixed);
    BeatList& list = *made.GetComponentInChildren<RhythmPlayerBeatList>();
    ASSERT_EQ(list.beats.size(), 4u);
    EXPECT_EQ(list.firstBeat().beat, 0);
    EXPECT_EQ(list.finalBeat().beat, 2);

    std::vector<std::pair<int, float>> fired;
    int step = 0;
    Listener& listener = GameObject::Create("listener").AddComponent<Listener>();
    listener.out = &fired;
    listener.step = &step;
    list.AddBeatListener(&listener, &Listener::Heard);

    for (step = 1; step <= 20; ++step) list.Step(0.3f);
    // Markers are first stepped in the 14th step (4 - 13 x 0.3 < 0), by 0.3: 0 and 0.25 fire together. The two
    // markers at 2 fire together in the step from 1.8 to 2.1, the 20th.
    const std::vector<std::pair<int, float>> expected = {{14, 0}, {14, 0.25f}, {20, 2}, {20, 2}};
    EXPECT_EQ(fired, expected);

    list.RemoveBeatListener(&listener, &Listener::Heard);
    for (const Ref<SimpleBeat>& b : list.beats) EXPECT_TRUE(b->onBeat.empty());
}

TEST_F(BeatMarkers, ADisabledMarkerPassedOverStaysSilentUntilRewound) {
    GameObject& holder = GameObject::Create("1");
    SimpleBeat& marker = holder.AddComponent<SimpleBeat>();
    marker.Initialize();
    int fires = 0;
    marker.onBeat.Add(nullptr, [&](SimpleBeat&) { ++fires; });
    marker.SetEnabled(false);
    marker.Step(1.5f);
    marker.SetEnabled(true);
    marker.Step(1.5f);
    EXPECT_EQ(fires, 0);
    marker.Restart();
    marker.Step(1.5f);
    EXPECT_EQ(fires, 1);
}

TEST_F(BeatMarkers, AnEndlessListRewindsEveryLoopLengthAfterItsStart) {
    // A rhythm track of 100 beats drives the list; its timers run on the default clock, in seconds here.
    GameObject& made = Make("timed", R"(
components: {RhythmStepper: {playOnStart: true}}
children:
  "0":
    components: {RhythmPlayer: {beatDuration: 100}}
    children:
      list:
        components: {RhythmPlayerBeatList: {startBeat: 1, loopCount: -1, loopLength: 2}}
        children:
          "0.5": {components: {SimpleBeat: {}}}
)");
    SimpleBeat& marker = *made.GetComponentInChildren<SimpleBeat>();
    int fires = 0;
    marker.onBeat.Add(nullptr, [&](SimpleBeat&) { ++fires; });
    Frames(60 * 10);
    // The markers count from 0.5 s (1 beat); the first timer waits 1 s, then rewinds every 2 s: at 3, 5, 7 and 9 s.
    EXPECT_EQ(fires, 5);
}

}  // namespace
