/*
 * Drives a Stepper by hand with probes that record each step they get, and checks who is stepped,
 * who leaves and when. A step first carries out the scheduled removals and then walks the entries
 * in order; an entry found complete during the walk is scheduled, so it leaves in the step after.
 * Immediate removals and purges may come in the middle of a walk and must neither skip an entry
 * nor free one still in use. Other tests cover the default clock lookup, which also subscribes the
 * purge to scene starts, and stepping from frames.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/clock_kit.h"
#include "foundation/core/base_scene.h"
#include "foundation/tween/tween.h"
#include "platform/storage/log_capture.h"
#include "support/allocations.h"

namespace {

using StepperTest = ClockWorld;

TEST_F(StepperTest, AnEntryAddedTwiceIsSteppedTwiceAndLeavesAsItCame) {
    auto probe = std::make_shared<StepProbe>();
    clock.Add(probe);
    clock.Add(probe);
    clock.Step(0.5f);
    EXPECT_EQ(probe->steps, (std::vector<float>{0.5f, 0.5f}));

    clock.ScheduleRemoval(probe);
    EXPECT_EQ(clock.count(), 2) << "a scheduled removal waits for the next step";
    clock.Step(0.5f);
    EXPECT_EQ(clock.count(), 1) << "one scheduled removal removes one entry";
    // Two steps from before plus one: the removal came ahead of the walk, so only the remaining
    // entry was stepped.
    EXPECT_EQ(probe->steps.size(), 3u);

    clock.Add(probe);
    clock.RemoveImmediately(*probe);
    EXPECT_EQ(clock.count(), 0) << "an immediate removal takes every entry";
}

TEST_F(StepperTest, ACompleteEntryIsSkippedThenLeavesAtTheNextStep) {
    auto probe = std::make_shared<StepProbe>();
    clock.Add(probe);
    clock.Step(1);  // step N: it completes
    probe->done = true;
    // The walk meets the finished entry after this step's removal phase is over, so it can only
    // schedule it for the next one.
    clock.Step(1);  // N+1: found complete, not stepped
    EXPECT_EQ(probe->steps.size(), 1u);
    EXPECT_EQ(clock.count(), 1) << "still listed until the removal phase of the next step";
    clock.Step(1);  // N+2
    EXPECT_EQ(clock.count(), 0);
    EXPECT_EQ(probe.use_count(), 1) << "the clock let go of it";
}

TEST_F(StepperTest, ARetainedEntryKeepsBeingSteppedUntilItLeaves) {
    auto probe = std::make_shared<StepProbe>();
    clock.Add(probe);
    // Without this call the finished probe would not be stepped at all.
    clock.RetainAfterComplete(*probe);
    probe->done = true;
    for (int i = 0; i < 3; ++i) clock.Step(1);
    EXPECT_EQ(probe->steps.size(), 3u);
    EXPECT_EQ(clock.count(), 1);

    // Retaining ends with the entries: listed again after leaving, it is dropped like any other.
    clock.RemoveImmediately(*probe);
    clock.Add(probe);
    clock.Step(1);
    // The first of these two steps finds the probe complete and the second removes it, so its
    // count stays at 3.
    clock.Step(1);
    EXPECT_EQ(clock.count(), 0);
    EXPECT_EQ(probe->steps.size(), 3u);
}

TEST_F(StepperTest, NestedClocksScaleTheirStepsUnlessTold) {
    Stepper& inner = MakeClock("inner", false);
    inner.timeScale = 0.5f;
    auto probe = std::make_shared<StepProbe>();
    inner.Add(probe);
    clock.Add(inner);
    clock.timeScale = 2;
    clock.Step(0.1f);
    // The second argument makes the clock pass the time on as given, without its own scale of 0.5.
    inner.Step(0.1f, true);
    EXPECT_EQ(probe->steps, (std::vector<float>{0.1f, 0.1f})) << "0.1 x 2 x 0.5, then the full step";
    // The conversions give the same number back although timeScale is 0.5, so they do not apply
    // it.
    EXPECT_EQ(inner.SecondsToStepperTime(3), 3);
    EXPECT_EQ(inner.StepperTimeToSeconds(3), 3);
}

TEST_F(StepperTest, FastForwardRunsTheGameAtTenUntilItsTimeHasPassed) {
    // Counts down by the clock's own steps: twenty steps of 0.1 use up the 2. Only the global time
    // scale is raised, while the steps passed in by hand stay 0.1.
    clock.fastForwardTo = 2;
    clock.Step(0.1f);
    EXPECT_TRUE(clock.fastForwarding());
    EXPECT_EQ(Time::timeScale(), 10);
    for (int i = 1; i < 20; ++i) clock.Step(0.1f);
    EXPECT_FALSE(clock.fastForwarding()) << "remaining " << clock.fastForwardTo;
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(StepperTest, TheSceneStartPurgeKeepsOnlyWhatAsksToSurvive) {
    ASSERT_EQ(Stepper::defaultStepper(), &clock);  // the lookup subscribes the purge
    auto keeper = std::make_shared<StepProbe>(), goner = std::make_shared<StepProbe>();
    keeper->keep = true;
    clock.Add(keeper);
    clock.Add(goner);
    // Retaining protects against leaving on completion only; the purge looks at what the entry
    // itself asks for.
    clock.RetainAfterComplete(*goner);
    BaseScene::onAwake.Raise();
    EXPECT_EQ(clock.count(), 1) << "gone at once, retained or not";
    clock.Step(1);
    EXPECT_EQ(keeper->steps.size(), 1u);
    EXPECT_TRUE(goner->steps.empty());
}

TEST_F(StepperTest, DestroyingAPlainClockEndsOneSubscriptionOfThePurge) {
    ASSERT_EQ(Stepper::defaultStepper(), &clock);
    Stepper& other = MakeClock("other", false);
    Destroy(other.gameObject());
    world.Frame(0);
    clock.Add(std::make_shared<StepProbe>());
    BaseScene::onAwake.Raise();
    // The single lookup above made a single subscription, and destroying the other clock took it
    // away. The event therefore no longer reaches `clock`, and a probe that does not ask to
    // survive stays listed.
    EXPECT_EQ(clock.count(), 1) << "content keeps plain clocks on persistent objects for this reason";
}

TEST_F(StepperTest, WithoutATaggedClockTheLookupLogsAndGivesNone) {
    Destroy(clock.gameObject());
    world.Frame(0);
    LogCapture log;
    EXPECT_FALSE(Stepper::stepperExists());
    EXPECT_EQ(Stepper::defaultStepper(), nullptr);
    EXPECT_TRUE(log.Has(LogKind::Error, {"Could not find an instance of Stepper"}));
    // With true the clock is one that the lookup can find; the clocks made with false above are
    // not.
    Stepper& next = MakeClock("next", true);
    EXPECT_EQ(Stepper::defaultStepper(), &next) << "every later lookup tries again";
}

/// Does something to its clock in the middle of a walk.
struct Meddler : StepProbe {
    std::function<void()> act;
    void Step(float time) override {
        StepProbe::Step(time);
        // Empties `act` before calling it, so the action runs once even if this object is stepped
        // again. The function itself lives in a temporary until the call returns, whatever the
        // action does to the list meanwhile.
        if (act) std::exchange(act, nullptr)();
    }
};

TEST_F(StepperTest, RemovalsInTheMiddleOfAWalkNeitherSkipNorFree) {
    // The clock holds the only reference to the meddler, which removes itself, then the entry after it.
    auto after = std::make_shared<StepProbe>(), last = std::make_shared<StepProbe>();
    auto meddler = std::make_shared<Meddler>();
    std::weak_ptr<Meddler> watch = meddler;
    // Taken before the move below empties `meddler`. A captured shared_ptr would be a second
    // reference, held by the object itself, and `watch` could not show when the clock lets go.
    Steppable* self = meddler.get();
    meddler->act = [this, self, after] {
        clock.RemoveImmediately(*self);
        clock.RemoveImmediately(*after);
    };
    clock.Add(std::move(meddler));
    clock.Add(after);
    clock.Add(last);
    clock.Step(1);
    EXPECT_TRUE(after->steps.empty()) << "removed at once";
    EXPECT_EQ(last->steps.size(), 1u) << "the entry after them is not skipped";
    EXPECT_TRUE(watch.expired()) << "freed once the walk was over";
    EXPECT_EQ(clock.count(), 1);

    // A purge in the middle of a walk, and an entry added by it, which is stepped in the same pass.
    auto purger = std::make_shared<Meddler>();
    auto added = std::make_shared<StepProbe>();
    added->keep = true;
    // The purge takes out `last` and the purger too, while the purger is still being stepped.
    // `added` joins afterwards, so it is the one entry left.
    purger->act = [this, added] {
        clock.RemoveNonPersistentSteppables();
        clock.Add(added);
    };
    clock.Add(purger);
    clock.Step(1);
    EXPECT_EQ(last->steps.size(), 2u) << "stepped before the purge reached it";
    EXPECT_EQ(added->steps, (std::vector<float>{1}));
    EXPECT_EQ(clock.count(), 1);

    // A chain made in the middle of a walk takes the chained tween off the clock before the walk reaches it.
    auto chainer = std::make_shared<Meddler>();
    LumoTween::TweenPtr first = LumoTween::Tween::Make(5, {}, false);
    LumoTween::TweenPtr chained = LumoTween::Tween::Make(5, {}, false);
    // `chained` sits between the chainer and `tail`. Its removal shortens the list ahead of the
    // walk, and `tail` must still get its step.
    chainer->act = [first, chained] { first->Then(chained); };
    clock.Add(chainer);
    clock.Add(chained);
    auto tail = std::make_shared<StepProbe>();
    clock.Add(tail);
    clock.Step(1);
    EXPECT_FALSE(chained->hasBegun);
    EXPECT_EQ(tail->steps.size(), 1u);
}

/// A component steppable, to show a clock dropping one that has gone.
class StepCounter : public Component, public Steppable {
public:
    static void Describe(Type<StepCounter>& type) { type.Base<Component>(); }
    void Step(float) override { ++steps; }
    // Never complete, so an empty clock in the test below can only mean that the component's
    // destruction was noticed.
    bool IsComplete() const override { return false; }
    bool dontRemoveOnLoad() const override { return false; }
    void SetDontRemoveOnLoad(bool) override {}
    int steps = 0;
};

TEST_F(StepperTest, AComponentThatHasGoneIsDropped) {
    GameObject& holder = GameObject::Create("counter");
    StepCounter& counter = holder.AddComponent<StepCounter>();
    clock.Add(counter);
    clock.Step(1);
    EXPECT_EQ(counter.steps, 1);
    Destroy(holder);
    // A frame of no length carries out the destruction without passing time. `counter` must not be
    // read after it.
    world.Frame(0);
    clock.Step(1);
    EXPECT_EQ(clock.count(), 0);
}

TEST_F(StepperTest, AStepAllocatesNothing) {
    std::vector<std::shared_ptr<StepProbe>> probes;
    for (int i = 0; i < 100; ++i) {
        probes.push_back(std::make_shared<StepProbe>());
        // Each probe is listed twice and stepped at most 21 times, which records up to 42 values.
        // Room for 64 keeps the probes' own vectors from allocating during the count.
        probes.back()->steps.reserve(64);
        clock.Add(probes.back());
        clock.Add(probes.back());
    }
    // One step before counting, so that anything the clock sets up on its first step is left out.
    clock.Step(0);
    int64_t before = Allocations::Count();
    for (int i = 0; i < 20; ++i) {
        probes[static_cast<size_t>(i)]->done = true;  // entries complete and leave as the steps go
        clock.Step(0.01f);
    }
    EXPECT_EQ(Allocations::Count() - before, 0);
    // The probe finished before step i is found in step i and leaves in step i + 1. By the last
    // step, 19, those found in steps 0 to 18 have gone, 19 probes with two entries each, which
    // leaves 162.
    EXPECT_EQ(clock.count(), 200 - 2 * 19) << "those found complete by step 18 have left";
}

TEST_F(StepperTest, ItStepsItselfByFrameOrPhysicsTime) {
    clock.autoStep = true;
    auto probe = std::make_shared<StepProbe>();
    clock.Add(probe);
    world.SetTimeScale(0.5f);
    world.Frame(0.02f);
    ASSERT_EQ(probe->steps.size(), 1u);
    EXPECT_FLOAT_EQ(probe->steps[0], 0.01f) << "scaled frame time";
    clock.ignoreGlobalTimescale = true;
    clock.fixedUpdate = true;
    probe->steps.clear();
    world.Frame(1 / 30.0f);  // 1/60 s of game time: two physics steps
    // Exactly two steps: with fixedUpdate on, the frame itself no longer steps the clock.
    ASSERT_EQ(probe->steps.size(), 2u);
    // Ignoring the global scale divides it out again: a physics step of game time at scale 0.5
    // lasts twice as long in real time.
    EXPECT_FLOAT_EQ(probe->steps[0], 2 * Time::fixedDeltaTime()) << "a physics step in real time";
}

}  // namespace
