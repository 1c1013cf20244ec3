/*
 * Uses items through a real slot, player and charge bar, so that cooldown, payment and the item's
 * own work are tested together. Templates are built detached and handed to the world, the slot
 * makes a clone at a use, and the player pays for it from the bar. Results are read from the bar,
 * from the player's retained items and from the clones among the scene's roots.
 */
#include <gtest/gtest.h>

#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "run/items/duration_item.h"
#include "run/items/item_slot.h"
#include "run/items/throw_item.h"
#include "run/projectiles/projectile.h"
#include "run/run_kit.h"

namespace {

// Adds nothing to DurationItem, so the test measures the base class's own timing.
class Ward : public DurationItem {
public:
    static void Describe(::Type<Ward>& type) { type.Base<DurationItem>(); }
};

/// The whole road of a use: the slot, the player's test and payment, the item's work.
class ItemUses : public RunWorld {
protected:
    ItemUses() {
        MakePlayer();
        // Two full cells and a half one: at a cost of 1 they pay for two uses, and the half that
        // is left cannot pay for a third.
        bar = &MakeChargeBar({1, 1, 0.5f});
        player->SetChargeBar(bar);
        slot = &GameObject::Create("weapon slot").AddComponent<ItemSlot>();
        slot->cooldown = 0.5f;
    }
    template <class T>
    T& Template(const char* name) {
        auto made = GameObject::CreateDetached(name);
        T& item = made->AddComponent<T>();
        world.AddRoot(std::move(made), world.templates());
        return item;
    }
    // Counts roots alone, so an item that hangs under the player is not seen. Instances carry
    // "(Clone)" in their name, which keeps them apart from their template.
    int Live(const char* name) {
        int n = 0;
        for (const auto& root : world.activeScene().roots()) n += root->name == name ? 1 : 0;
        return n;
    }
    ChargeBar* bar = nullptr;
    ItemSlot* slot = nullptr;
};

TEST_F(ItemUses, AThrownWeaponCostsACellAndAUseThatCannotBePaidStillCoolsTheSlot) {
    // Built by hand and not with Template(), because the item needs a collider and a projectile
    // beside it before the world takes the object.
    auto made = GameObject::CreateDetached("shuriken");
    made->AddComponent<SphereCollider>().isTrigger = true;
    made->AddComponent<Projectile>().distance = Vec3(0, 0, 3);
    ThrowItem& shuriken = made->AddComponent<ThrowItem>();
    shuriken.chargeCost = 1;
    world.AddRoot(std::move(made), world.templates());
    slot->SetItemPrefab(&shuriken);

    slot->Use(*player);
    EXPECT_EQ(bar->charges(), 1);
    ASSERT_EQ(Live("shuriken(Clone)"), 1);
    // At 60 frames a second 30 frames would end just on the 0.5 s, so one more makes sure that the
    // slot is ready.
    Frames(31);  // the cooldown of 0.5 s
    slot->Use(*player);
    EXPECT_EQ(bar->charges(), 0);
    Frames(31);

    slot->Use(*player);
    EXPECT_FALSE(slot->canBeUsed()) << "the cooldown restarts even when the use cannot be paid";
    Frames(1);
    EXPECT_EQ(Live("shuriken(Clone)"), 0) << "the thrown ones have landed, and no third was made";
}

TEST_F(ItemUses, ARetainedItemWorksUntilItCompletesAndASecondUseRestartsIt) {
    Ward& ward = Template<Ward>("ward");
    ward.duration = 1;
    ward.chargeCost = 1;
    slot->SetItemPrefab(&ward);
    // Without a cooldown the slot cannot refuse the second use, so what happens to it is up to the
    // player and the item.
    slot->cooldown = 0;

    slot->Use(*player);
    ASSERT_EQ(player->retainedItems.size(), 1u);
    Frames(30);
    slot->Use(*player);
    Frames(1);
    EXPECT_EQ(Live("ward(Clone)"), 0) << "the second is put away under the player";
    EXPECT_EQ(player->retainedItems.size(), 1u);
    // With the frame above, 51 frames or 0.85 s after the second use. Without a restart the item
    // would have ended at frame 60, and this is frame 81; the 15 frames below bring it to 1.1 s,
    // past its duration of 1.
    Frames(50);
    EXPECT_EQ(player->retainedItems.size(), 1u) << "the first got its full time again";
    Frames(15);
    EXPECT_TRUE(player->retainedItems.empty());
    EXPECT_EQ(bar->charges(), 0) << "both uses were paid";
}

}  // namespace
