/*
 * Checks the buff that turns a landed weapon into a pick-up lying on the board. The fixture gives
 * the player the charge, and Throw builds a weapon, announces it through onUseItem, fires it and
 * runs until it has landed. The announcement has to come before the landing, since it is how the
 * charge learns of the weapon. Results are read from the weapon's shadow and from the objects
 * tagged "laid", not counting the template itself.
 */
#include <gtest/gtest.h>

#include "effects/blob_shadow.h"
#include "platform/physics/collider.h"
#include "run/health/health_effector.h"
#include "run/items/item.h"
#include "run/pickups/weapon_pickup_charge.h"
#include "run/pieces/pickup.h"
#include "run/projectiles/projectile.h"
#include "run/run_kit.h"

namespace {

/// A player holding the weapon pick-up charge, whose pick-ups carry the tag "laid"; weapons are thrown two rows
/// up the middle lane.
class WeaponPickups : public RunWorld {
protected:
    WeaponPickups() {
        MakePlayer();
        GameObject& laid = GameObject::Create("laid pickup");  // active, as the content's templates are
        // The template is active in the world, so it is parked 50 units below the board, away from
        // the player and the throws.
        laid.transform().SetPosition({0, -50, 0});
        laid.SetTag("laid");
        pickupPrefab = &laid.AddComponent<Pickup>();
        charge = &GameObject::Create("charge").AddComponent<WeaponPickupCharge>();
        charge->pickupPrefab = pickupPrefab;
        // The charge gets its template before it is used, so it is fully set up when the player
        // takes it.
        player->UseBuff(charge);
    }

    /// A weapon on the player's cell with a hidden shadow of size 1, thrown two rows ahead when used.
    Projectile& Throw(bool destroyOnComplete) {
        GameObject& weapon = GameObject::Create("weapon");
        weapon.transform().SetPosition({0, 0.5f, 0});
        Item& item = weapon.AddComponent<Item>();
        weapon.AddComponent<HealthEffector>();
        Projectile& flight = weapon.AddComponent<Projectile>();
        // Two cells from the player's cell at row 0 puts the landing on row 2, where the first
        // test looks for the pick-up.
        flight.distance = {0, 0, 2 * board->cellSize};
        flight.duration = 0.5f;
        flight.destroyOnComplete = destroyOnComplete;
        GameObject& shade = GameObject::Create("shadow", &weapon.transform());
        shade.SetActive(false);
        // Each throw replaces this pointer, so a test reads the shadow of the latest weapon.
        shadow = &shade.AddComponent<BlobShadow>();
        Frames(1);
        // Raised by hand in place of a full UseItem, so no charge cost or permission test comes
        // into it.
        player->onUseItem.Raise(&item);
        flight.Fire(&player->gameObject(), board);
        // 45 frames are 0.75 s at 60 a second, enough for the flight of 0.5 s and the work done on
        // landing.
        Frames(45);
        // After Throw(true) the weapon has already been destroyed, so the result may be used only
        // when destroyOnComplete was false.
        return flight;
    }
    std::vector<Pickup*> Laid() const {
        std::vector<Pickup*> found;
        // Copies carry the tag of the template, and so does the template, which is left out by
        // address.
        for (GameObject* object : world.FindAllWithTag("laid"))
            if (object != &pickupPrefab->gameObject()) found.push_back(object->GetComponent<Pickup>());
        return found;
    }

    Pickup* pickupPrefab = nullptr;
    WeaponPickupCharge* charge = nullptr;
    BlobShadow* shadow = nullptr;
};

TEST_F(WeaponPickups, ALandedWeaponGetsAGreenLargerShadowAndAPickupThatClearsIt) {
    Projectile& weapon = Throw(false);
    Ref<GameObject> lying(weapon.gameObject());
    ASSERT_TRUE(lying) << "it stays where it landed";
    EXPECT_TRUE(shadow->dynamicSize);
    EXPECT_FLOAT_EQ(shadow->size, 1.5f);
    EXPECT_EQ(shadow->color.g, 1);
    EXPECT_EQ(shadow->color.r, 0);

    const std::vector<Pickup*> laid = Laid();
    ASSERT_EQ(laid.size(), 1u);
    EXPECT_EQ(laid[0]->transform().position(), board->GetCellPosition({0, 2}, true)) << "on the centre of its cell";
    // The weapon is held by a Ref, which turns false when the object goes, so it can still be
    // asked after the take.
    laid[0]->Take();
    Frames(1);
    EXPECT_FALSE(lying) << "taking the pick-up clears the weapon away";
}

TEST_F(WeaponPickups, NoPickupForAWeaponThatGoesOnLandingOrLandsAfterTheBuffEnded) {
    Throw(true);
    EXPECT_TRUE(Laid().empty()) << "a weapon destroyed on landing leaves nothing";

    // The frame after this lets the ending of the buff settle before another weapon is announced.
    charge->Complete();
    Frames(1);
    Ref<GameObject> lying(Throw(false).gameObject());
    EXPECT_TRUE(lying);
    EXPECT_TRUE(Laid().empty()) << "the buff has ended";
    EXPECT_FLOAT_EQ(shadow->size, 1) << "and the shadow stays as it was";
}

TEST_F(WeaponPickups, ASecondChargeJoinsTheFirstWithoutAHolderAndAllEndsQuietly) {
    auto& second = GameObject::Create("second").AddComponent<WeaponPickupCharge>();
    second.pickupPrefab = pickupPrefab;
    Ref<WeaponPickupCharge> secondRef(second);
    // A charge of the same type is already held, so the player keeps one entry and the new object
    // goes.
    player->UseBuff(&second);
    Frames(1);
    EXPECT_FALSE(secondRef) << "merged into the held one";
    ASSERT_EQ(player->buffs.size(), 1u);
    Throw(false);
    EXPECT_EQ(Laid().size(), 1u) << "one pick-up per weapon, not one per charge";

    // The hero dies and the run's objects go while a weapon is in the air.
    GameObject& weapon = GameObject::Create("weapon");
    Item& item = weapon.AddComponent<Item>();
    Projectile& flight = weapon.AddComponent<Projectile>();
    flight.distance = {0, 0, 3};
    flight.duration = 0.5f;
    flight.destroyOnComplete = false;
    Frames(1);
    player->onUseItem.Raise(&item);
    flight.Fire(&player->gameObject(), board);
    // Destroyed right after firing, with the flight of 0.5 s still ahead. The 45 frames then carry
    // the time past the landing without a player.
    Destroy(player->gameObject());
    Frames(45);
    // The one counted is the pick-up of the earlier throw; the weapon in the air added none.
    EXPECT_EQ(Laid().size(), 1u);
}

}  // namespace
