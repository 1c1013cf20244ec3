// A steady frame of animation allocates nothing.

#include <gtest/gtest.h>

#include "animation_test_kit.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/scene/world.h"
#include "support/allocations.h"

namespace {

// Warms up a looping object with both animation components, then counts allocations over 300
// frames that include events, parameter changes and state transitions.
TEST(AnimationSteadyState, AFrameAllocatesNothing) {
    World world;
    AnimationSystem::Install(world);
    GameObject& object = GameObject::Create("looper");
    // Kept inactive until both components have their fields, so they first become active with
    // their clips in place.
    object.SetActive(false);
    GameObject::Create("view", &object.transform());
    AnimProbe& probe = object.AddComponent<AnimProbe>();
    Animation& animation = object.AddComponent<Animation>();
    ReadFields(animation, R"(
clips:
  - name: bob
    length: 0.3
    wrapMode: ping-pong
    tracks:
      - {path: view, member: localPosition.y, curve: [[0, 0], [0.3, 1]]}
      - {type: AnimProbe, member: tint.r, curve: [[0, 0], [0.3, 1]]}
    events: [{time: 0.1, type: AnimProbe, action: Hit}, {time: 0.2, type: AnimProbe, action: Note, argument: x}]
)");
    Animator& animator = object.AddComponent<Animator>();
    ReadFields(animator, R"(
controller:
  parameters: [{name: rate, type: float, value: 1}, {name: go, type: trigger}]
  states:
    - {name: a, loop: true, speedParameter: rate,
       clip: {name: a, length: 0.2, tracks: [{type: AnimProbe, member: value, curve: [[0, 0], [0.2, 1]]}],
              events: [{time: 0.1, type: AnimProbe, action: Hit}]}}
    - {name: b, clip: {name: b, length: 0.1, tracks: [{type: AnimProbe, member: value, curve: 5}]}}
  transitions:
    - {from: a, to: b, conditions: [{parameter: go}, {parameter: rate, mode: greater, value: 0.5}]}
    - {from: b, to: a, exitTime: 1}
)");
    object.SetActive(true);
    // Note appends to this vector, whose growth would otherwise be counted as an allocation of the
    // animation.
    probe.notes.reserve(1000);
    // Sends the animator through b during the warm-up: b lasts 0.1 s and returns to a, well within
    // the 0.5 s of 30 frames.
    animator.SetTrigger("go");
    for (int i = 0; i < 30; ++i) world.Frame(1 / 60.0f);  // every state has played once, so all is bound
    ASSERT_EQ(animator.currentStateName(), "a");

    int hitsBefore = probe.hits;
    int64_t before = Allocations::Count();
    for (int i = 0; i < 300; ++i) {
        animator.SetFloat("rate", 1 + static_cast<float>(i % 3) * 0.1f);
        // Fires at frames 0, 40 and so on up to 280. The rate stays between 1 and 1.2, above the
        // 0.5 that the transition also asks for, and 40 frames leave b time to finish.
        if (i % 40 == 0) animator.SetTrigger("go");
        world.Frame(1 / 60.0f);
    }
    EXPECT_EQ(Allocations::Count() - before, 0);
    EXPECT_GT(probe.hits, hitsBefore + 20) << "events fired during the counted frames";
}

}  // namespace
