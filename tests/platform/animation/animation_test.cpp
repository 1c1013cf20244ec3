/*
 * Plays clips on a small object and checks the fields they drive, the events they fire and the
 * errors they log. The fixture installs the animation system in a world and builds an inactive
 * object with a probe, an Animation and a child; activating it starts playback unless that is
 * switched off. Tests advance either by world frames, which obey the time scale, or by stepping
 * the animation system directly when one step must span several passes. Results are read back from
 * the probe, the child's transform and the playback state.
 */
#include "platform/animation/animation.h"

#include <gtest/gtest.h>

#include "animation_test_kit.h"
#include "platform/animation/animator.h"
#include "platform/scene/world.h"

namespace {

// Ten frames make 0.5 s, half of the 1 s clips used here.
constexpr float kFrame = 0.05f;

class AnimationTest : public ::testing::Test {
protected:
    AnimationTest() {
        TypeOf<AnimProbe>();
        // Makes Animator known although no object here carries one, so a clip naming it can be
        // read and fails only when it is bound to the object.
        TypeOf<Animator>();
        AnimationSystem::Install(world);
    }

    /// An inactive object with a probe and an Animation holding `clipYaml`, and a child "view".
    GameObject& Make(const std::string& clipYaml) {
        GameObject& object = GameObject::Create("mover");
        // Stays inactive so that a test can change the clip or its settings before enabling starts
        // playback.
        object.SetActive(false);
        GameObject::Create("view", &object.transform());
        // Both pointers follow the newest object, so a test that calls Make repeatedly sees the
        // latest one through them.
        probe = &object.AddComponent<AnimProbe>();
        animation = &object.AddComponent<Animation>();
        animation->clips.push_back(ReadYaml<AnimationClip>(clipYaml));
        return object;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kFrame);
    }

    World world;
    AnimProbe* probe = nullptr;
    Animation* animation = nullptr;
};

// Each track is a straight line over 1 s, so the values at half time are 5, 1 and 0.5.
const char* kMove = R"(
name: move
length: 1
tracks:
  - {type: AnimProbe, member: value, curve: [[0, 0], [1, 10]]}
  - {path: view, member: localPosition.x, curve: [[0, 0], [1, 2]]}
  - {type: AnimProbe, member: tint.a, curve: [[0, 1], [1, 0]]}
)";

TEST_F(AnimationTest, TracksMoveAFieldAndAVectorPart) {
    GameObject& object = Make(kMove);
    Transform& view = *object.transform().Find("view");
    object.SetActive(true);
    EXPECT_TRUE(animation->IsPlaying("move")) << "plays automatically when enabled";

    Frames(10);
    EXPECT_NEAR(probe->value, 5, 1e-4);
    EXPECT_NEAR(view.localPosition().x, 1, 1e-4);
    EXPECT_NEAR(probe->tint.a, 0.5, 1e-4);
    EXPECT_NEAR(animation->state("move")->normalizedTime(), 0.5, 1e-4);

    // With the ten frames before, this makes 1.05 s, just past the end. The fields keep the last
    // pose while the state's time goes back to 0.
    Frames(11);
    EXPECT_FLOAT_EQ(probe->value, 10) << "a clip that wraps once ends on its last pose";
    EXPECT_FLOAT_EQ(view.localPosition().x, 2);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ(animation->state("move")->time, 0) << "and rewinds";
}

/// Asks for an immediate scene load in its first frame.
class Leaver : public Component {
public:
    static void Describe(Type<Leaver>&) {}
    void Frame() override { World::Current().LoadScene("next"); }
};

/// Writes down the probe's value as the outgoing scene is torn down.
class Witness : public Component {
public:
    static void Describe(Type<Witness>&) {}
    AnimProbe* probe = nullptr;
    // Points to a local variable of the test, which must outlive the component because it is
    // written during teardown.
    float* seen = nullptr;
    void Destroyed() override { *seen = probe->value; }
};

