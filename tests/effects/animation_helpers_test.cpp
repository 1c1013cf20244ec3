/*
 * Checks components that adjust transforms or animation clips, mostly by building small scenes by
 * hand and stepping a World frame by frame. Where a component reads its settings as it starts, the
 * object is built inactive, given its fields and then activated, so that it starts with the values
 * under test. The inverse kinematics tests share a fixture that builds a straight chain of bones,
 * so expected end positions follow from the bone lengths alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "effects/animation_helpers.h"
#include "effects/limit_rotation.h"
#include "effects/random_placement.h"
#include "effects/simple_ccd.h"
#include "platform/core/random.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

namespace {

TEST(LimitRotation, AnglesAreTakenModulo360WithTheirSignAndClamped) {
    struct Case {
        float angle, want;
    };
    // The remainder keeps its sign and no wrap to the shorter way round happens: 350 is far above
    // 90 and gives 90 rather than 0, 400 leaves 40, and -350 stays negative and gives 0 rather
    // than 10.
    for (const Case& c : {Case{120, 90}, Case{350, 90}, Case{45, 45}, Case{-30, 0}, Case{400, 40}, Case{-350, 0}})
        EXPECT_FLOAT_EQ(LimitRotation::ClampAngle(c.angle, 0, 90), c.want) << c.angle;

    World world;
    GameObject& arm = GameObject::Create("arm");
    LimitRotation& limit = arm.AddComponent<LimitRotation>();
    limit.limitZ = true;
    limit.max = {0, 0, 90};
    // Only z has a limit, so x starts at a nonzero 10 to show that it survives the write-back of
    // the clamped angles.
    arm.transform().SetLocalEulerAngles({10, 0, 120});
    world.Frame(1 / 60.0f);
    Vec3 angles = arm.transform().localEulerAngles();
    EXPECT_NEAR(angles.z, 90, 1e-3f);
    EXPECT_NEAR(angles.x, 10, 1e-3f) << "axes without a limit are left alone";
}

TEST(RandomPlacement, ARotationComesFromTheListAndTheScaleFromBetweenTheTwo) {
    World world;
    Random::Seed(3);
    std::vector<Vec3> rotations{{0, 90, 0}, {0, 180, 0}, {0, 270, 0}};
    int seen[3] = {0, 0, 0};
    for (int i = 0; i < 60; ++i) {
        GameObject& rock = GameObject::Create("rock");
        // Inactive while the components are added, so that they pick their random values from the
        // lists and ranges set below and not from defaults.
        rock.SetActive(false);
        rock.AddComponent<RandomRotations>().rotations = rotations;
        RandomScale& scale = rock.AddComponent<RandomScale>();
        scale.minScale = {1, 2, 3};
        scale.maxScale = {2, 4, 6};
        rock.SetActive(true);
        world.Frame(1 / 60.0f);
        float y = rock.transform().eulerAngles().y;
        // Turns 90, 180 and 270 degrees into the list indices 0, 1 and 2; rounding absorbs the
        // error of reading the angle back from the transform.
        int k = static_cast<int>(std::lround(y / 90)) - 1;
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 3);
        ++seen[k];
        Vec3 s = rock.transform().localScale();
        EXPECT_GE(s.x, 1);
        EXPECT_LE(s.x, 2);
        // The maximum is twice the minimum on all three axes, so a shared t gives (1, 2, 3) * (1 +
        // t) and y and z stay fixed multiples of x. A separate t for each axis would break the
        // ratio.
        EXPECT_NEAR(s.y, 2 * s.x, 1e-4f) << "one t for all axes";
        EXPECT_NEAR(s.z, 3 * s.x, 1e-4f);
    }
    // An even pick gives about 20 of 60 for each rotation; the fixed seed keeps the counts from
    // varying between runs.
    for (int count : seen) EXPECT_GT(count, 5);
}

TEST(AnimationHelpers, ADurationInSecondsSetsTheSpeedOfEveryClipOnceForEachNewValue) {
    World world;
    GameObject& object = GameObject::Create("spinner");
    object.SetActive(false);
    Animation& clips = object.AddComponent<Animation>();
    AnimationClip spin;
    spin.name = "spin";
    spin.length = 1;
    clips.clips = {spin};
    SetAnimationDuration& duration = object.AddComponent<SetAnimationDuration>();
    duration.duration = 2;
    object.SetActive(true);
    ASSERT_EQ(clips.states().size(), 1u);
    // Speed is clip length over duration: 1 / 2 = 0.5, and after the change to 4 below, 1 / 4 =
    // 0.25.
    EXPECT_FLOAT_EQ(clips.states()[0].speed, 0.5f);
    // A marker that no duration here would produce, so a needless rewrite of the speed would show.
    clips.states()[0].speed = 3;
    duration.SetDuration(2);  // the same: nothing changes
    world.Frame(1 / 60.0f);
    EXPECT_FLOAT_EQ(clips.states()[0].speed, 3);
    duration.duration = 4;  // as an animation would write it
    world.Frame(1 / 60.0f);
    EXPECT_FLOAT_EQ(clips.states()[0].speed, 0.25f);
}

// Builds a chain for the solver and keeps plain pointers to its end and target, which the tests
// move and measure. Make must run before a test uses either pointer.
class Chain : public ::testing::Test {
protected:
    /// A root at the origin with bones of `lengths` along +x, the last child being the end.
    SimpleCCD& Make(std::vector<float> lengths) {
        GameObject& root = GameObject::Create("root");
        // The solver is added to an inactive root and activated only once its target and end are
        // set.
        root.SetActive(false);
        Transform* parent = &root.transform();
        for (float length : lengths) {
            GameObject& bone = GameObject::Create("bone", parent);
            bone.transform().SetLocalPosition({length, 0, 0});
            parent = &bone.transform();
        }
        // After the loop, parent is the last bone made. With no lengths it would still be the
        // root, an end that the solver rejects, so pass at least one.
        end = &parent->gameObject();
        target = &GameObject::Create("target");
        SimpleCCD& solver = root.AddComponent<SimpleCCD>();
        solver.target = target;
        solver.endTransform = end;
        root.SetActive(true);
        return solver;
    }
    World world;
    GameObject* end = nullptr;
    GameObject* target = nullptr;
};

TEST_F(Chain, AnArmBendsUntilItsEndReachesAReachableTarget) {
    SimpleCCD& solver = Make({2, 2, 1});
    solver.iterations = 10;
    // The bones reach 5 in all and the target lies about 2.7 from the root, so the chain has to
    // fold to get there.
    target->transform().SetPosition({1, 2.5f, 0});
    world.Frame(1 / 60.0f);
    EXPECT_LT(glm::distance(end->transform().position(), target->transform().position()), 0.05f);
    EXPECT_NEAR(end->transform().position().z, 0, 1e-4f) << "it stays in its plane";
}

TEST_F(Chain, AOneBoneChainTurnsOnlyTheRootAndNoIterationsTurnNothing) {
    SimpleCCD& solver = Make({2});
    // Farther away than the bone is long: the end can only point at it, stopping at (0, 2, 0) with
    // the root turned by 90 degrees.
    target->transform().SetPosition({0, 5, 0});
    solver.iterations = 0;
    world.Frame(1 / 60.0f);
    EXPECT_NEAR(end->transform().position().x, 2, 1e-5f);
    solver.iterations = 1;
    world.Frame(1 / 60.0f);
    EXPECT_NEAR(end->transform().position().x, 0, 1e-4f);
    EXPECT_NEAR(end->transform().position().y, 2, 1e-4f);
    EXPECT_NEAR(solver.transform().eulerAngles().z, 90, 1e-3f);
    world.Frame(1 / 60.0f);  // already pointing at it: stays
    EXPECT_NEAR(solver.transform().eulerAngles().z, 90, 1e-3f);
}

TEST_F(Chain, AnEndOutsideTheChainIsAnErrorAndTurnsNothing) {
    SimpleCCD& solver = Make({1});
    GameObject& stray = GameObject::Create("stray");
    GameObject& tip = GameObject::Create("tip", &stray.transform());
    tip.transform().SetLocalPosition({1, 0, 0});
    target->transform().SetPosition({0, 3, 0});
    // A direct call throws, while the same fault met during a frame must not escape from
    // world.Frame.
    for (GameObject* outside : {&tip, &solver.gameObject()}) {  // in another tree, and the solver itself
        solver.endTransform = outside;
        EXPECT_THROW(solver.CalculateIK(), std::runtime_error) << outside->path();
    }
    solver.endTransform = &tip;
    world.Frame(1 / 60.0f);  // the after-frame step reports it and goes on
    EXPECT_NEAR(tip.transform().position().x, 1, 1e-5f) << "the stray tree is not turned";
    EXPECT_NEAR(solver.transform().eulerAngles().z, 0, 1e-5f);
}

}  // namespace
