/*
 * Drives object tweens by hand-set clock steps and tween components by whole world frames, then
 * compares the object's transform with values worked out from the elapsed time. The tests share
 * one object and its transform, taken from a fixture on top of ClockWorld. The first group calls
 * functions such as moveTo and steps the clock itself. The second turns on autoStep, so that a
 * world frame moves the tweens, and configures components while their object is inactive, because
 * activating it is what starts them.
 */
#include <gtest/gtest.h>

#include "foundation/clock_kit.h"
#include "foundation/tween/tween_component.h"
#include "foundation/tween/tween_sequence_component.h"
#include "foundation/tween/x_game_object_tween.h"
#include "support/allocations.h"

namespace {

using namespace LumoTween;
using namespace LumoTween::XGameObjectTween;

// Compares by distance, so the tolerance of 1e-4 covers the three axes together, and prints the
// actual vector on failure.
void ExpectNear(const Vec3& actual, const Vec3& expected, const char* what) {
    EXPECT_NEAR(glm::distance(actual, expected), 0, 1e-4f)
        << what << ": " << actual.x << ", " << actual.y << ", " << actual.z;
}

class ObjectTweens : public ClockWorld {
protected:
    GameObject& thing = GameObject::Create("thing");
    Transform& placement = thing.transform();
};

TEST_F(ObjectTweens, MovesScalesAndTurns) {
    placement.SetLocalPosition({1, 0, 0});
    moveTo(thing, {3, 0, 0}, 1);
    // Half of 1 s from scale 1 to 3 gives 2 on each axis, although both trailing flags are set.
    scaleTo(thing, {3, 3, 3}, 1, nullptr, {}, true, true);
    rotateFromTo(thing, {0, 0, 0}, {0, 360, 0}, 1);
    clock.Step(0.5f);
    ExpectNear(placement.localPosition(), {2, 0, 0}, "moveTo");
    ExpectNear(placement.localScale(), {2, 2, 2}, "scaleTo tweens every axis, ignoreX or not");
    // A quaternion and its negative are the same orientation, so the dot product is compared by
    // its absolute value.
    EXPECT_NEAR(std::abs(glm::dot(placement.localRotation(), Quat{1, 0, 0, 0})), 1, 1e-5f)
        << "0 to 360 degrees is one orientation: no turn";

    GameObject& other = GameObject::Create("other");
    other.transform().SetPosition({0, 5, 0});
    moveTo(thing, other, 1, {0, 0, 1});
    // This step also ends the first moveTo, which was half way to {3, 0, 0}. The later tween's
    // value is the one that stands: the other object's {0, 5, 0} plus the offset {0, 0, 1}.
    clock.Step(1);
    ExpectNear(placement.localPosition(), {0, 5, 1}, "towards another object");
}

TEST_F(ObjectTweens, ANoTimeMoveCompletesAtOnceAndLeavesTheObject) {
    bool done = false;
    moveTo(thing, {5, 5, 5}, 0, nullptr, [&] { done = true; });
    EXPECT_TRUE(done);
    ExpectNear(placement.localPosition(), {0, 0, 0}, "unmoved");
}

TEST_F(ObjectTweens, RelativeTweensReadTheObjectWhenTheyBegin) {
    moveBy(thing, {0, 0, 2}, 1);
    placement.SetLocalPosition({1, 0, 0});  // moved after the call, before the first step
    clock.Step(1);
    ExpectNear(placement.localPosition(), {1, 0, 2}, "moveBy");

    placement.SetLocalEulerAngles({90, 0, 0});
    Quat before = placement.localRotation();
    rotateBy(thing, {0, 90, 0}, 1);
    clock.Step(1);
    // Multiplying on the right applies the turn in the object's own frame. The reverse order would
    // turn it about its parent's y axis.
    Quat expected = before * Math::Euler({0, 90, 0});
    EXPECT_NEAR(std::abs(glm::dot(placement.localRotation(), expected)), 1, 1e-5f) << "about its own y axis";
}

TEST_F(ObjectTweens, LoopingMoveByWalksOnOrStartsOver) {
    for (bool newTargetOnLoop : {true, false}) {
        placement.SetLocalPosition({0, 0, 0});
        TweenPtr walk = moveBy(thing, {1, 0, 0}, 1, nullptr, {}, true, newTargetOnLoop);
        walk->Loop(LoopType::Loop);
        // The passes are stepped one at a time, 2.5 s in all. With a new target on each loop the
        // walk goes on from 1 and 2 to 2.5; otherwise it restarts from 0 and stands at 0.5.
        clock.Step(1);
        clock.Step(1);
        clock.Step(0.5f);
        ExpectNear(placement.localPosition(), newTargetOnLoop ? Vec3(2.5f, 0, 0) : Vec3(0.5f, 0, 0), "loops");
        // Without this the endless walk would stay on the clock and move the object in the next
        // round too.
        walk->Stop(false);
    }
}

TEST_F(ObjectTweens, ATweenThatOutlivesItsObjectRunsOutHarmlessly) {
    GameObject& doomed = GameObject::Create("doomed");
    TweenPtr move = moveTo(doomed, {1, 1, 1}, 1);
    TweenPtr turn = rotateBy(doomed, {0, 90, 0}, 1);
    TweenPtr walk = moveBy(doomed, {1, 0, 0}, 1, nullptr, {}, false);  // begins only after its object has gone
    clock.Step(0.25f);
    Destroy(doomed);
    // A frame of no time lets the destruction take effect before the tweens are stepped further.
    world.Frame(0);
    for (int i = 0; i < 4; ++i) {
        clock.Step(0.25f);
        // This tween was made without autoStep, so the clock does not move it. Four steps of 0.25
        // complete its 1 s.
        walk->Step(0.25f);
    }
    EXPECT_TRUE(move->IsComplete());
    EXPECT_TRUE(turn->IsComplete());
    EXPECT_TRUE(walk->IsComplete());
}

TEST_F(ObjectTweens, AFrameOfMovingTweensAllocatesNothing) {
    clock.autoStep = true;
    std::vector<TweenPtr> tweens;
    for (int i = 0; i < 200; ++i) {
        GameObject& mover = GameObject::Create("mover");
        // Durations run from 0.10 to 0.16 s, so the tweens reach their loop boundaries in
        // different frames. In the measured second even the slowest crosses several, which puts
        // loop handling under the count as well.
        tweens.push_back(moveFromTo(mover, {0, 0, 0}, {1, 0, 0}, 0.1f + 0.01f * static_cast<float>(i % 7)));
        tweens.back()->Loop(i % 2 ? LoopType::PingPong : LoopType::Loop);
    }
    // The first frame lies outside the measurement, so what beginning a tween may allocate is not
    // counted.
    world.Frame(1 / 60.0f);
    int64_t before = Allocations::Count();
    for (int i = 0; i < 60; ++i) world.Frame(1 / 60.0f);
    EXPECT_EQ(Allocations::Count() - before, 0);
}

// ------------------------------------------------------------------------------------------------ tween components

class TweenComponents : public ObjectTweens {
protected:
    void SetUp() override { clock.autoStep = true; }
    void Frames(float seconds) {
        // Adding a half before truncating rounds to the nearest frame, so a product just under a
        // whole number does not lose one: 0.25 s is 25 frames.
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) world.Frame(0.01f);
    }
};