TEST_F(AnimationTest, TheOutgoingSceneStopsAnimatingOnceAnImmediateLoadIsAsked) {
    // A source that adds nothing gives an empty scene, so finding no mover afterwards proves that
    // the load happened.
    world.SetSceneSource([](const std::string&, Scene&) {});
    GameObject& object = Make(kMove);
    object.SetActive(true);
    Frames(2);
    const float before = probe->value;
    float seen = -1;
    auto& witness = object.AddComponent<Witness>();
    witness.probe = probe;
    witness.seen = &seen;
    GameObject::Create("leaver").AddComponent<Leaver>();
    // The scene load is asked for and carried out within this frame. Had the clip still moved
    // first, the witness would have seen about 1.5 and not the 1 left by two frames.
    world.Frame(kFrame);
    EXPECT_FALSE(GameObject::Find("mover")) << "the load took effect";
    EXPECT_GT(before, 0);
    EXPECT_FLOAT_EQ(seen, before) << "the clip held still in the frame that asked for the load";
}

TEST_F(AnimationTest, StatesHoldSpeedTimeAndStopAtTimeScaleZero) {
    LogLines log;
    GameObject& object = Make(kMove);
    animation->playAutomatically = false;
    object.SetActive(true);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FALSE(animation->Play("nothing"));
    EXPECT_EQ(log.Count(LogKind::Warning), 1u);

    // Stretched to last 0.25 s: speed = length / duration.
    AnimationState& move = *animation->state("move");
    // A length of 1 over 0.25 gives speed 4, so five frames of 0.05 s cover the whole clip.
    move.speed = move.length() / 0.25f;
    ASSERT_TRUE(animation->Play());
    Frames(5);
    EXPECT_FALSE(animation->IsPlaying("move"));
    EXPECT_FLOAT_EQ(probe->value, 10);

    move.speed = 1;
    ReadContext ctx;
    TypeOf<Animation>().FindAction("Play")->invoke(animation, YAML::Node("move"), ctx);  // as the drive tool calls it
    // Two frames bring the value to 1, and the five at time scale 0 must leave it there.
    Frames(2);
    world.SetTimeScale(0);
    Frames(5);
    EXPECT_NEAR(probe->value, 1, 1e-4) << "plays on scaled time";
    world.SetTimeScale(1);

    move.SetNormalizedTime(1);  // jumps to the end
    Frames(1);
    EXPECT_FLOAT_EQ(probe->value, 10);
    EXPECT_FALSE(animation->isPlaying());

    // Sampled at a normalised time without playing on.
    move.enabled = true;
    move.SetNormalizedTime(0.25f);
    animation->Sample();
    EXPECT_FLOAT_EQ(probe->value, 2.5f);
    animation->Stop();
    EXPECT_FALSE(move.enabled);
    EXPECT_EQ(move.time, 0);

    object.SetActive(false);
    EXPECT_EQ(AnimationSystem::playerCount(), 0u) << "only enabled players on active objects are stepped";
}

// Events with a Note of their own name; playback steps by hand, so a step can span many passes.
struct EventCase {
    const char* name;
    const char* wrap;
    std::vector<double> steps;
    std::vector<std::string> notes;
};

