/*
 * Checks the order and timing of component hooks by having small test components append a line to
 * a shared journal from their hooks, then comparing the journal with the expected sequence. A test
 * builds objects, sets the world going through Awaken or Frame, and reads the journal or the Ref
 * handles afterwards. The journal lives at file level and outlasts each test, so the fixture
 * empties it first. Results of hooks that run at destruction are kept outside the component, which
 * is gone by the time they are checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

namespace {

std::vector<std::string> journal;

/// Writes every hook it gets into the journal as "name:Hook".
class Recorder : public Component {
public:
    static void Describe(Type<Recorder>& type) { type.Field("label", &Recorder::label); }
    std::string label = "?";
    void Created() override { journal.push_back(label + ":Created"); }
    void Enabled() override { journal.push_back(label + ":Enabled"); }
    void Started() override { journal.push_back(label + ":Started"); }
    void Frame() override { journal.push_back(label + ":Frame"); }
    void AfterFrame() override { journal.push_back(label + ":AfterFrame"); }
    void Disabled() override { journal.push_back(label + ":Disabled"); }
    void Destroyed() override { journal.push_back(label + ":Destroyed"); }
};

// The label is set only after AddComponent returns. On an object that is already awake, Created
// and Enabled run inside that call and are recorded as "?:Created" and "?:Enabled"; on a detached
// or inactive object they come later and carry the real label.
Recorder& Add(GameObject& object, std::string label) {
    auto& r = object.AddComponent<Recorder>();
    r.label = std::move(label);
    return r;
}

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    World world;
};

// Each component gets Created and Enabled together before the next one gets Created, and the
// root's components all come before the child's. The disabled "b" still gets Created, but no
// Enabled, Started or per-frame hook.
TEST_F(Lifecycle, BuiltTreeWakesComponentByComponentParentsFirst) {
    auto root = GameObject::CreateDetached("root");
    GameObject& child = GameObject::Create("child", &root->transform());
    Add(*root, "a");
    Add(*root, "b").SetEnabled(false);
    Add(child, "c");
    // Taken before the move, because root can't be dereferenced once it has been handed to the
    // world.
    GameObject& built = *root;
    world.AddRoot(std::move(root), world.activeScene());
    EXPECT_TRUE(journal.empty()) << "hooks wait until the whole tree is woken";
    world.Awaken(built);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Created", "a:Enabled", "b:Created", "c:Created", "c:Enabled"}));

    journal.clear();
    // Hooks run in passes over the whole world: c has Started before a gets its first Frame, and
    // both have had Frame before either gets AfterFrame.
    world.Frame(1 / 60.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Started", "c:Started", "a:Frame", "c:Frame", "a:AfterFrame",
                                                 "c:AfterFrame"}));
}

TEST_F(Lifecycle, InactiveObjectWaitsForItsFirstActivation) {
    GameObject& object = GameObject::Create("sleeper");
    // Must come before Add: on an active object the component would wake inside AddComponent, and
    // the journal would not be empty below.
    object.SetActive(false);
    Add(object, "s");
    EXPECT_TRUE(journal.empty());
    world.Frame(1 / 60.0f);
    EXPECT_TRUE(journal.empty());
    // Activation runs the held-back hooks inside the SetActive call, with no frame needed, and
    // Created is among them, not just Enabled.
    object.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"s:Created", "s:Enabled"}));
    object.SetActive(false);
    EXPECT_EQ(journal.back(), "s:Disabled");
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndRunsParentsFirst) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent.transform());
    Add(parent, "p");
    Add(child, "c");
    // Gets Started out of the way, so that after the clear the journal holds exactly one frame and
    // the destruction that ends it.
    world.Frame(1 / 60.0f);
    journal.clear();

    Ref<GameObject> childRef(&child);
    Destroy(parent);
    EXPECT_TRUE(childRef) << "destroying takes effect at the end of the frame";
    world.Frame(1 / 60.0f);
    // Both objects still take part fully in the frame that ends them. After that the parent gets
    // Disabled and Destroyed before the child gets either.
    EXPECT_EQ(journal, (std::vector<std::string>{"p:Frame", "c:Frame", "p:AfterFrame", "c:AfterFrame", "p:Disabled",
                                                 "p:Destroyed", "c:Disabled", "c:Destroyed"}));
    EXPECT_FALSE(childRef);
    EXPECT_THROW(childRef->name, EmptyRefError);
}

/// Detaches its object's first child when it is destroyed, as a burst of particles leaves its owner.
class Releaser : public Component {
public:
    static void Describe(Type<Releaser>&) {}
    Ref<GameObject> seenChild;
    bool childAliveInHook = false;
    void Destroyed() override {
        childAliveInHook = static_cast<bool>(seenChild);
        // Needs at least one child still attached. The parent's Destroyed runs before its children
        // are ended, so a child moved to the top level here is no longer part of the tree that
        // goes.
        transform().GetChild(0).SetParent(nullptr);
    }
};

TEST_F(Lifecycle, ChildDetachedWhileItsParentEndsSurvives) {
    GameObject& parent = GameObject::Create("owner");
    GameObject& child = GameObject::Create("burst", &parent.transform());
    auto& releaser = parent.AddComponent<Releaser>();
    releaser.seenChild = &child;
    Add(child, "burst");
    Ref<GameObject> childRef(&child);
    Ref<Releaser> releaserRef(&releaser);
    Destroy(parent);
    world.Frame(1 / 60.0f);
    // Shows that the owner really ended, so the child's survival below isn't just a destruction
    // that has yet to happen.
    EXPECT_FALSE(releaserRef);
    ASSERT_TRUE(childRef);
    EXPECT_EQ(childRef->transform().parent(), nullptr);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "burst:Destroyed"), 0);
}

/// Every Destroyed of a batch runs before any reference into the batch empties.
class Watcher : public Component {
public:
    static void Describe(Type<Watcher>&) {}
    Ref<GameObject> other;
    // Points to a flag of the test, since the watcher itself is gone when the result is read. The
    // flag must outlive the component; null means that nothing is reported.
    bool* sawOther = nullptr;
    void Destroyed() override {
        if (sawOther) *sawOther = static_cast<bool>(other);
    }
};

TEST_F(Lifecycle, ReferencesEmptyOnlyAfterTheWholeBatch) {
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    bool aSawB = false, bSawA = false;
    auto& wa = a.AddComponent<Watcher>();
    auto& wb = b.AddComponent<Watcher>();
    // The two watch each other so that the result doesn't depend on which goes first. If
    // references emptied object by object, the second to go would find its partner missing and one
    // flag would stay false.
    wa.other = &b;
    wa.sawOther = &aSawB;
    wb.other = &a;
    wb.sawOther = &bSawA;
    Ref<Watcher> ra(&wa);
    Destroy(a);
    Destroy(b);
    world.Frame(1 / 60.0f);
    EXPECT_TRUE(aSawB);
    EXPECT_TRUE(bSawA);
    EXPECT_FALSE(ra);
}

/// Throws from its Frame hook, and from a routine something that is not even a std::exception; the frame must go
/// on for the others.
class Thrower : public Component {
public:
    static void Describe(Type<Thrower>&) {}
    void Started() override { StartRoutine(Fuse()); }
    void Frame() override { throw std::runtime_error("boom"); }
    void AfterFrame() override { throw 7; }
    Routine Fuse() {
        // Lets Started return first, so the throw comes out of the routine's resumption in the
        // second frame and not out of the Started hook.
        co_await NextFrame();
        throw 8;
    }
};

TEST_F(Lifecycle, AComponentThatThrowsIsLoggedAndTheFrameGoesOn) {
    GameObject& object = GameObject::Create("object");
    object.AddComponent<Thrower>();
    // Added behind the thrower on the same object, so its hooks are next in line after each throw.
    Add(object, "after");
    std::vector<std::string> errors;
    GameObject& owner = GameObject::Create("listener");
    Log::onMessage().Add(&owner, [&](const std::string& text, const std::string&, LogKind kind) {
        if (kind == LogKind::Error) errors.push_back(text);
    });
    Log::SetEcho(false);
    world.Frame(1 / 60.0f);
    world.Frame(1 / 60.0f);
    // The switch is static and would carry over into later tests, so it is set back before the
    // ASSERT below, which leaves the test when it fails.
    Log::SetEcho(true);
    ASSERT_EQ(errors.size(), 5u);  // Frame and AfterFrame in both frames, and the routine once
    // Only the first two entries are looked at. They come from the first frame, before the routine
    // can throw, so their order is certain: Frame, then AfterFrame.
    EXPECT_NE(errors[0].find("object"), std::string::npos);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    // The thrown 7 carries no message, so the hook's name is what identifies this entry.
    EXPECT_NE(errors[1].find("AfterFrame"), std::string::npos);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "after:Frame"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "after:AfterFrame"), journal.end());
}

TEST_F(Lifecycle, PerFrameHooksVisitOnlyOverridingComponentsInCreationOrder) {
    GameObject& object = GameObject::Create("object");
    object.AddComponent<Watcher>();  // no per-frame hook
    Add(object, "first");
    Add(GameObject::Create("later"), "second");
    world.Frame(1 / 60.0f);
    std::vector<std::string> frames;
    // The colon matters: "first:AfterFrame" ends in "Frame" too, but not in ":Frame".
    for (auto& line : journal)
        if (line.ends_with(":Frame")) frames.push_back(line);
    EXPECT_EQ(frames, (std::vector<std::string>{"first:Frame", "second:Frame"}));
    // A Watcher writes nothing to the journal, so whether it counts as having a Frame hook is
    // checked on its type.
    EXPECT_FALSE(TypeOf<Watcher>().overridesFrame);
    EXPECT_TRUE(TypeOf<Recorder>().overridesFrame);
}

}  // namespace

namespace {

/// Brackets its scene: its start-up step runs before anything else is created, its own Created after all of theirs.
class Controller : public Component {
public:
    static void Describe(Type<Controller>&) {}
    bool controlsScene() const override { return true; }
    void SceneWaking() override { journal.push_back("controller:SceneWaking"); }
    void Created() override { journal.push_back("controller:Created"); }
};

// By the usual component order the controller, added first, would get Created ahead of "first".
// Here it comes last, after the child's hooks as well.
TEST_F(Lifecycle, TheSceneControllerBracketsTheWakingOfItsScene) {
    auto root = GameObject::CreateDetached("scene");
    root->AddComponent<Controller>();
    Add(*root, "first");
    Add(GameObject::Create("child", &root->transform()), "child");
    GameObject& built = *root;
    world.AddRoot(std::move(root), world.activeScene());
    world.Awaken(built);
    EXPECT_EQ(journal, (std::vector<std::string>{"controller:SceneWaking", "first:Created", "first:Enabled",
                                                 "child:Created", "child:Enabled", "controller:Created"}));
}

}  // namespace

namespace {

/// Asks, as it goes, for the destruction of another object that goes in the same batch.
class Leaver : public Component {
public:
    static void Describe(Type<Leaver>&) {}
    Ref<GameObject> other;
    void Disabled() override {
        // The check is needed because using an empty reference throws. It passes even for an
        // object whose hooks have already run, since references empty only after the whole batch.
        if (other) Destroy(*other);
    }
};

// Covers both directions: the parent asks for the child, which is still to go, and the child asks
// for the parent, whose hooks are already done. Neither request may run a hook twice, hence the
// count of exactly one.
TEST_F(Lifecycle, ADestroyAskedForWhileItsTargetGoesInTheSameBatchIsHarmless) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent.transform());
    parent.AddComponent<Leaver>().other = &child;
    child.AddComponent<Leaver>().other = &parent;
    Add(child, "child");
    Destroy(parent);
    world.Frame(1 / 60.0f);
    EXPECT_EQ(GameObject::Find("parent"), nullptr);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "child:Destroyed"), 1);
}

}  // namespace
