/*
 * Checks a single tween's timing through the values it applies, the events it raises and the state
 * it reports. Most tests use a helper that tweens a float from 0 to 1 and journals its events, so
 * expected values can be read as the fraction of a pass. Tests that step the tween directly
 * control its time exactly; the clock test covers listing and removal. The later tests cover what
 * happens around pausing, stopping, resetting and reverting, where the order of calls decides the
 * result.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "foundation/clock_kit.h"
#include "foundation/tween/tween.h"

namespace {

using LumoTween::LoopType;
using LumoTween::Tween;
using LumoTween::TweenPtr;

/// A tween of a plain float with every event written to a journal.
struct Watched {
    // Lies outside the tween's range of 0 to 1, so a value that was never applied can be told from
    // the start value.
    float value = -1;
    std::vector<std::string> events;
    TweenPtr tween;

    // The callbacks capture this object's address, so it must stay where it was built for as long
    // as the tween can run.
    explicit Watched(float duration, Ease ease = nullptr, bool autoStep = true) {
        auto updater = std::make_shared<LumoTween::FloatValueUpdater>(0.0f, 1.0f, [this](float v) { value = v; });
        tween = Tween::Make(
            updater, duration, ease, [this] { events.push_back("complete"); }, autoStep);
        // Listeners are added after Make has returned. They still hear the beginning, since a
        // tween with a duration begins at its first step.
        tween->OnBegin.Add(nullptr, [this] { events.push_back("begin"); });
        tween->OnLoop.Add(nullptr, [this] { events.push_back("loop"); });
        tween->OnFullLoop.Add(nullptr, [this] { events.push_back("full"); });
    }
};

using TweenTest = ClockWorld;

// One playback script. The three vectors of steps, values and loop counts run in parallel, while
// events and left-over time are compared once after the last step.
struct PassCase {
    const char* name;
    int loopCount;
    LoopType loopType;
    std::vector<float> steps;
    std::vector<float> values;    // after each step
    std::vector<int> loopCounts;  // after each step
    std::vector<std::string> events;
    float leftOver;
};

TEST_F(TweenTest, PassesLoopsAndOvershoot) {
    // A step crosses at most one boundary. In the long-step case 2.5 s leaves 1.5 s in the next
    // pass, shown as its end value 1; the step of 0.01 then crosses the second boundary and leaves
    // 0.51. Landing exactly on a boundary with loops left already shows the next pass's start, 0.
    // In the ping-pong case the second step ends 0.25 into the backward pass, at 0.75.
    const std::vector<PassCase> cases = {
        {"one pass", 0, LoopType::Loop, {0.4f, 0.4f, 0.4f}, {0.4f, 0.8f, 1}, {0, 0, 0}, {"begin", "complete"}, 0.2f},
        {"two more passes",
         2,
         LoopType::Loop,
         {1, 1, 1},
         {0, 0, 1},
         {1, 0, 0},
         {"begin", "loop", "loop", "complete"},
         0},
        {"a long step crosses one boundary",
         -1,
         LoopType::Loop,
         {2.5f, 0.01f},
         {1, 0.51f},
         {-1, -1},
         {"begin", "loop", "loop"},
         0},
        {"ping-pong runs back in time",
         -1,
         LoopType::PingPong,
         {0.25f, 1, 1},
         {0.25f, 0.75f, 0.25f},
         {-1, -1, -1},
         {"begin", "loop", "full", "loop"},
         0},
    };
    for (const PassCase& c : cases) {
        Watched w(1);
        w.tween->loopCount = c.loopCount;
        w.tween->loopType = c.loopType;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            w.tween->Step(c.steps[i]);
            EXPECT_NEAR(w.value, c.values[i], 1e-5f) << c.name << ", step " << i;
            EXPECT_EQ(w.tween->loopCount, c.loopCounts[i]) << c.name << ", step " << i;
        }
        EXPECT_EQ(w.events, c.events) << c.name;
        EXPECT_NEAR(w.tween->leftOverTime, c.leftOver, 1e-5f) << c.name;
        // The endless cases, with a count of -1, never complete.
        EXPECT_EQ(w.tween->IsComplete(), c.loopCount == 0 || c.loopCount == 2) << c.name;
    }
}

TEST_F(TweenTest, BackwardPassesMirrorTimeOrValue) {
    struct Case {
        LoopType type;
        float expected;  // a quarter into the backward pass, with ease-in (p squared)
    };
    // PingPong runs time backwards, so a quarter in it eases 0.75 to 0.5625. PingPongEase eases
    // the 0.25 first and mirrors the result: 1 - 0.0625 = 0.9375.
    for (const Case& c : {Case{LoopType::PingPong, 0.75f * 0.75f}, Case{LoopType::PingPongEase, 1 - 0.25f * 0.25f}}) {
        Watched w(1, EaseFunctions::easeIn);
        w.tween->Loop(c.type);
        w.tween->Step(1);
        w.tween->Step(0.25f);
        EXPECT_TRUE(w.tween->isReversed());
        EXPECT_FLOAT_EQ(w.value, c.expected) << static_cast<int>(c.type);
        w.tween->Step(0.75f);
        EXPECT_EQ(w.events, (std::vector<std::string>{"begin", "loop", "full", "loop"}))
            << "a full loop is raised at the end of every backward pass, before the loop";
    }
}

TEST_F(TweenTest, AZeroDurationCompletesInsideMakeAndTouchesNothing) {
    // A negative duration is treated like zero.
    for (float duration : {0.0f, -1.0f}) {
        bool completed = false;
        float value = -1;
        auto updater = std::make_shared<LumoTween::FloatValueUpdater>(0.0f, 1.0f, [&](float v) { value = v; });
        TweenPtr t = Tween::Make(updater, duration, nullptr, [&] { completed = true; });
        EXPECT_TRUE(completed) << "before Make returned";
        EXPECT_TRUE(t->IsComplete());
        EXPECT_FALSE(t->hasBegun);
        EXPECT_EQ(value, -1) << "no value applied";
        EXPECT_EQ(clock.count(), 0) << "never listed";
    }
}

TEST_F(TweenTest, TheDefaultClockStepsItAndLetsItGo) {
    Watched w(1);
    EXPECT_EQ(clock.count(), 1);
    clock.Step(0.5f);
    EXPECT_FLOAT_EQ(w.value, 0.5f);
    clock.Step(0.5f);
    EXPECT_TRUE(w.tween->IsComplete());
    // The count is read after two further steps, so the tween may stay listed for a while after
    // completing. The journal shows that those steps raise nothing more.
    clock.Step(1);
    clock.Step(1);
    EXPECT_EQ(clock.count(), 0);
    EXPECT_EQ(w.events, (std::vector<std::string>{"begin", "complete"}));

    Watched manual(1, nullptr, false);
    EXPECT_EQ(clock.count(), 0) << "without autoStep the caller steps it";
}

TEST_F(TweenTest, PauseStopFinishResetRevert) {
    Watched w(1);
    w.tween->Step(0.25f);
    w.tween->Pause();
    w.tween->Step(0.5f);
    w.tween->Stop(true);
    EXPECT_FLOAT_EQ(w.value, 0.25f) << "a paused tween ignores steps";
    EXPECT_TRUE(w.tween->isPaused());
    EXPECT_FALSE(w.tween->IsComplete()) << "and cannot be stopped";
    w.tween->Finish();
    EXPECT_FALSE(w.tween->IsComplete()) << "finishing a paused tween waits for the next step";
    w.tween->UnPause();
    // Finish on the paused tween left it waiting at its end, so a step of no time is enough to
    // complete it once it runs again.
    w.tween->Step(0);
    EXPECT_TRUE(w.tween->IsComplete());
    EXPECT_FLOAT_EQ(w.value, 1);

    w.events.clear();
    w.tween->loopCount = 0;
    // Reset makes the completed tween run again without a second begin event, as the empty journal
    // below shows.
    w.tween->Reset();
    EXPECT_FLOAT_EQ(w.value, 0) << "the start value at once";
    EXPECT_TRUE(w.tween->isRunning());
    w.tween->Step(0.5f);
    w.tween->Stop(false);
    EXPECT_FLOAT_EQ(w.value, 0.5f) << "stopping leaves the value where it is";
    EXPECT_TRUE(w.events.empty());

    // The tween was already ended by Stop, so Revert raises the completion event but leaves the
    // value at 0.5. Reverting a running tween, as below, puts the start value back.
    w.tween->Revert(true);
    EXPECT_FLOAT_EQ(w.value, 0.5f) << "a complete tween applies nothing when reverted";
    EXPECT_EQ(w.events, (std::vector<std::string>{"complete"}));
    w.tween->Reset();
    w.tween->Step(0.5f);
    w.tween->Revert(false);
    EXPECT_FLOAT_EQ(w.value, 0);
    EXPECT_TRUE(w.tween->IsComplete());
}

TEST_F(TweenTest, AResetLoopingTweenPlaysOneMorePass) {
    Watched w(1);
    w.tween->loopCount = 3;
    w.tween->Finish();
    EXPECT_EQ(w.tween->loopCount, 2) << "finishing a pass with loops left starts the next";
    w.tween->loopCount = 0;
    w.tween->Finish();
    ASSERT_TRUE(w.tween->IsComplete());
    w.events.clear();
    // Reset does not bring back the loop count of 3. It is 0 by now, so one step of 1 completes
    // the tween with no loop event.
    w.tween->Reset();
    w.tween->Step(1);
    EXPECT_TRUE(w.tween->IsComplete());
    EXPECT_EQ(w.events, (std::vector<std::string>{"complete"}));
}

TEST_F(TweenTest, TimeAndDurationCanBeSet) {
    Watched w(2);
    w.tween->SetTime(1);
    EXPECT_FLOAT_EQ(w.value, 0.5f);
    // Recalculating keeps the fraction: 1 of 2 s becomes 2 of 4 s. Without it the next call leaves
    // 2 s passed against a duration of 1 s, and no value is applied until the time is set again.
    w.tween->SetDuration(4, true);
    EXPECT_FLOAT_EQ(w.tween->secondsPassed, 2) << "the fraction done stays";
    EXPECT_FLOAT_EQ(w.tween->timeRemaining(), 2);
    w.tween->SetDuration(1, false);
    EXPECT_FLOAT_EQ(w.value, 0.5f) << "nothing is applied without recalculating";
    // A time beyond the duration is held to it, so time() reports 1 and not 5.
    w.tween->SetTime(5);
    EXPECT_TRUE(w.tween->IsComplete());
    EXPECT_FLOAT_EQ(w.tween->time(), 1);
}

TEST_F(TweenTest, ANotANumberStepAppliesNothingMore) {
    Watched w(1);
    w.tween->Step(0.5f);
    // Adding to a NaN time gives NaN again and comparisons with it are false, so the later step
    // can neither move the value nor reach the end.
    w.tween->Step(std::numeric_limits<float>::quiet_NaN());
    w.tween->Step(1);
    EXPECT_FLOAT_EQ(w.value, 0.5f);
    EXPECT_FALSE(w.tween->IsComplete());
}

TEST_F(TweenTest, AProviderBuildsTheUpdaterWhenTheTweenBegins) {
    float start = 0, value = 0;
    int built = 0;
    auto provider = [&]() -> std::shared_ptr<LumoTween::ValueUpdater> {
        ++built;
        return std::make_shared<LumoTween::FloatValueUpdater>(start, start + 1, [&](float v) { value = v; });
    };
    for (bool newTargetOnLoop : {false, true}) {
        // The provider reads this variable when it is called, so 20.5 below shows that it ran at
        // the first step and not inside Make, when it was still 10.
        start = 10;
        built = 0;
        TweenPtr t = Tween::Make(provider, 1, nullptr, {}, false, newTargetOnLoop);
        t->loopCount = -1;
        start = 20;  // the target moves before the first step
        t->Step(0.5f);
        EXPECT_FLOAT_EQ(value, 20.5f);
        // Moves the start to 21. The next step overshoots the pass by 0.25, giving 21.25 if the
        // updater is rebuilt for the loop and 20.25 if the one starting at 20 is kept.
        start = value + 0.5f;
        t->Step(0.75f);
        EXPECT_FLOAT_EQ(value, newTargetOnLoop ? 21.25f : 20.25f) << newTargetOnLoop;
        EXPECT_EQ(built, newTargetOnLoop ? 2 : 1);
    }
}

}  // namespace
