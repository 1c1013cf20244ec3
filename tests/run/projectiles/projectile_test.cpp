/*
 * Checks the flight of a thrown projectile and the items that throw it. Firing sends an object
 * along its distance over its duration, and on the way its layer decides whether it can hit;
 * landing then either destroys it or leaves it switched off. The throw items sit on the same
 * objects and supply the distance, the starting point and the player as source. The tests let time
 * pass with Run and look at position, layer and enabled state at chosen moments.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "board/game_board.h"
#include "foundation/core/game_layers.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "run/health/health_effector.h"
#include "run/items/multi_throw_item.h"
#include "run/items/throw_item.h"
#include "run/items_kit.h"
#include "run/projectiles/projectile.h"

namespace {

class Projectiles : public ItemWorld {
protected:
    Projectiles() {
        GameObject& grid = GameObject::Create("board");
        grid.SetTag("board");
        board = &grid.AddComponent<GameBoardEmpty>();
        board->cellSize = 1;
        Layers::Define(9, "target projectile");
    }
    // Layer names are shared by the whole process, so the one defined in the constructor has to be
    // cleared or later tests would see it.
    ~Projectiles() override { Layers::Reset(); }
    /// A shuriken two rows ahead of the origin, one unit of time long.
    Projectile& MakeShuriken(GameObject& object) {
        object.AddComponent<SphereCollider>();
        object.AddComponent<HealthEffector>();
        Projectile& shuriken = object.AddComponent<Projectile>();
        shuriken.distance = Vec3(0, 0, 2);
        shuriken.duration = 1;
        return shuriken;
    }
    GameBoard* board = nullptr;
};

TEST_F(Projectiles, AShurikenFliesStraightToItsCellAndHitsOnlyThere) {
    GameObject& object = GameObject::Create("shuriken");
    object.SetLayer(3);
    Projectile& shuriken = MakeShuriken(object);
    Ref<Projectile> ref(shuriken);
    int landings = 0;
    shuriken.Fire(&player->gameObject(), board, [&] { ++landings; });
    EXPECT_EQ(shuriken.layerOnFire(), 3);
    EXPECT_EQ(shuriken.destination(), Vec3(0, 0, 2));

    // The shuriken covers 2 units in 1 unit of time. At 0.4 it is at 0.8, still outside its cell,
    // and sits on the harmless layer; at 0.8 it is at 1.6, past the cell's near edge at 1.5, and
    // has its own layer back. The third run takes it past 1, where it lands.
    Run(0.4f);
    EXPECT_NEAR(object.transform().position().z, 0.8f, 0.06f);
    EXPECT_EQ(object.layer(), Layers::TARGET_PROJECTILE()) << "nothing is hit on the way";
    Run(0.4f);
    EXPECT_EQ(object.layer(), 3) << "in the destination cell it can hit";
    EXPECT_EQ(landings, 0);
    Run(0.25f);
    EXPECT_EQ(landings, 1);
    EXPECT_FALSE(ref) << "it goes when it lands";
}

TEST_F(Projectiles, OneThatMayHitOnTheWayKeepsItsLayer) {
    GameObject& object = GameObject::Create("arrow");
    object.SetLayer(3);
    Projectile& arrow = MakeShuriken(object);
    arrow.collideInTransit = true;
    arrow.Fire(&player->gameObject(), board);
    // After 0.3 it is at 0.6, well short of the destination cell, where a projectile without the
    // flag would be on the other layer.
    Run(0.3f);
    EXPECT_EQ(object.layer(), 3);
}

TEST_F(Projectiles, OneThatStaysLiesInertAndTellsOnce) {
    GameObject& object = GameObject::Create("bag");
    Projectile& bag = MakeShuriken(object);
    bag.destroyOnComplete = false;
    Ref<Projectile> ref(bag);
    int stays = 0;
    bag.onCompleteNotDestroyed.Add(nullptr, std::function<void()>([&] { ++stays; }));
    bag.Fire(&player->gameObject(), board);
    // Running past the duration must not carry it further: 1.2 would mean 2.4 units, but it rests
    // at 2.
    Run(1.2f);
    ASSERT_TRUE(ref);
    EXPECT_EQ(stays, 1);
    EXPECT_FALSE(bag.enabled());
    EXPECT_FALSE(object.GetComponent<HealthEffector>()->enabled()) << "it hits nothing more";
    EXPECT_NEAR(object.transform().position().z, 2, 1e-4f);
}

TEST_F(Projectiles, FinishLandsWhereItIsAndAHitIsRemembered) {
    GameObject& object = GameObject::Create("shuriken");
    Projectile& shuriken = MakeShuriken(object);
    shuriken.destroyOnComplete = false;
    shuriken.Fire(&player->gameObject(), board);
    Run(0.5f);
    // Raising the effect by hand stands for a touch, so no collision has to be arranged.
    object.GetComponent<HealthEffector>()->onEffect.Raise(health);
    EXPECT_TRUE(shuriken.hit());
    // Half of the time has passed, so it is about 1 unit along, clearly apart from the destination
    // at 2.
    const float z = object.transform().position().z;
    shuriken.Finish();
    EXPECT_FALSE(shuriken.enabled()) << "landed";
    EXPECT_NEAR(object.transform().position().z, z, 1e-5f) << "where it was, not at its destination";
}

TEST_F(Projectiles, AThrowItemLeavesThePlayersHandAndASetTargetOvershootsTheCell) {
    GameObject& object = GameObject::Create("shuriken");
    MakeShuriken(object);
    ThrowItem& item = object.AddComponent<ThrowItem>();
    item.throwStart = Vec3(0, 0.5f, 0.5f);
    player->transform().SetPosition(Vec3(1, 0, 0));

    item.SetTarget(Index2{1, 3});
    // From the start point to the cell's centre is (1, -0.5, 2.5), about 2.74 long. The item adds
    // 0.5 in the same direction, giving about 3.24, so length and direction are checked
    // separately.
    const Vec3 toCentre = Vec3(1, 0, 3) - item.throwStart;
    EXPECT_NEAR(glm::length(item.distance()), glm::length(toCentre) + 0.5f, 1e-4f);
    EXPECT_NEAR(glm::dot(glm::normalize(item.distance()), glm::normalize(toCentre)), 1, 1e-5f);

    item.Use(player);
    EXPECT_EQ(item.player(), player);
    // The object is placed at the player's position plus throwStart: x is 1 + 0 and z is 0 + 0.5.
    EXPECT_NEAR(object.transform().position().x, 1, 1e-5f);
    EXPECT_NEAR(object.transform().position().z, 0.5f, 1e-5f);
    EXPECT_TRUE(item.projectile()->fired());
    EXPECT_EQ(item.projectile()->source(), &player->gameObject());
}

TEST_F(Projectiles, AVolleyWhoseShurikensThePlayerRefusesLeavesNoneBehind) {
    GameObject& volleyObject = GameObject::Create("fan");
    for (const char* name : {"left", "right"}) {
        GameObject& child = GameObject::Create(name, &volleyObject.transform());
        MakeShuriken(child);
        child.AddComponent<ThrowItem>();
    }
    // The volley is added after its children, and the size check relies on it having collected
    // their throw items by then.
    MultiThrowItem& volley = volleyObject.AddComponent<MultiThrowItem>();
    ASSERT_EQ(volley.items.size(), 2u);
    Ref<ThrowItem> left = volley.items[0];
    player->canBeControlled = false;  // the player takes no item now
    volley.Use(player);
    // A refused volley is removed with the next frame. One child is then checked through a Ref and
    // the other by name.
    world.Frame(0.01f);
    EXPECT_FALSE(left);
    EXPECT_EQ(GameObject::Find("right"), nullptr);
}

}  // namespace
