/*
 * Checks the clock that runs on real time and the two components that change the global time scale
 * through it. RealtimeStepper::instance() finds or makes that clock, World::Frame feeds it, and
 * TimeManager and TimeDilation run their tweens on it, so a fade can go on even when it has
 * brought game time to a stop. TimeScale holds a base value that a dilation multiplies. Tests that
 * change the base set it back to 1 before they go on to anything that expects normal speed.
 */
#include <gtest/gtest.h>

#include "foundation/clock/realtime_stepper.h"
#include "foundation/clock/time_dilation.h"
#include "foundation/clock/time_manager.h"
#include "foundation/clock/time_scale.h"
#include "foundation/clock_kit.h"
#include "foundation/tween/delay.h"
#include "platform/storage/log_capture.h"

namespace {

using LumoTween::Tween;

class RealTime : public ClockWorld {
protected:
    RealtimeStepper& realtime() {
        // This local hides the fixture's own `clock`, which runs on game time.
        RealtimeStepper* clock = RealtimeStepper::instance();
        EXPECT_NE(clock, nullptr);
        return *clock;
    }
    /// A probe on the real-time clock.
    std::shared_ptr<StepProbe> Probe() {
        auto probe = std::make_shared<StepProbe>();
        realtime().Add(probe);
        return probe;
    }
};

TEST_F(RealTime, TheClockIsMadeOnDemandOnceAndPersists) {
    // Opened before the first lookup, because that lookup makes the clock and logs the message
    // checked below. The second lookup must add no line.
    LogCapture log;
    RealtimeStepper& made = realtime();
    EXPECT_EQ(made.gameObject().name, "realtime stepper");
    EXPECT_EQ(made.gameObject().scene(), &world.persistentScene());
    EXPECT_TRUE(log.Has(LogKind::Info, {"An instance of RealtimeStepper is needed in the scene, so 'realtime stepper' "
                                        "was created with DontDestroyOnLoad."}));
    EXPECT_EQ(&realtime(), &made);
    EXPECT_EQ(log.lines.size(), 1u);

    // After quitting, a lookup gives null and a warning rather than making a new clock.
    world.Quit();
    EXPECT_EQ(RealtimeStepper::instance(), nullptr);
    EXPECT_TRUE(log.Has(LogKind::Warning, {"RealtimeStepper instance already destroyed on application quit."}));
}

TEST(RealTimeLookup, TheSceneOwnClockIsFoundAndASecondIsAnError) {
    World world;
    GameObject& holder = GameObject::Create("panel clock");
    RealtimeStepper& own = holder.AddComponent<RealtimeStepper>();
    GameObject::Create("extra").AddComponent<RealtimeStepper>();
    // The capture starts after both clocks exist, so the error it holds comes from the lookup. The
    // lookup still returns the first clock made.
    LogCapture log;
    EXPECT_EQ(RealtimeStepper::instance(), &own);
    EXPECT_TRUE(log.Has(LogKind::Error, {"There should never be more than 1 RealtimeStepper!"}));
}

TEST_F(RealTime, StepsFollowRealTimeCappedAndIgnoringTheBackground) {
    // Added before any frame, so that steps[i] belongs to the i-th frame below.
    auto probe = Probe();
    world.SetTimeScale(0);
    world.Frame(1 / 60.0f);  // no scaled time has passed yet: neither does real time
    world.SetTimeScale(1);
    world.Frame(1 / 60.0f);
    world.Frame(2);
    // Going to the background and back makes no step of its own: four frames give four steps.
    world.SetPaused(true);
    world.SetPaused(false);
    world.Frame(0.01f);
    ASSERT_EQ(probe->steps.size(), 4u);
    EXPECT_EQ(probe->steps[0], 0);
    EXPECT_NEAR(probe->steps[1], 1 / 60.0f, 1e-5f);
    EXPECT_FLOAT_EQ(probe->steps[2], 0.05f) << "a frame 2 s late";
    EXPECT_NEAR(probe->steps[3], 0.01f, 1e-5f) << "time in the background does not count";
    EXPECT_FLOAT_EQ(RealtimeStepper::deltaTime(), probe->steps[3]);

    world.SetTimeScale(0);
    world.Frame(0.02f);
    EXPECT_NEAR(probe->steps.back(), 0.02f, 1e-5f) << "it keeps running while the game is paused";
}

TEST_F(RealTime, AFadeStopsTheOneBeforeAndRunsOnRealTime) {
    TimeManager& manager = GameObject::Create("time").AddComponent<TimeManager>();
    EXPECT_EQ(manager.stepper(), &realtime()) << "the real-time clock when none is set";
    // Lets some scaled time pass first, since until then the real-time clock gives steps of 0.
    world.Frame(0.01f);
    for (bool interruptFires : {false, true}) {
        int firstDone = 0;
        manager.TimescaleFromTo(1, 0.5f, 10, nullptr, [&] { ++firstDone; });
        // Replaces the 10 s fade at once. The last argument decides whether the replaced fade's
        // completion runs, and it does so inside this call, before any frame.
        manager.TimescaleFromTo(1, 0, 0.5f, nullptr, {}, interruptFires);
        EXPECT_EQ(firstDone, interruptFires ? 1 : 0);
        // The clock takes at most 0.05 s from one frame, so longer frames would not bring the fade
        // along faster. Five of them make 0.25 s, half of the 0.5 s fade.
        for (int i = 0; i < 5; ++i) world.Frame(0.05f);
        EXPECT_NEAR(Time::timeScale(), 0.5f, 1e-5f);
        for (int i = 0; i < 5; ++i) world.Frame(0.05f);
        EXPECT_EQ(Time::timeScale(), 0);
        TimeScale::SetBase(1);
    }
    // The two passes started four fades, two of which were replaced.
    EXPECT_LE(realtime().count(), 2) << "fades that were replaced leave the clock";

    bool done = false;
    manager.TimescaleTo(0.3f, 0, nullptr, [&] { done = true; });
    // No frame has run since the call, so the completion of a fade of no time comes from within
    // it.
    EXPECT_TRUE(done);
    EXPECT_EQ(Time::timeScale(), 1) << "a fade of no time changes nothing";
}

TEST_F(RealTime, ADilationMultipliesTheTimeScaleInForceAndEndsAtIt) {
    TimeDilation& dilation = GameObject::Create("juice").AddComponent<TimeDilation>();
    world.Frame(0.01f);
    TimeScale::SetBase(0.5f);  // a slow motion
    dilation.Dilate(0.2f, 0.1f);
    world.Frame(0.01f);
    // The factor climbs from 0.1 to 1 over 0.2 s. After 0.01 s it is 0.1 + 0.9 * 0.05 = 0.145, and
    // times the base of 0.5 that gives 0.0725.
    EXPECT_NEAR(Time::timeScale(), 0.5f * (0.1f + 0.9f * 0.01f / 0.2f), 1e-4f);
    for (int i = 0; i < 10; ++i) world.Frame(0.05f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f) << "back to the slow motion, not to 1";

    TimeScale::SetBase(0);  // paused
    dilation.Dilate(0.2f, 0.1f);
    for (int i = 0; i < 2; ++i) world.Frame(0.05f);
    EXPECT_EQ(Time::timeScale(), 0) << "a dilation does not end a pause";
    // Ends the dilation before the base returns to 1, so a leftover factor would show in the
    // check.
    dilation.Finish();
    TimeScale::SetBase(1);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(RealTime, ADilationAgainRestartsWithoutTheFirstOnesCompletion) {
    TimeDilation& dilation = GameObject::Create("juice").AddComponent<TimeDilation>();
    world.Frame(0.01f);
    dilation.Dilate(0.3f, 0.1f);
    for (int i = 0; i < 4; ++i) world.Frame(0.05f);
    LumoTween::TweenPtr first = dilation.tween;
    int firstDone = 0;
    first->OnComplete.Add(nullptr, [&] { ++firstDone; });
    dilation.Dilate(0.3f, 0.1f);
    world.Frame(0.01f);
    // 0.01 of 0.3 s gives 0.1 + 0.9 / 30 = 0.13. Had the first dilation gone on from its 0.2 s,
    // the scale would be above 0.7.
    EXPECT_NEAR(Time::timeScale(), 0.1f + 0.9f * (0.01f / 0.3f), 1e-3f) << "from 0.1 again";
    EXPECT_EQ(firstDone, 0);

    LumoTween::TweenPtr second = dilation.tween;
    dilation.SetEnabled(false);
    dilation.Dilate(1, 0.5f);
    EXPECT_EQ(dilation.tween, second) << "nothing while disabled";
    Destroy(dilation.gameObject());
    world.Frame(0.01f);
    // Only about 0.02 s of the second dilation's 0.3 s have passed, so it cannot have reached 1 by
    // running out.
    EXPECT_EQ(Time::timeScale(), 1) << "a dilation ends with its component";
}

}  // namespace
