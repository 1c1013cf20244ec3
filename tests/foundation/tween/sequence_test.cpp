/*
 * Steps sequences, chained tweens and delays by fixed amounts and checks which member moves, how
 * much time it receives and when actions run. A sequence steps its members itself and passes
 * overshoot along, while a tween chained with Then waits off the clock and receives a whole step.
 * Delays are mostly stepped directly, so their counts depend on the steps given here alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/clock_kit.h"
#include "foundation/tween/delay.h"
#include "foundation/tween/tween_sequence.h"

namespace {

using LumoTween::Delay;
using LumoTween::LoopType;
using LumoTween::ToggleDelay;
using LumoTween::Tween;
using LumoTween::TweenPtr;
using LumoTween::TweenSequence;

using SequenceTest = ClockWorld;

TEST_F(SequenceTest, MembersRunInTurnAndCarryTheOvershoot) {
    std::vector<float> values(3, 0);
    std::vector<TweenPtr> members;
    for (size_t i = 0; i < 3; ++i)
        members.push_back(
            Tween::Make(std::make_shared<LumoTween::FloatValueUpdater>([&values, i](float v) { values[i] = v; }), 1));
    int completions = 0;
    auto sequence = TweenSequence::Make(members[0], members[1], members[2]);
    sequence->OnComplete.Add(nullptr, [&] { ++completions; });
    EXPECT_EQ(clock.count(), 1) << "only the sequence steps its members";

    // The first member uses 1 s and hands 0.5 s to the second. The next 1.5 s gives the second its
    // missing 0.5 s and the third exactly 1 s, so nothing is left over.
    clock.Step(1.5f);
    EXPECT_EQ(values, (std::vector<float>{1, 0.5f, 0}));
    EXPECT_EQ(sequence->currentIndex, 1);
    clock.Step(1.5f);
    EXPECT_EQ(values, (std::vector<float>{1, 1, 1})) << "the second's overshoot of 1 ends the third";
    EXPECT_TRUE(sequence->IsComplete());
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(sequence->leftOverTime, 0);
}

// A tween of no duration completes inside Make, before the sequence holds it. The sequence does
// not move past such a member, so the second one stays at 0 however long the clock runs.
TEST_F(SequenceTest, AMemberCompleteWhenAddedStopsTheSequenceThere) {
    float value = 0;
    auto sequence = TweenSequence::Make(
        Tween::Make(0), Tween::Make(std::make_shared<LumoTween::FloatValueUpdater>([&](float v) { value = v; }), 1));
    for (int i = 0; i < 3; ++i) clock.Step(1);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(sequence->IsComplete());
}

TEST_F(SequenceTest, AChainedTweenStartsInTheSamePassWithAStepOfItsOwn) {
    float second = 0;
    TweenPtr first = Tween::Make(1);
    auto next = Tween::Make(std::make_shared<LumoTween::FloatValueUpdater>([&](float v) { second = v; }), 1);
    auto third = Tween::Make(1);
    // Then returns the tween it was given, so each further call attaches to the newest link and
    // not to the first.
    EXPECT_EQ(first->Then(next)->Then(third), third);
    EXPECT_EQ(clock.count(), 1) << "chained tweens wait off the clock";
    clock.Step(0.75f);
    clock.Step(0.75f);
    EXPECT_FLOAT_EQ(second, 0.75f) << "the whole step, not the overshoot of 0.5";
    EXPECT_EQ(clock.count(), 2);
    // The second tween goes from 0.75 to exactly 1, and the third starts in that same pass with
    // the full 0.25.
    clock.Step(0.25f);
    EXPECT_TRUE(next->IsComplete());
    EXPECT_FALSE(third->IsComplete());
    EXPECT_FLOAT_EQ(third->progress, 0.25f);
}

TEST_F(SequenceTest, DelaysRunTheirActionOnCompletionOrAtEveryBoundary) {
    struct Case {
        int loopCount;
        int actions;  // after five steps of 1
        bool complete;
    };
    // With a loop type given, the action runs at loop boundaries and not at completion. A count of
    // 3 gives three boundaries and completes on the fourth step; 0 completes on the first without
    // a run; -1 loops on through all five.
    for (const Case& c : {Case{0, 0, true}, Case{3, 3, true}, Case{-1, 5, false}}) {
        int runs = 0;
        auto delay = Delay::Make(
            1, [&] { ++runs; }, LoopType::Loop, c.loopCount);
        for (int i = 0; i < 5; ++i) delay->Step(1);
        EXPECT_EQ(runs, c.actions) << "loopCount " << c.loopCount;
        EXPECT_EQ(delay->IsComplete(), c.complete) << "loopCount " << c.loopCount;
    }
    int runs = 0;
    // Without a loop type the action runs on completion: 1.5 s falls short of 2, and 3 s passes
    // it.
    auto once = Delay::Make(2, [&] { ++runs; });
    once->Step(1.5f);
    EXPECT_EQ(runs, 0);
    once->Step(1.5f);
    EXPECT_EQ(runs, 1);
    auto now = Delay::Make(
        0, [&] { ++runs; }, LoopType::Loop, 3);
    EXPECT_EQ(runs, 1) << "a looping delay of no duration completes without its action";
    EXPECT_TRUE(now->IsComplete());
}

TEST_F(SequenceTest, ARandomDelayDrawsItsDurationForEveryPass) {
    // Endless looping lets Finish start another pass each time, so the 50 calls below give 50
    // further durations to check against the range.
    auto delay = Delay::Make(2, 3, {}, LoopType::Loop, -1);
    std::vector<float> durations{delay->duration};
    for (int i = 0; i < 50; ++i) {
        delay->Finish();
        durations.push_back(delay->duration);
    }
    for (float d : durations) {
        EXPECT_GE(d, 2);
        EXPECT_LE(d, 3);
    }
    EXPECT_NE(durations[0], durations[1]);

    Curve constant = Curve::Constant(0.5f);
    EXPECT_FLOAT_EQ(Delay::Make(constant, {}, LoopType::Loop, 0)->duration, 0.5f);
}

TEST_F(SequenceTest, AToggleDelayFlipsItsSwitchAtEveryBoundaryWhileTheSwitchLives) {
    // Held by pointer so that the switch can be destroyed while the delay still runs.
    auto toggler = std::make_unique<Toggler>();
    std::vector<bool> heard;
    toggler->AddToggleListener([&](bool on) { heard.push_back(on); });
    auto delay = ToggleDelay::Make(1, *toggler, LoopType::Loop, -1);
    for (int i = 0; i < 3; ++i) delay->Step(1);
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true}));
    toggler.reset();
    delay->Step(1);  // the switch has gone: nothing happens

    Toggler plain;
    auto once = ToggleDelay::Make(1, plain);
    once->Step(2);
    EXPECT_TRUE(once->IsComplete());
    EXPECT_FALSE(plain.toggled()) << "without loops it never flips";
}

}  // namespace
