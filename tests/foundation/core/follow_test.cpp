/*
 * Places objects by hand, lets following, aiming and clamping components run for a frame or a
 * clock step, and compares the resulting transform or velocity with numbers worked out beforehand.
 * A follower that was given a stepper moves when that clock is stepped; the rest work on world
 * frames. Several checks first put the object somewhere it would not end up by itself, so that an
 * unwanted write, or a missing one, shows.
 */
#include <gtest/gtest.h>

#include "foundation/clock_kit.h"
#include "foundation/core/clamp_position.h"
#include "foundation/core/clamp_velocity.h"
#include "foundation/core/follow_multi.h"
#include "foundation/core/look_at.h"
#include "platform/physics/rigidbody.h"

namespace {

class Followers : public ClockWorld {
protected:
    GameObject& At(const char* name, Vec3 position) {
        GameObject& o = GameObject::Create(name);
        o.transform().SetPosition(position);
        return o;
    }
};

TEST_F(Followers, FollowMultiAimsAtTheMeanOfItsTargets) {
    GameObject& follower = At("camera", {9, 9, 9});
    auto& follow = follower.AddComponent<FollowMulti>();
    follow.targets = {&At("a", {0, 0, 0}), &At("b", {2, 0, 0}), &At("c", {4, 0, 0})};
    follow.offset = {0, 1, 0};
    follow.stepper = &clock;
    world.Frame(0.01f);  // starts: joins the clock
    clock.Step(0.1f);
    // The mean of x = 0, 2 and 4 is 2, and the offset adds 1 on y.
    EXPECT_EQ(follower.transform().position(), Vec3(2, 1, 0));

    Destroy(*follow.targets[0]);
    world.Frame(0.01f);
    // Moved off the spot it had reached, so that staying here proves that the step wrote nothing,
    // although two of the three targets are still alive.
    follower.transform().SetPosition({5, 5, 5});
    clock.Step(0.1f);
    EXPECT_EQ(follower.transform().position(), Vec3(5, 5, 5)) << "nothing without its first target";
}

TEST_F(Followers, ASmoothFollowerBeyondItsThresholdJumpsOnEveryAxis) {
    GameObject& follower = At("shadow", {0, 0, 0});
    auto& follow = follower.AddComponent<FollowMulti>();
    follow.targets = {&At("hero", {10, 0, 0})};
    follow.smooth = true;
    follow.smoothForce = 1;
    follow.smoothTheshold = 5;
    follow.followY = false;
    follow.offset = {0, 3, 0};
    world.Frame(0.02f);  // every frame without a clock
    // The target is 10 away, beyond the threshold of 5, so the follower jumps. The jump includes
    // y, offset and all, even though followY is off.
    EXPECT_EQ(follower.transform().position(), Vec3(10, 3, 0));

    // A threshold of 0 turns jumping off: the target is now 1 away, which is more than 0, yet the
    // follower eases.
    follow.smoothTheshold = 0;
    follow.targets[0]->transform().SetPosition({11, 0, 0});
    world.Frame(0.02f);
    // The gap of 1 times smoothForce 1 times 0.02 s gives a move of 0.02.
    EXPECT_NEAR(follower.transform().position().x, 10 + 0.02f, 1e-5f) << "eases by smoothForce x time";
    EXPECT_EQ(follower.transform().position().y, 3) << "an axis that is not followed stays";
}

TEST_F(Followers, LookAtPointsItsAxisAtTheTarget) {
    GameObject& turret = At("turret", {0, 0, 0});
    auto& look = turret.AddComponent<LookAt>();
    look.target = &At("target", {5, 0, 0});
    world.Frame(0.01f);
    EXPECT_NEAR(glm::distance(turret.transform().forward(), Vec3(1, 0, 0)), 0, 1e-5f);

    GameObject& sprite = At("sprite", {0, 0, 0});
    auto& flat = sprite.AddComponent<LookAt2d>();
    flat.target = &At("left", {-3, 0, 0});
    world.Frame(0.01f);
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1.
    EXPECT_NEAR(std::abs(glm::dot(sprite.transform().rotation(), Math::Euler({0, 180, 0}))), 1, 1e-5f)
        << "mirrored, not upside down";
    // Both ways turn the sprite's x axis to the left. The half turn about y keeps its up
    // direction, while the one about z that is expected now turns it upside down.
    flat.keepUpright = false;
    world.Frame(0.01f);
    EXPECT_NEAR(std::abs(glm::dot(sprite.transform().rotation(), Math::Euler({0, 0, 180}))), 1, 1e-5f);
}

TEST_F(Followers, ClampsKeepPositionsAndSpeedsInBounds) {
    GameObject& free = At("free", {1e6f, -1e6f, 3});
    free.AddComponent<ClampPosition>();
    GameObject& boxed = At("boxed", {5, 0, -5});
    auto& clamp = boxed.AddComponent<ClampPosition>();
    clamp.xMax = 2;
    clamp.zMin = -1;
    world.Frame(0.01f);
    EXPECT_EQ(free.transform().position(), Vec3(1e6f, -1e6f, 3)) << "fresh bounds never move it";
    // Each bound works by itself: x comes down from 5 to 2, z goes up from -5 to -1, and y, with
    // no bound set, stays.
    EXPECT_EQ(boxed.transform().position(), Vec3(2, 0, -1));

    GameObject& body = At("body", {0, 0, 0});
    auto& rigidbody = body.AddComponent<Rigidbody>();
    // Without gravity the speed after the frame comes from the clamp alone.
    rigidbody.useGravity = false;
    auto& cap = body.AddComponent<ClampVelocity>();
    cap.maxVelocity = 2;
    rigidbody.SetVelocity({0, 0, 10});
    world.Frame(1 / 60.0f);
    EXPECT_NEAR(glm::length(rigidbody.velocity()), 2, 1e-4f);
    // Switched before the velocity is set again, so the 10 is given to a body that is already
    // kinematic.
    rigidbody.SetKinematic(true);
    rigidbody.SetVelocity({0, 0, 10});
    world.Frame(1 / 60.0f);
    EXPECT_NEAR(glm::length(rigidbody.velocity()), 10, 1e-4f) << "a kinematic body is left alone";
}

}  // namespace
