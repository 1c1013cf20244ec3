/*
 * Checks what a World does over time: events, routines, physics steps, time scale, tags, scene
 * loads and quitting. The tests advance the world by calling Frame with a chosen length, so
 * elapsed time follows from the number of frames and not from a clock. Components and handlers
 * append lines to a shared journal, which the fixture empties before each test, and its order is
 * the evidence. Requests such as Destroy, LoadScene and a routine's waits take effect inside later
 * Frame calls, so the tests look at the state between frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/scene/routine.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

namespace {

// The unnamed namespace keeps this journal, and the Thrower class below, apart from those of the
// same name in lifecycle_test.cpp.
std::vector<std::string> journal;

class Noter : public Component {
public:
    static void Describe(Type<Noter>& type) { type.Field("label", &Noter::label); }
    std::string label = "?";
    Event<> ping;
    void OnPing() { journal.push_back(label + ":ping"); }
    void Destroyed() override { journal.push_back(label + ":Destroyed"); }
    void Quitting() override { journal.push_back(label + ":Quitting"); }
};

Noter& Add(GameObject& object, std::string label) {
    auto& n = object.AddComponent<Noter>();
    n.label = std::move(label);
    return n;
}

class Worlds : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    World world;
    // Thirty frames of this length make half a second, the figure behind most of the frame counts
    // below.
    static constexpr float kFrame = 1 / 60.0f;
};

TEST_F(Worlds, DestroyingAListenerInTheMiddleOfAnEventStillLetsItHearThatEvent) {
    Noter& source = Add(GameObject::Create("source"), "source");
    Noter& a = Add(GameObject::Create("a"), "a");
    Noter& b = Add(GameObject::Create("b"), "b");
    // The handler outlives b, so it holds a Ref, which empties when b goes. On the second Raise
    // the check fails and nothing is destroyed again.
    Ref<Noter> bRef(&b);
    source.ping.Add(&a, [&] {
        journal.push_back("a:ping");
        if (bRef) Destroy(bRef->gameObject());  // takes effect at the end of the frame
    });
    // The subscription belongs to b and ends with it, which is why the second Raise adds only
    // "a:ping".
    source.ping.Add(&b, &Noter::OnPing);
    source.ping.Raise();
    world.Frame(kFrame);
    source.ping.Raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:ping", "b:ping", "b:Destroyed", "a:ping"}));
}

class Waiter : public Component {
public:
    static void Describe(Type<Waiter>&) {}
    std::vector<std::string>* out = &journal;
    // The routine runs at once up to its first co_await, so "begin" is written in the frame that
    // calls Started.
    void Started() override { StartRoutine(Run()); }
    Routine Run() {
        out->push_back("begin");
        co_await NextFrame();
        out->push_back("next frame");
        co_await WaitSeconds(0.5);
        out->push_back("half a second");
        co_await NextPhysicsStep();
        out->push_back("physics step");
    }
};

TEST_F(Worlds, RoutinesWaitAcrossFramesAndEndWithTheirOwner) {
    GameObject& object = GameObject::Create("waiter");
    object.AddComponent<Waiter>();
    world.Frame(kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"begin"}));
    world.Frame(kFrame);
    EXPECT_EQ(journal.back(), "next frame");
    // The half second starts counting in the frame that wrote "next frame". After 29 more frames
    // about 0.483 s have passed; the thirtieth completes the 0.5 s.
    for (int i = 0; i < 29; ++i) world.Frame(kFrame);
    EXPECT_EQ(journal.back(), "next frame");
    world.Frame(kFrame);
    EXPECT_EQ(journal.back(), "half a second");
    // The timed wait ends after its own frame's physics has run, so the next physics step comes
    // only with the next frame.
    world.Frame(kFrame);
    EXPECT_EQ(journal.back(), "physics step");

    journal.clear();
    GameObject& other = GameObject::Create("other");
    other.AddComponent<Waiter>();
    world.Frame(kFrame);
    Destroy(other);  // at the end of the next frame, in which the routine still resumes once
    world.Frame(kFrame);
    // A full second, more than the 0.5 s wait, so a routine that had outlived its owner would have
    // written "half a second" by now.
    for (int i = 0; i < 60; ++i) world.Frame(kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"begin", "next frame"}));
}

/// Starts a routine in its physics step, as a contact handler does, that waits for the next physics step.
class Thrower : public Component {
public:
    static void Describe(Type<Thrower>&) {}
    int* step = nullptr;
    bool thrown = false;
    void PhysicsStep() override {
        // Limits the hook to a single throw, however many steps follow.
        if (thrown) return;
        thrown = true;
        StartRoutine(Land());
    }
    Routine Land() {
        journal.push_back("thrown after " + std::to_string(*step));
        co_await NextPhysicsStep();
        journal.push_back("landed after " + std::to_string(*step));
    }
};

// Step 1: the hook throws while the counter is 0, then physics makes it 1. The routine doesn't
// resume at the end of that same step but after the physics of step 2, hence "landed after 2". The
// routine started within the physics of step 3 likewise skips the rest of step 3 and lands after
// 4.
TEST_F(Worlds, ARoutineStartedInAPhysicsStepResumesAtTheNextOne) {
    int step = 0;  // the physics steps whose physics has run: a step's hooks come before its physics, routines after
    world.SetSystem(Phase::Physics, [&](float) {
        ++step;
        // A contact handler: the physics system runs after the PhysicsStep hooks of the same step.
        if (step == 3) {
            Thrower& late = GameObject::Create("contact").AddComponent<Thrower>();
            // Set before the routine starts, because Land reads the counter before its first wait.
            late.step = &step;
            // The routine is started by hand here; without this the object's own PhysicsStep hook
            // would start a second one in step 4.
            late.thrown = true;
            late.StartRoutine(late.Land());
        }
    });
    GameObject::Create("hook").AddComponent<Thrower>().step = &step;
    // Frames of exactly one physics step, so that frames and steps count alike.
    for (int i = 0; i < 3; ++i) world.Frame(World::kPhysicsStep);
    EXPECT_EQ(journal, (std::vector<std::string>{"thrown after 0", "landed after 2", "thrown after 3"}));
    world.Frame(World::kPhysicsStep);
    EXPECT_EQ(journal.back(), "landed after 4");
}

/// Waits in real time, as an advert's close delay does while the game stands still.
class RealWaiter : public Component {
public:
    static void Describe(Type<RealWaiter>&) {}
    void Started() override { StartRoutine(Run()); }
    Routine Run() {
        co_await WaitRealSeconds(0.4);
        journal.push_back("real 0.4 s");
    }
};

TEST_F(Worlds, ADelayedDestroyCountsGameTimeAndARealWaitRealTime) {
    GameObject& victim = GameObject::Create("victim");
    Ref<GameObject> victimRef(&victim);
    Destroy(victim, 0.5f);
    world.SetTimeScale(0.5f);
    // At half speed each frame adds 1/120 s of game time: 59 frames give about 0.492 s, and the
    // sixtieth reaches the 0.5 s delay.
    for (int i = 0; i < 59; ++i) world.Frame(kFrame);
    EXPECT_TRUE(victimRef) << "0.49 s of game time";
    world.Frame(kFrame);
    EXPECT_FALSE(victimRef);

    GameObject::Create("advert").AddComponent<RealWaiter>();
    world.SetTimeScale(0);
    // Started runs in the first of these frames, so only 23 frames of waiting, about 0.383 s, have
    // passed after the loop. The two frames that follow reach 0.4 s with one to spare for
    // rounding.
    for (int i = 0; i < 24; ++i) world.Frame(kFrame);
    EXPECT_TRUE(journal.empty()) << "0.4 s less a frame";
    for (int i = 0; i < 2; ++i) world.Frame(kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"real 0.4 s"}));
}

TEST_F(Worlds, TimeScaleSlowsGameTimeAndPhysicsButNotRealTime) {
    world.SetTimeScale(0.5f);
    int steps = 0;
    world.SetSystem(Phase::Physics, [&](float) { ++steps; });
    for (int i = 0; i < 60; ++i) world.Frame(kFrame);
    EXPECT_NEAR(world.time(), 0.5, 1e-4);
    EXPECT_NEAR(world.unscaledTime(), 1.0, 1e-4);
    // Sixty steps in half a second of game time is one step for each 1/120 s, so physics follows
    // the scaled time.
    EXPECT_EQ(steps, 60);
    world.Frame(1.0f);
    EXPECT_NEAR(world.unscaledDeltaTime(), World::kMaxFrame, 1e-6) << "a frame counts as at most 1/20 s";
}

TEST_F(Worlds, TagsFindLiveActiveObjectsOnly) {
    GameObject& a = GameObject::Create("a");
    a.SetTag("music");
    EXPECT_EQ(GameObject::FindWithTag("music"), &a);
    a.SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("music"), nullptr);
    // Makes the object active again, so that the last lookup fails because the object is destroyed
    // and not because it is inactive.
    a.SetActive(true);
    Destroy(a);
    world.Frame(kFrame);
    EXPECT_EQ(GameObject::FindWithTag("music"), nullptr);
}

TEST_F(Worlds, SceneLoadsKeepPersistentObjectsAndStopTheOutgoingScene) {
    // The source fills the scene it is handed: it adds a root to that scene, not to the active
    // one, and then wakes it.
    world.SetSceneSource([](const std::string& name, Scene& scene) {
        auto root = GameObject::CreateDetached(name + " root");
        GameObject& made = *root;
        World::Current().AddRoot(std::move(root), scene);
        World::Current().Awaken(made);
    });
    Noter& kept = Add(GameObject::Create("kept"), "kept");
    DontDestroyOnLoad(kept.gameObject());
    Add(GameObject::Create("old"), "old");
    world.LoadScene("shop");
    world.Frame(kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"old:Destroyed"}));
    EXPECT_EQ(world.activeScene().name(), "shop");
    EXPECT_NE(GameObject::Find("kept"), nullptr);
    EXPECT_NE(GameObject::Find("shop root"), nullptr);

    world.SetBuildList({"shop", "main"});
    auto load = world.LoadSceneInBackground(1);
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->name, "main") << "by build index";
    // Set before the next Frame, which would otherwise be free to switch scenes. While it is false
    // the load stops at 0.9 and the old scene stays active; once it is true, the next Frame
    // completes the switch.
    load->allowActivation = false;
    world.Frame(kFrame);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(world.activeScene().name(), "shop") << "the outgoing scene plays on";
    load->allowActivation = true;
    world.Frame(kFrame);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(world.activeScene().name(), "main");
    EXPECT_EQ(world.activeScene().buildIndex(), 1);
}

// Quit does its work within the call, without a Frame. Every Quitting runs before the first
// Destroyed, and DontDestroyOnLoad doesn't spare an object here.
TEST_F(Worlds, QuitRunsTheQuitHooksThenDestroysEverything) {
    Add(GameObject::Create("a"), "a");
    Noter& p = Add(GameObject::Create("p"), "p");
    DontDestroyOnLoad(p.gameObject());
    world.Quit();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Quitting", "p:Quitting", "a:Destroyed", "p:Destroyed"}));
}

class Spawner : public Component {
public:
    static void Describe(Type<Spawner>&) {}
    void Created() override {
        // A component added at run time wakes at once.
        gameObject().AddComponent<Noter>().label = "added";
    }
};

// Spawner's Created runs inside AddComponent, so the Noter it adds is there as soon as that call
// returns. Destroying the component removes it at the end of the frame and leaves its object in
// place.
TEST_F(Worlds, ComponentsAddedAtRunTimeWakeAtOnce) {
    GameObject& o = GameObject::Create("o");
    o.AddComponent<Spawner>();
    ASSERT_NE(o.GetComponent<Noter>(), nullptr);
    Destroy(*o.GetComponent<Noter>());
    world.Frame(kFrame);
    EXPECT_EQ(o.GetComponent<Noter>(), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"added:Destroyed"}));
}

}  // namespace
