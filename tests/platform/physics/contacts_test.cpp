/*
 * Checks when a pair of colliders enters, stays and exits, and what each event carries. The scene
 * helper places fixed colliders and kinematic movers, and a step returns the phases of its events
 * in order. Contacts are judged from where things stand at the step, and the world remembers the
 * pairs of the step before to choose the phase. Pairs follow the order in which their colliders
 * were added or last enabled, so the order of setup calls is part of what is expected.
 */
#include <gtest/gtest.h>

#include "physics_test_scene.h"

namespace {

using namespace physics_test;
using P = ContactPhase;
using Phases = std::vector<ContactPhase>;

TEST(Contacts, KinematicBodyPassingThroughATriggerEntersStaysAndExits) {
    Scene s;
    ColliderId trigger = s.Static(SphereShape{{0, 0, 0}, 1}, {0, 0, 0}, true);
    auto mover = s.Moving(SphereShape{{0, 0, 0}, 0.5f}, {-3, 0, 0});

    std::vector<Phases> seen;
    // Halves are exact in binary, so the loop reaches x = 3 without rounding drift and yields 13
    // entries, matching the table below.
    for (float x = -3; x <= 3; x += 0.5f) {
        s.Place(mover, {x, 0, 0});
        seen.push_back(s.Step());
    }
    // Reach is 1.5: x = -1 .. 1 overlap, -1.5 and 1.5 only touch and so are apart.
    std::vector<Phases> expected = {{},        {},        {},        {}, {P::Enter}, {P::Stay}, {P::Stay},
                                    {P::Stay}, {P::Stay}, {P::Exit}, {}, {},         {}};
    EXPECT_EQ(seen, expected);

    // The mover ended the loop outside the trigger, so this placement begins a new contact and
    // gives exactly one event to inspect.
    s.Place(mover, {0, 0, 0});
    s.world.Step(1.0f / 120);
    ASSERT_EQ(s.world.events().size(), 1u);
    const ContactEvent& e = s.world.events()[0];
    EXPECT_EQ(e.kind, ContactKind::Trigger);
    EXPECT_EQ(e.a, trigger);  // Enabled first, so it stands first in the pair.
    EXPECT_EQ(e.b, mover.collider);
    EXPECT_EQ(e.ownerA, s.world.collider(trigger).owner);
    EXPECT_EQ(e.ownerB, s.world.collider(mover.collider).owner);
}

TEST(Contacts, NothingIsSweptSoTeleportsEnterAndLeapsOverMissTheTrigger) {
    Scene s;
    s.Static(BoxShape{{0, 0, 0}, {1, 1, 0.2f}}, {0, 0, 0}, true);
    auto mover = s.Moving(SphereShape{{0, 0, 0}, 0.25f}, {0, 0, -5});

    EXPECT_EQ(s.Step(), Phases{});
    // The box is 0.1 deep on each side and the sphere's radius is 0.25, so they overlap just
    // within 0.35 of the centre. A jump from -5 to 5 never stands in that range at a step.
    s.Place(mover, {0, 0, 5});  // Straight through in one step.
    EXPECT_EQ(s.Step(), Phases{});
    s.Place(mover, {0, 0, 0});
    EXPECT_EQ(s.Step(), Phases{P::Enter});
    s.Place(mover, {0, 0, -5});
    EXPECT_EQ(s.Step(), Phases{P::Exit});
}

// Nothing moves in this test: the two spheres share a centre throughout, so each enter or exit
// comes from a layer or the table. Losing a contact this way gives an exit, unlike disabling a
// collider.
TEST(Contacts, TheLayerTableDecidesWhichPairsBeginAndEnd) {
    Layers::Reset();
    Layers::SetCollides(8, 9, false);
    Scene s;
    ColliderId trigger = s.Static(SphereShape{{0, 0, 0}, 1}, {0, 0, 0}, true, 9);
    auto mover = s.Moving(SphereShape{{0, 0, 0}, 0.5f}, {0, 0, 0}, true, 8);

    EXPECT_EQ(s.Step(), Phases{});
    s.world.SetLayer(mover.collider, 0);  // A change of layer begins the contact.
    EXPECT_EQ(s.Step(), Phases{P::Enter});
    Layers::SetCollides(9, 0, false);  // A change of the table ends it.
    EXPECT_EQ(s.Step(), Phases{P::Exit});
    // The arguments are swapped compared with the call that ended the contact, which also shows
    // that the order does not matter.
    Layers::SetCollides(0, 9, true);
    EXPECT_EQ(s.Step(), Phases{P::Enter});
    s.world.SetLayer(mover.collider, 8);
    EXPECT_EQ(s.Step(), Phases{P::Exit});
    // Both colliders are now on layer 8, and a layer meets itself unless the table says otherwise.
    s.world.SetLayer(trigger, 8);
    EXPECT_EQ(s.Step(), Phases{P::Enter});
    // The table is shared by all scenes, so it is restored before another test runs.
    Layers::Reset();
}

TEST(Contacts, DisablingOrRemovingDropsPairsWithoutAnExit) {
    Scene s;
    ColliderId trigger = s.Static(SphereShape{{0, 0, 0}, 1}, {0, 0, 0}, true);
    ColliderId wall = s.Static(BoxShape{{0, 0, 0}, {1, 1, 1}}, {0, 0, 0});
    auto mover = s.Moving(SphereShape{{0, 0, 0}, 0.5f}, {0, 0, 0});
    EXPECT_EQ(s.Step(), (Phases{P::Enter, P::Enter}));

    s.world.SetEnabled(trigger, false);
    // The one stay belongs to the wall. The trigger's pair is gone without an event.
    EXPECT_EQ(s.Step(), Phases{P::Stay});
    EXPECT_EQ(s.Step(), Phases{P::Stay});
    s.world.SetEnabled(trigger, true);
    EXPECT_EQ(s.Step(), (Phases{P::Stay, P::Enter}));  // Re-enabled last, so its pair now sorts last.

    // Off and on again between two steps is a new contact all the same.
    s.world.SetEnabled(wall, false);
    s.world.SetEnabled(wall, true);
    // The stay is now the trigger's and the enter is the wall's, because enabling the wall again
    // moved it behind the trigger.
    EXPECT_EQ(s.Step(), (Phases{P::Stay, P::Enter}));

    s.world.RemoveCollider(trigger);
    EXPECT_EQ(s.Step(), Phases{P::Stay});
    s.world.SetEnabled(mover.collider, false);
    EXPECT_EQ(s.Step(), Phases{});
}

TEST(Contacts, ShapesThatOnlyTouchAreApart) {
    struct Case {
        const char* name;
        ColliderShape still, moving;
        float reach;  // Centre distance along x at which the two surfaces meet.
    };
    Case cases[] = {
        {"sphere-sphere", SphereShape{{0, 0, 0}, 1}, SphereShape{{0, 0, 0}, 0.5f}, 1.5f},
        {"box-sphere", BoxShape{{0, 0, 0}, {2, 2, 2}}, SphereShape{{0, 0, 0}, 0.5f}, 1.5f},
        {"box-box", BoxShape{{0, 0, 0}, {2, 2, 2}}, BoxShape{{0, 0, 0}, {1, 1, 1}}, 1.5f},
        {"mesh-sphere", MeshShape{Square({0, 0, 0}, {0, 1, 0}, {0, 0, 1}, 5)}, SphereShape{{0, 0, 0}, 0.5f}, 0.5f},
        {"mesh-box", MeshShape{Square({0, 0, 0}, {0, 1, 0}, {0, 0, 1}, 5)}, BoxShape{{0, 0, 0}, {1, 1, 1}}, 0.5f},
    };
    for (const Case& c : cases) {
        // An overlap of 0.0005 still counts as touching and one of 0.002 is a contact, so the
        // threshold lies between them. This margin keeps rounding errors from starting contacts
        // between surfaces that merely meet. The mesh squares face -x while the mover stands at
        // +x, so a mesh is met from behind as well.
        for (auto [gap, touching] : {std::pair{0.0005f, false}, std::pair{-0.0005f, false}, std::pair{-0.002f, true}}) {
            Scene s;
            s.Static(c.still, {0, 0, 0}, true);
            s.Moving(c.moving, {c.reach + gap, 0, 0});
            EXPECT_EQ(s.Step(), touching ? Phases{P::Enter} : Phases{}) << c.name << " at gap " << gap;
        }
    }
}

TEST(Contacts, ThingsWithoutBodiesOrOfOneBodyNeverTouch) {
    Scene s;
    s.Static(SphereShape{{0, 0, 0}, 1}, {0, 0, 0}, true);
    s.Static(BoxShape{{0, 0, 0}, {1, 1, 1}}, {0, 0, 0});
    auto mover = s.Moving(SphereShape{{0, 0, 0}, 0.5f}, {10, 0, 0});
    // Copying the state keeps the same body, so this box and the sphere belong together. They
    // overlap at x = 10 and still give no event, just as the two fixed colliders do at the origin.
    ColliderState second = s.world.collider(mover.collider);
    second.shape = BoxShape{{0, 0, 0}, {1, 1, 1}};
    ColliderId secondId = s.world.AddCollider(second);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s.Step(), Phases{});

