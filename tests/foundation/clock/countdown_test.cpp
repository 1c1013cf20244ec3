/*
 * Runs the countdown components and the rate tracker on a clock that steps itself from
 * World::Frame, so each test moves time only by running frames. Counts and object states are
 * checked between frames, since ticks, blinks and completions happen while a frame runs. Frames
 * are short against the durations, except where a test wants several marks crossed at once.
 */
#include <gtest/gtest.h>

#include "foundation/clock/delay_behaviour.h"
#include "foundation/clock/rate_tracker.h"
#include "foundation/clock/timed_component.h"
#include "foundation/clock_kit.h"
#include "platform/particles/particle_system.h"

namespace {

class Countdowns : public ClockWorld {
protected:
    // Without this, world.Frame would leave the clock still and no countdown would move.
    void SetUp() override { clock.autoStep = true; }
    GameObject& holder = GameObject::Create("holder");
};

TEST_F(Countdowns, ADelayBehaviourRunsItsActionOnce) {
    auto& delay = holder.AddComponent<DelayBehaviour>();
    int runs = 0;
    delay.Action(1, [&] { ++runs; });
    EXPECT_TRUE(delay.running());
    delay.Finish();
    world.Frame(0.01f);
    world.Frame(0.01f);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(delay.isComplete());

    // A length of 0 stands for the length first given to Action, here 1. A positive one, as in
    // Reset(0.01f) below, is used as it is.
    delay.Reset(0);
    EXPECT_FLOAT_EQ(delay.seconds, 1) << "the initial length again";
    EXPECT_FLOAT_EQ(delay.secondsNormalized(), 1);
    delay.Stop();
    // Finish after Stop must not bring the countdown back to life: the count stays at 1 over the
    // next frame.
    delay.Finish();
    world.Frame(0.01f);
    EXPECT_EQ(runs, 1) << "a stopped countdown runs nothing";

    world.SetTimeScale(0);
    delay.Reset(0.01f);
    for (int i = 0; i < 5; ++i) world.Frame(0.05f);
    EXPECT_EQ(runs, 1) << "nothing counts while the game is paused";
}

TEST_F(Countdowns, ATimedComponentTicksAtItsMarksAndCompletes) {
    GameObject& marker = GameObject::Create("marker");
    auto& timed = holder.AddComponent<TimedComponent>();
    timed.duration = 3;
    // Marks are in seconds remaining, not elapsed. With a duration of 3, the mark at 2 is crossed
    // after 1 s.
    timed.tickTimes = {2, 1};
    timed.blinkObjects = {&marker};
    timed.blinkDuration = 0.1f;

    for (int i = 0; i < 21; ++i) world.Frame(0.05f);  // 1.05 s: past the mark at 2
    EXPECT_FALSE(marker.activeSelf()) << "hidden for the blink";
    for (int i = 0; i < 4; ++i) world.Frame(0.05f);
    EXPECT_TRUE(marker.activeSelf()) << "shown after it";

    // A tick while a blink runs ends that blink first, then blinks again.
    timed.OnCountdownTick();
    // Holding the old delay keeps it alive for the check after the second tick puts another in its
    // place.
    auto first = timed.delay;
    timed.OnCountdownTick();
    EXPECT_TRUE(first->IsComplete());
    EXPECT_TRUE(timed.delay->isRunning());
    EXPECT_FALSE(marker.activeSelf());

    // About 1.75 s remain here, so 2 s of frames cross the mark at 1, let its blink end and
    // complete the countdown.
    for (int i = 0; i < 40; ++i) world.Frame(0.05f);
    EXPECT_FALSE(timed.enabled()) << "complete: the countdown stops itself";
    EXPECT_TRUE(marker.activeSelf());
}

// Counted outside the component, which destroys its object.
int ticks = 0, completions = 0;

TEST_F(Countdowns, MarksCrossedInOneFrameTickOnce) {
    struct Ticker : TimedComponent {
        static void Describe(Type<Ticker>& type) { type.Base<TimedComponent>(); }
        void OnCountdownTick() override {
            TimedComponent::OnCountdownTick();
            ++ticks;
        }
        void OnCountdownComplete() override {
            TimedComponent::OnCountdownComplete();
            ++completions;
        }
    };
    auto& ticker = holder.AddComponent<Ticker>();
    ticker.duration = 0.06f;
    // The first frame takes the time left from 0.06 to 0.01, below both 0.05 and 0.04, and that
    // counts as one tick. The mark at 0.5 is longer than the whole duration and adds none.
    ticker.tickTimes = {0.05f, 0.04f, 0.5f};
    ticker.destroyOnComplete = true;
    GameObject& burst = GameObject::Create("burst");
    burst.transform().SetParent(&holder.transform());
    auto& particles = burst.AddComponent<ParticleSystem>();
    particles.Stop();  // waits to play until released
    ticker.countdownCompleteParticles = &particles;
    // Watches the object without keeping it alive, and turns false once the object is destroyed.
    Ref<GameObject> ref(&holder);
    world.Frame(0.05f);  // passes 0.05 and 0.04
    EXPECT_EQ(ticks, 1);
    world.Frame(0.05f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(ref) << "destroyed on completion";
    ASSERT_TRUE(Ref<GameObject>(&burst)) << "the completion particles leave the object and outlive it";
    EXPECT_EQ(burst.transform().parent(), nullptr);
    EXPECT_TRUE(particles.isPlaying());
}

// Five events within the 1 s window read as a rate of 4, the same as the second constructor
// argument, and as an amount of 1. Twenty more frames of 0.05 s move the window past them all.
TEST_F(Countdowns, ARateTrackerCountsTheEventsOfItsWindow) {
    RateTracker tracker(1, 4);
    EXPECT_EQ(tracker.rate(), 0);
    world.Frame(0.05f);
    for (int i = 0; i < 5; ++i) {
        tracker.Tick();
        world.Frame(0.05f);
    }
    EXPECT_FLOAT_EQ(tracker.rate(), 4);
    EXPECT_FLOAT_EQ(tracker.rateAmount(), 1);
    for (int i = 0; i < 20; ++i) world.Frame(0.05f);
    EXPECT_EQ(tracker.rate(), 0);
}

}  // namespace