TEST_F(AnimationTest, EventsFireOncePerPassAlsoAcrossABigStep) {
    // An event on a turning point fires once, not once for each pass that meets there. A ping-pong
    // step of 3.1 therefore passes start 0, mid 0.5, end 1, mid 1.5, start 2, mid 2.5 and end 3.
    // In the loop cases an end and the next start both fire at the same boundary, in that order.
    const EventCase cases[] = {
        {"loop", "loop", {0.25, 0.5, 0.5}, {"start", "mid", "end", "start"}},
        {"loop over a big step",
         "loop",
         {0.25, 3},
         {"start", "mid", "end", "start", "mid", "end", "start", "mid", "end", "start"}},
        {"ping-pong turns once", "ping-pong", {0.25, 1, 1}, {"start", "mid", "end", "mid", "start"}},
        {"ping-pong over a big step", "ping-pong", {3.1}, {"start", "mid", "end", "mid", "start", "mid", "end"}},
        {"once ends", "once", {5, 1}, {"start", "mid", "end"}},
        {"clamp-forever holds", "clamp-forever", {0.6, 5, 1}, {"start", "mid", "end"}},
    };
    for (const EventCase& c : cases) {
        // The events are written latest first but must fire in time order. The one at 0 names no
        // type and still reaches the probe's Note.
        GameObject& object = Make(std::string(R"({name: tick, length: 1, wrapMode: )") + c.wrap + R"(, events: [
            {time: 1, type: AnimProbe, action: Note, argument: end},
            {time: 0.5, type: AnimProbe, action: Note, argument: mid},
            {time: 0, action: Note, argument: start}]})");
        object.SetActive(true);
        for (double step : c.steps) AnimationSystem::Step(static_cast<float>(step), static_cast<float>(step));
        EXPECT_EQ(probe->notes, c.notes) << c.name;
        // Removes this case's player before the next is made, so that the static Step does not go
        // on moving it.
        Destroy(object);
        world.Frame(0);
    }
}

TEST_F(AnimationTest, AnEventWhoseActionTakesAReferenceIsCalled) {
    // The argument none stands for an empty reference, so the action is still called and notes
    // that it aims at nothing.
    GameObject& object =
        Make(R"({name: aim, length: 1, events: [{time: 0.5, type: AnimProbe, action: Aim, argument: none}]})");
    object.SetActive(true);
    AnimationSystem::Step(0.6f, 0.6f);
    EXPECT_EQ(probe->notes, (std::vector<std::string>{"aim at nothing"}));
}

TEST_F(AnimationTest, AnEventThatStopsPlaybackEndsTheStep) {
    GameObject& object = Make(R"({name: halt, length: 1, wrapMode: loop, events: [
        {time: 0.5, type: Animation, action: Stop},
        {time: 0.7, type: AnimProbe, action: Note, argument: late}]})");
    object.SetActive(true);
    // A step of 3 would span three passes. The stop at 0.5 must cancel the rest of it, so the
    // event at 0.7 never fires, not even in a later pass.
    AnimationSystem::Step(3, 3);
    EXPECT_TRUE(probe->notes.empty());
    EXPECT_FALSE(animation->isPlaying());
}

TEST_F(AnimationTest, ABadBindingIsLoggedOnceAndTheRestPlays) {
    LogLines log;
    GameObject& object = Make(R"(
name: shaky
length: 1
wrapMode: loop
tracks:
  - {path: nowhere, member: localPosition.x, curve: 1}
  - {type: Animator, member: speed, curve: 1}
  - {type: AnimProbe, member: value, part: x, curve: 1}
  - {type: AnimProbe, member: value, curve: 4}
events:
  - {time: 0.5, type: Animator, action: Rebind}
)");
    object.SetActive(true);
    // Thirty frames are 1.5 s of a looping clip, so the bad bindings come up repeatedly. Stopping
    // and playing again must not log them a second time either.
    Frames(30);
    animation->Stop();
    animation->Play("shaky");
    Frames(30);
    // The one sound track still holds its constant 4.
    EXPECT_FLOAT_EQ(probe->value, 4);
    ASSERT_EQ(log.Count(LogKind::Error), 4u);
    // Expected in the order of the clip: a missing child, a missing component, a part asked of a
    // plain number, then the event. Every message must also name the clip and the object.
    const char* named[] = {"nowhere", "no Animator", "part 'x'", "Rebind"};
    for (size_t i = 0; i < 4; ++i) {
        const std::string& line = log.lines[i].second;
        EXPECT_NE(line.find("shaky"), std::string::npos) << line;
        EXPECT_NE(line.find("mover"), std::string::npos) << line;
        EXPECT_NE(line.find(named[i]), std::string::npos) << line;
    }
}

}  // namespace