    // Once a body is removed its colliders stand still: what it touched ends with an exit.
    s.Place(mover, {0, 0, 0});
    // Place moves the body and its first collider. The second collider has to be given the same
    // placement by hand.
    s.world.SetPlacement(secondId, s.world.collider(mover.collider).placement);
    // Two colliders on the body each meet two fixed ones, which makes four enters.
    EXPECT_EQ(s.Step().size(), 4u);
    s.world.RemoveBody(mover.body);
    EXPECT_EQ(s.Step(), (Phases{P::Exit, P::Exit, P::Exit, P::Exit}));
    EXPECT_EQ(s.Step(), Phases{});
}

TEST(Contacts, EventsFollowPairOrderAndATriggerTurnedSolidChangesKind) {
    Scene s;
    ColliderId first = s.Static(SphereShape{{0, 0, 0}, 1}, {0, 0, 0}, true);
    ColliderId second = s.Static(SphereShape{{0, 0, 0}, 1}, {0.5f, 0, 0}, true);
    ColliderId third = s.Static(SphereShape{{0, 0, 0}, 1}, {-0.5f, 0, 0}, true);
    s.Moving(SphereShape{{0, 0, 0}, 0.5f}, {0, 0, 0});
    s.world.Step(1.0f / 120);
    // The spheres stand at 0, 0.5 and -0.5, so sorting by position would give another order than
    // the one they were added in.
    ASSERT_EQ(s.world.events().size(), 3u);
    EXPECT_EQ(s.world.events()[0].a, first);
    EXPECT_EQ(s.world.events()[1].a, second);
    EXPECT_EQ(s.world.events()[2].a, third);

    // Changing the kind ends the old contact and begins a new one in the same step. Three pairs
    // therefore give four events, with the exit and enter together at the second pair's place.
    s.world.SetTrigger(second, false);
    s.world.Step(1.0f / 120);
    std::vector<std::pair<ContactPhase, ContactKind>> seen;
    for (const ContactEvent& e : s.world.events()) seen.push_back({e.phase, e.kind});
    std::vector<std::pair<ContactPhase, ContactKind>> expected = {{P::Stay, ContactKind::Trigger},
                                                                  {P::Exit, ContactKind::Trigger},
                                                                  {P::Enter, ContactKind::Collision},
                                                                  {P::Stay, ContactKind::Trigger}};
    EXPECT_EQ(seen, expected);
}

