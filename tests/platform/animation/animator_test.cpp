/*
 * Builds animators from short YAML controllers, steps them with fixed times and checks the state
 * reached, the values written into the probe and the lines logged. The fixture's Make gives a new
 * object a probe and an animator, then reads the controller into it. Most tests call Update
 * themselves so that they control each step; the time scale test runs world frames instead,
 * because scaling and disabling act there. The last test needs no world: it reads broken
 * controllers and checks the line and message of the error.
 */
#include "platform/animation/animator.h"

#include <functional>

#include <gtest/gtest.h>

#include "animation_test_kit.h"
#include "platform/scene/world.h"

namespace {

// The starting values hold idle in place: on is false, step 1 is neither above 2 nor equal to 0,
// and speed 1 is not below 0.5. Each case therefore has to change one parameter to leave. The
// transition to jumping names no from state, so it applies from any state. The state jumping and
// its clip jump differ in name, which shows that lookups go by the state's name.
const char* kController = R"(
controller:
  defaultState: idle
  parameters:
    - {name: on, type: bool}
    - {name: step, type: int, value: 1}
    - {name: speed, type: float, value: 1}
    - {name: jump, type: trigger}
  states:
    - {name: idle, clip: {name: idle, length: 1}, loop: true}
    - {name: lit, clip: {name: lit, length: 1}}
    - {name: counted, clip: {name: counted, length: 1}}
    - {name: exact, clip: {name: exact, length: 1}}
    - {name: slow, clip: {name: slow, length: 1}}
    - name: jumping
      clip:
        name: jump
        length: 1
        tracks: [{type: AnimProbe, member: value, curve: [[0, 0], [1, 1]]}]
        events: [{time: 0.5, type: AnimProbe, action: Note, argument: land}]
  transitions:
    - {to: jumping, conditions: [{parameter: jump, mode: true}]}
    - {from: idle, to: lit, conditions: [{parameter: on, mode: true}]}
    - {from: lit, to: idle, conditions: [{parameter: on, mode: false}]}
    - {from: idle, to: counted, conditions: [{parameter: step, mode: greater, value: 2}]}
    - {from: idle, to: exact, conditions: [{parameter: step, mode: equals, value: 0}]}
    - {from: idle, to: slow, conditions: [{parameter: speed, mode: less, value: 0.5}]}
    - {from: jumping, to: idle, exitTime: 1}
)";

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() { AnimationSystem::Install(world); }

    // Each call overwrites probe with the newest object's, so a test with two animators must keep
    // a reference to the first probe before calling again.
    Animator& Make(const char* fields = kController) {
        GameObject& object = GameObject::Create("hero");
        probe = &object.AddComponent<AnimProbe>();
        Animator& animator = object.AddComponent<Animator>();
        ReadFields(animator, fields);
        return animator;
    }

    World world;
    AnimProbe* probe = nullptr;
};

TEST_F(AnimatorTest, TransitionsOnEachKindOfParameter) {
    struct Case {
        const char* name;
        std::function<void(Animator&)> set;
        const char* expected;
    };
    const Case cases[] = {
        {"nothing set", [](Animator&) {}, "idle"},
        {"bool true", [](Animator& a) { a.SetBool("on", true); }, "lit"},
        {"int greater", [](Animator& a) { a.SetInteger("step", 3); }, "counted"},
        {"int not greater", [](Animator& a) { a.SetInteger("step", 2); }, "idle"},
        {"int equals", [](Animator& a) { a.SetInteger("step", 0); }, "exact"},
        {"float less", [](Animator& a) { a.SetFloat("speed", 0.25f); }, "slow"},
        {"trigger from any state", [](Animator& a) { a.SetTrigger("jump"); }, "jumping"},
        {"trigger through the member table, as the drive tool calls it",
         [](Animator& a) {
             // The argument arrives as a YAML node and is converted on the way to SetTrigger, so
             // this covers the action's registration as well as the trigger.
             ReadContext ctx;
             TypeOf<Animator>().FindAction("SetTrigger")->invoke(&a, YAML::Node("jump"), ctx);
         },
         "jumping"},
        {"trigger reset before use",
         [](Animator& a) {
             a.SetTrigger("jump");
             a.ResetTrigger("jump");
         },
         "idle"},
        {"bool false back",
         [](Animator& a) {
             a.SetBool("on", true);
             // This step takes the animator to lit. Without it, on would be false again before any
             // transition was tested, and the case would end in idle without using the way back.
             a.Update(0.1f);
             a.SetBool("on", false);
         },
         "idle"},
    };
    for (const Case& c : cases) {
        Animator& animator = Make();
        c.set(animator);
        animator.Update(0.1f);
        EXPECT_EQ(animator.currentStateName(), c.expected) << c.name;
        EXPECT_EQ(animator.currentStateHash(), Animator::StringToHash(c.expected)) << c.name;
        // Every case starts from a new animator, so no parameter or state carries over; the frame
        // of length 0 lets the world run without moving time on.
        Destroy(animator.gameObject());
        world.Frame(0);
    }
    // Guards the hash checks above, which a hash that is equal for all names would also pass.
    EXPECT_NE(Animator::StringToHash("idle"), Animator::StringToHash("lit"));
}

