/*
 * Runs the contact components against real physics steps, with kinematic balls placed by hand. One
 * test follows a trigger list as its contents are destroyed and the list is switched off, one
 * counts the events of an active-state provider, and one teleports a ball through a wall to see
 * the guard pull it back. Nothing is evaluated at the moment of a change, so each change is
 * followed by a Step before its effect is checked.
 */
#include <gtest/gtest.h>

#include "foundation/core/contact_lists.h"
#include "foundation/core/dont_go_through_things.h"
#include "foundation/core/event_relays.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

namespace {

class ContactComponents : public ::testing::Test {
protected:
    ContactComponents() { PhysicsScene::Install(world); }
    // Kinematic, so neither gravity nor the other colliders move the ball and it stays exactly
    // where a test puts it.
    GameObject& Ball(const char* name, Vec3 at) {
        GameObject& o = GameObject::Create(name);
        o.transform().SetPosition(at);
        o.AddComponent<Rigidbody>().isKinematic = true;
        o.AddComponent<SphereCollider>();
        return o;
    }
    void Step(int frames = 1) {
        // One and a half physics steps per frame, so a frame holds at least one whole step
        // whatever time was left over from the last.
        for (int i = 0; i < frames; ++i) world.Frame(World::kPhysicsStep * 1.5f);  // at least one physics step
    }
    World world;
};

TEST_F(ContactComponents, ATriggerListDropsWhatWasDestroyedInsideAndEmptiesWhenDisabled) {
    GameObject& zone = GameObject::Create("zone");
    zone.AddComponent<SphereCollider>().isTrigger = true;
    auto& list = zone.AddComponent<TriggerList>();
    GameObject& a = Ball("a", {0, 0, 0});
    Ball("b", {0.2f, 0, 0});
    Step();
    EXPECT_EQ(list.count(), 2);
    EXPECT_TRUE(list.HasTrigger(*a.GetComponent<Collider>()));
    Destroy(a);
    Step();
    EXPECT_EQ(list.count(), 1) << "destroyed without leaving: dropped";
    list.SetEnabled(false);
    EXPECT_EQ(list.count(), 0);
    // Ball b never left the zone, so no new entry is reported for it, and re-enabling does not
    // bring it back into the list.
    list.SetEnabled(true);
    Step();
    EXPECT_EQ(list.count(), 0) << "starts empty again while the contact goes on";
}

TEST_F(ContactComponents, AnActiveStateProviderTellsOnlyOfChanges) {
    GameObject& watched = GameObject::Create("watched");
    auto& target = watched.AddComponent<TriggerList>();
    auto& provider = GameObject::Create("provider").AddComponent<ActiveStateProvider>();
    // The list serves here merely as a component that can be switched on and off.
    provider.behaviour = &target;
    int on = 0, off = 0;
    provider.onActivate.Add(nullptr, [&] { ++on; });
    provider.onDeactivate.Add(nullptr, [&] { ++off; });
    Step(2);
    EXPECT_EQ(on + off, 0) << "starts on, so an active component raises nothing";
    target.SetEnabled(false);
    Step(2);
    EXPECT_EQ(off, 1);
    // Deactivated before the component is enabled, so the provider never sees both true in
    // between. It treats a component as on when it is enabled and its object is active.
    watched.SetActive(false);
    target.SetEnabled(true);
    Step();
    EXPECT_EQ(on, 0) << "its object is inactive";
    watched.SetActive(true);
    Step(2);
    EXPECT_EQ(on, 1);
    EXPECT_EQ(off, 1);
}

TEST_F(ContactComponents, AFastBodyIsPutBackShortOfWhatItWouldHavePassed) {
    GameObject& wall = GameObject::Create("wall");
    wall.AddComponent<BoxCollider>().SetSize({1, 4, 0.2f});
    wall.SetLayer(3);
    GameObject& shot = Ball("shot", {0, 0, -2});
    auto& guard = shot.AddComponent<DontGoThroughThings>();
    EXPECT_NEAR(guard.minimumExtent, 0.5f, 1e-5f);
    Step();
    shot.transform().SetPosition({0, 0, 2});  // straight through in one step
    Step();
    EXPECT_EQ(shot.transform().position().z, 2) << "the fresh mask sees nothing";

    // Brought back while the mask is still empty; with the wall's layer already in the mask, the
    // return trip would itself be blocked.
    shot.transform().SetPosition({0, 0, -2});
    Step();
    // Bit 3 stands for layer 3, which the wall was put on above.
    guard.layerMask = 1u << 3;
    shot.transform().SetPosition({0, 0, 2});
    Step();
    // The wall is 0.2 thick around z = 0, so its near face is at -0.1. The extent is 0.5, and 90%
    // of it is 0.45, which gives -0.55.
    EXPECT_NEAR(shot.transform().position().z, -0.1f - 0.45f, 1e-4f) << "the wall's face less 90% of the extent";

    // From -0.55 to -0.3 is a move of 0.25, less than the minimum extent of 0.5.
    shot.transform().SetPosition({0, 0, -0.3f});
    Step();
    EXPECT_NEAR(shot.transform().position().z, -0.3f, 1e-5f) << "a short move casts no ray";
}

}  // namespace