// Both bodies are kinematic, so the velocity is reported in the contact but does not move the
// sphere, and the depth can be worked out from the starting positions.
TEST(Contacts, BodiesMeetEachOtherOnceWithTheirRelativeVelocity) {
    Scene s;
    auto left = s.Moving(SphereShape{{0, 0, 0}, 0.5f}, {-0.45f, 0, 0});
    auto right = s.Moving(BoxShape{{0, 0, 0}, {1, 1, 1}}, {0.45f, 0, 0});
    s.world.body(left.body).velocity = {2, 0, 0};
    s.world.Step(1.0f / 120);
    ASSERT_EQ(s.world.events().size(), 1u);
    EXPECT_EQ(s.world.events()[0].b, right.collider);
    const ContactRecord& r = s.world.events()[0].record;
    EXPECT_EQ(s.world.events()[0].kind, ContactKind::Collision);
    EXPECT_NEAR(r.normal.x, -1, 1e-5f);  // From the box (b) to the sphere (a).
    // The sphere reaches x = 0.05 and the box begins at -0.05, so they overlap by 0.1 and the
    // contact point lies midway at 0.
    EXPECT_NEAR(r.depth, 0.1f, 1e-5f);
    EXPECT_NEAR(r.point.x, 0, 1e-5f);
    EXPECT_EQ(r.relativeVelocity, Vec3(2, 0, 0));
}

}  // namespace
