/*
 * Runs the physics components inside a world and checks what game objects are told about contacts,
 * where bodies end up and what queries return. The fixture sets up the layer table and installs
 * the physics scene, and the tests then create objects, change them and advance the world frame by
 * frame. A logging component turns callbacks into strings, so a test can compare both their order
 * and their number. Changes to transforms, layers or enabled state are made between frames and
 * judged after the next one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

namespace {

/// Notes the contacts its object is told of.
class ContactLog : public Component {
public:
    static void Describe(Type<ContactLog>&) {}
    std::vector<std::string> seen;
    void TriggerEntered(Collider& other) override { seen.push_back("enter " + other.gameObject().name); }
    void TriggerStayed(Collider& other) override { seen.push_back("stay " + other.gameObject().name); }
    void TriggerExited(Collider& other) override { seen.push_back("exit " + other.gameObject().name); }
    void CollisionEntered(const Collision& c) override { seen.push_back("hit " + c.gameObject->name); }
};

class PhysicsComponents : public ::testing::Test {
protected:
    // The layer table is static and outlives a test, so it is reset before the two names are
    // defined. Layers 8 and 9 are kept apart, while layer 0 still meets both.
    PhysicsComponents() {
        Layers::Reset();
        Layers::Define(8, "enemy");
        Layers::Define(9, "environment");
        Layers::SetCollides(8, 9, false);
        PhysicsScene::Install(world);
    }
    ~PhysicsComponents() override { Layers::Reset(); }

    // The trigger sits on the moving object, which makes its contacts with the solid objects from
    // Still arrive as trigger callbacks. The body is kinematic, so gravity does not disturb the
    // positions a test sets.
    GameObject& Mover(const std::string& name, Vec3 at) {
        GameObject& o = GameObject::Create(name);
        o.transform().SetPosition(at);
        o.AddComponent<Rigidbody>().isKinematic = true;
        o.AddComponent<SphereCollider>().isTrigger = true;
        return o;
    }
    // This object has no Rigidbody, so two of them never report a contact with each other. A test
    // needs a Mover or another body for that.
    GameObject& Still(const std::string& name, Vec3 at) {
        GameObject& o = GameObject::Create(name);
        o.transform().SetPosition(at);
        o.AddComponent<SphereCollider>();
        return o;
    }
    // A frame lasts exactly one physics step, which lets the tests count callbacks per call: three
    // calls can give an enter, a stay and an exit.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Frame(World::kPhysicsStep);
    }

    World world;
};

TEST_F(PhysicsComponents, TriggersEnterStayAndExitOnEveryComponentOfBothObjects) {
    GameObject& hero = Mover("hero", {0, 0, -3});
    auto& heroLog = hero.AddComponent<ContactLog>();
    GameObject& coin = Still("coin", {0, 0, 0});
    auto& coinLog = coin.AddComponent<ContactLog>();
    coinLog.SetEnabled(false);  // a disabled component still hears contacts
    Step();
    EXPECT_TRUE(heroLog.seen.empty());
    hero.transform().SetPosition({0, 0, 0});  // a teleport enters
    Step();
    hero.transform().SetPosition({0, 0, 0.1f});
    Step();
    hero.transform().SetPosition({0, 0, 5});
    Step();
    EXPECT_EQ(heroLog.seen, (std::vector<std::string>{"enter coin", "stay coin", "exit coin"}));
    EXPECT_EQ(coinLog.seen, (std::vector<std::string>{"enter hero", "stay hero", "exit hero"}));
}

TEST_F(PhysicsComponents, AChangeOfLayerBeginsAContact) {
    GameObject& hero = Mover("hero", {0, 0, 0});
    hero.SetLayer(Layers::NameToLayer("enemy"));
    auto& log = hero.AddComponent<ContactLog>();
    GameObject& tree = Still("tree", {0, 0, 0.5f});
    tree.SetLayer(Layers::NameToLayer("environment"));
    Step(3);
    EXPECT_TRUE(log.seen.empty()) << "the layer table keeps them apart";
    // Neither object moves here. They stand 0.5 apart with radii of 0.5, so the layer alone
    // decides whether the contact begins.
    tree.SetLayer(0);
    Step();
    ASSERT_FALSE(log.seen.empty());
    EXPECT_EQ(log.seen.front(), "enter tree");
}

TEST_F(PhysicsComponents, AMoveAfterAChangeOfLayerIsSeen) {
    GameObject& crate = Still("crate", {0, 0, 0});
    Step();
    crate.SetLayer(Layers::NameToLayer("enemy"));
    Step();
    crate.transform().SetPosition({0, 0, 5});
    Step();
    // There is room for two results, so a crate listed twice would be counted as 2 and fail the
    // test.
    Collider* found[2];
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 5}, 0.1f, Layers::AllMask, found), 1) << "the crate stands where it went";
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.1f, Layers::AllMask, found), 0);
}

TEST_F(PhysicsComponents, ADisabledColliderDropsItsContactsAndEntersAgainWhenEnabled) {
    GameObject& hero = Mover("hero", {0, 0, 0});
    auto& log = hero.AddComponent<ContactLog>();
    GameObject& spike = Still("spike", {0, 0, 0});
    Step();
    spike.GetComponent<SphereCollider>()->SetEnabled(false);
    Step();
    spike.GetComponent<SphereCollider>()->SetEnabled(true);
    Step();
    // Disabling gives no exit, so the log holds two enters with nothing between them.
    EXPECT_EQ(log.seen, (std::vector<std::string>{"enter spike", "enter spike"}));
}

TEST_F(PhysicsComponents, ABodyFallsOntoTheGroundAndWritesItsPlacementBack) {
    GameObject& ground = GameObject::Create("ground");
    ground.AddComponent<BoxCollider>().size = {10, 1, 10};
    GameObject& crate = GameObject::Create("crate");
    crate.transform().SetPosition({0, 3, 0});
    crate.AddComponent<Rigidbody>();
    crate.AddComponent<BoxCollider>();
    auto& log = crate.AddComponent<ContactLog>();
    Step(240);
    // The ground is 1 high about the origin, so its top is at 0.5, and the crate's half height of
    // 0.5 puts its centre at 1. The tolerance covers the small resting depth.
    EXPECT_NEAR(crate.transform().position().y, 1.0f, 0.05f);
    ASSERT_FALSE(log.seen.empty());
    EXPECT_EQ(log.seen.front(), "hit ground");
}

TEST_F(PhysicsComponents, QueriesAnswerWithComponents) {
    Still("a", {0, 0, 5});
    Still("b", {0, 0, 10});
    Step();
    auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name, "a");
    // The sphere is centred 5 away and has a radius of 0.5.
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    Collider* found[4];
    // The object at z = 5 is far beyond the combined reach of 1.5, so just one collider is found.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 10}, 1, Layers::AllMask, found), 1);
    EXPECT_EQ(found[0]->gameObject().name, "b");
}

}  // namespace