TEST_F(AnimatorTest, ExitTimeAndTriggersAreUsedUp) {
    Animator& animator = Make();
    animator.SetTrigger("jump");
    animator.Update(0.1f);
    ASSERT_EQ(animator.currentStateName(), "jumping");
    // Index 3 is jump, the fourth parameter in kController; reordering that list breaks this
    // check.
    EXPECT_EQ(animator.parameters()[3].value, 0) << "the transition used the trigger up";
    EXPECT_FLOAT_EQ(probe->value, 0) << "the state entered writes its first pose at once";

    // The 0.1 s step that took the transition does not count towards the new state, so 0.5 s here
    // gives exactly 0.5. The next step reaches 1.1, past the exit time of 1, and the event at 0.5
    // must have fired once by then.
    animator.Update(0.5f);
    EXPECT_EQ(animator.currentStateName(), "jumping");
    EXPECT_FLOAT_EQ(animator.currentStateInfo().normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(probe->value, 0.5f);
    animator.Update(0.6f);
    EXPECT_EQ(animator.currentStateName(), "idle") << "left at its exit time";
    EXPECT_EQ(probe->notes, std::vector<std::string>{"land"});

    // Play takes a normalized time and writes the pose without waiting for an Update.
    animator.Play("jumping", 0.75f);
    EXPECT_FLOAT_EQ(probe->value, 0.75f);
    AnimatorStateInfo info = animator.currentStateInfo();
    EXPECT_EQ(info.hash, Animator::StringToHash("jumping"));
    EXPECT_FLOAT_EQ(info.length, 1);
    animator.speed = 0.5f;
    // 0.75 + 0.4 * 0.5 / 1 = 0.95, which stays below the exit time, so the state is still jumping
    // when it is read.
    animator.Update(0.4f);
    EXPECT_FLOAT_EQ(animator.currentStateInfo().normalizedTime, 0.95f) << "the animator's speed scales its steps";
}

TEST_F(AnimatorTest, UnscaledModeKeepsRunningAtTimeScaleZero) {
    const char* looping = R"(
controller:
  parameters: [{name: rate, type: float, value: 2}]
  states:
    - {name: spin, speedParameter: rate, loop: true,
       clip: {name: spin, length: 1, tracks: [{type: AnimProbe, member: value, curve: [[0, 0], [1, 1]]}]}}
)";
    Animator& scaled = Make(looping);
    // Taken before the second Make, which points probe at the other object.
    AnimProbe& scaledProbe = *probe;
    Animator& unscaled = Make(looping);
    // Reads one more field into a component that already has its controller; the fields that the
    // text leaves out keep their values.
    ReadFields(unscaled, "updateMode: unscaled");
    AnimProbe& unscaledProbe = *probe;

    world.SetTimeScale(0);
    for (int i = 0; i < 4; ++i) world.Frame(0.05f);
    EXPECT_FLOAT_EQ(scaledProbe.value, 0);
    EXPECT_NEAR(unscaledProbe.value, 0.4, 1e-4) << "4 frames of 0.05 s at the speed parameter's rate 2";
    EXPECT_FLOAT_EQ(unscaled.currentStateInfo().speed, 2);

    world.SetTimeScale(1);
    scaled.SetEnabled(false);
    world.Frame(0.05f);
    EXPECT_FLOAT_EQ(scaledProbe.value, 0) << "a disabled animator is not stepped";
    scaled.SetEnabled(true);
    // Only this frame counts: 0.05 s at rate 2 gives 0.1. The frame spent disabled is not made up
    // for afterwards.
    world.Frame(0.05f);
    EXPECT_NEAR(scaledProbe.value, 0.1, 1e-4);
}