TEST_F(TweenComponents, AComponentOfNoDurationRemovesItselfWithoutTouchingTheObject) {
    // Kept inactive while the fields are set, so the component starts with the duration and target
    // given here and not with its defaults.
    thing.SetActive(false);
    auto& move = thing.AddComponent<LumoTween::MoveTo>();
    move.duration = 0;
    move.toPosition = {4, 0, 0};
    Ref<LumoTween::MoveTo> ref(&move);
    thing.SetActive(true);
    world.Frame(0.01f);
    EXPECT_FALSE(ref);
    ExpectNear(placement.localPosition(), {0, 0, 0}, "unmoved");
}

TEST_F(TweenComponents, DisablingStopsSilentlyAndEnablingMovesOnFromThere) {
    thing.SetActive(false);
    auto& move = thing.AddComponent<LumoTween::MoveBy>();
    move.byAmount = {2, 0, 0};
    thing.SetActive(true);
    Frames(0.5f);
    move.SetEnabled(false);
    ExpectNear(placement.localPosition(), {1, 0, 0}, "half way");
    EXPECT_TRUE(move.getTween()->IsComplete());
    move.SetEnabled(true);
    // The first half second covered 1 of the 2 units. Enabling starts a new move by the full 2
    // from x = 1, which ends at 3; the extra 0.1 s leaves room for the end.
    Frames(1.1f);
    ExpectNear(placement.localPosition(), {3, 0, 0}, "a further full amount");
    world.Frame(0.01f);
    EXPECT_EQ(thing.GetComponent<LumoTween::MoveBy>(), nullptr) << "removed once its tween completed";

    auto& scale = thing.AddComponent<LumoTween::ScaleFromTo>();
    Frames(0.5f);
    ExpectNear(placement.localScale(), {1, 1, 1}, "a fresh scale tween changes nothing");
    (void)scale;
}

TEST_F(TweenComponents, ASequencePlaysItsComponentsInTurnAndEachRemovesItself) {
    thing.SetActive(false);
    std::vector<Ref<TweenComponent>> parts;
    for (float x : {1.0f, 2.0f, 3.0f}) {
        auto& part = thing.AddComponent<LumoTween::MoveTo>();
        part.toPosition = {x, 0, 0};
        part.duration = 0.5f;
        parts.emplace_back(&part);
    }
    auto& sequence = thing.AddComponent<TweenSequenceComponent>();
    sequence.tweens = parts;
    Ref<TweenSequenceComponent> sequenceRef(&sequence);
    thing.SetActive(true);
    // The parts take 0.5 s each. After 0.25 s the first is half way to x = 1; after 0.75 s it has
    // ended, and after 1.75 s the whole 1.5 s has played.
    Frames(0.25f);
    ExpectNear(placement.localPosition(), {0.5f, 0, 0}, "the first part alone");
    Frames(0.5f);
    EXPECT_FALSE(parts[0]) << "the first part removed itself";
    Frames(1);
    ExpectNear(placement.localPosition(), {3, 0, 0}, "the last part's end");
    world.Frame(0.01f);
    EXPECT_FALSE(parts[2]);
    EXPECT_FALSE(sequenceRef);
}

}  // namespace