TEST_F(AnimatorTest, UnknownParametersWarnAndChangeNothing) {
    LogLines log;
    Animator& animator = Make();
    animator.SetBool("missing", true);
    animator.SetFloat("on", 1);  // a bool, not a float
    EXPECT_EQ(animator.GetInteger("missing"), 0);
    // One warning each for the unknown SetBool, the SetFloat on a bool and the unknown GetInteger,
    // which answers 0. The count of 4 further down also shows that GetBool and HasParameter add
    // none.
    EXPECT_EQ(log.Count(LogKind::Warning), 3u);
    EXPECT_FALSE(animator.GetBool("on"));
    EXPECT_TRUE(animator.HasParameter("jump"));
    EXPECT_FALSE(animator.HasParameter("missing"));
    animator.Play("nowhere");
    EXPECT_EQ(animator.currentStateName(), "idle");
    EXPECT_EQ(log.Count(LogKind::Warning), 4u);
    EXPECT_EQ(log.Count(LogKind::Error), 0u);

    // Parameters come back to their starting values when the animator is rebound onto a changed controller.
    animator.SetInteger("step", 7);
    // Removes jump, the last parameter, while the transition to jumping still tests it. Rebind
    // then logs one error for that transition, keeps the animator usable and puts step back from 7
    // to 1.
    animator.controller.parameters.pop_back();
    animator.Rebind();
    EXPECT_EQ(animator.GetInteger("step"), 1);
    EXPECT_FALSE(animator.HasParameter("jump"));
    EXPECT_EQ(log.Count(LogKind::Error), 1u) << "the transition that tests the trigger is refused";
}

}  // namespace

namespace {

TEST(AnimatorController, NamesThatItDoesNotHaveAreRefusedAtTheirLine) {
    struct Case {
        const char* text;
        int line;
        const char* message;
    };
    const std::string head =
        "parameters:\n"
        "  - {name: on, type: bool}\n"
        "  - {name: speed, type: float}\n";  // the cases start on line 4
    const Case cases[] = {
        {"states: [{name: idle}]\ndefaultState: idel\n", 5, "there is no state idel"},
        {"states: [{name: idle}]\ntransitions:\n  - {to: runing}\n", 6, "leads to a state that is not there: runing"},
        {"states: [{name: idle}]\ntransitions:\n  - {from: nowhere, to: idle}\n", 6,
         "leaves a state that is not there: nowhere"},
        {"states: [{name: idle}]\ntransitions:\n  - to: idle\n    conditions: [{parameter: of}]\n", 7, "not there: of"},
        {"states: [{name: idle}]\ntransitions:\n  - to: idle\n    conditions:\n      - {parameter: on, mode: "
         "greater}\n",
         8, "does not fit its type"},
        {"states: [{name: idle}]\ntransitions:\n  - to: idle\n    conditions:\n      - {parameter: speed, mode: "
         "true}\n",
         8, "does not fit its type"},
        {"states:\n  - {name: idle, speedParameter: on}\n", 5, "has no float parameter on"},
    };
    for (const Case& c : cases) {
        try {
            ReadYaml<AnimatorController>(head + c.text);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "read: " << c.text;
        } catch (const ContentError& error) {
            EXPECT_EQ(error.line(), c.line) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
