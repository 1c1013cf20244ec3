/*
 * Checks ItemSlot's cooldown and loans, and the button and panel that show a slot. Using a slot
 * restarts its cooldown, and an instance of the slot's template is made and offered to the player;
 * the tests see the outcome in the slot's time and in whether a clone is left in the world. A slot
 * has a template of its own and can show a lent one over it. The button follows slot and player
 * from frame to frame, so a frame must run between a change and the look at it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/game_object.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_texture.h"
#include "run/items/inventory_panel.h"
#include "run/items/item_button.h"
#include "run/items/item_slot.h"
#include "run/items_kit.h"

namespace {

// Adds nothing to Item, so what the tests see is the work of the slot.
class PlainItem : public Item {
public:
    static void Describe(::Type<PlainItem>& type) { type.Base<Item>(); }
};

class ItemSlots : public ItemWorld {
protected:
    ItemSlots() {
        auto made = GameObject::CreateDetached("shuriken");
        // The pointer is taken before `made` is moved into the world, which owns the object from
        // then on. The template goes to the templates and not among the live objects.
        prefab = &made->AddComponent<PlainItem>();
        world.AddRoot(std::move(made), world.templates());
        slot = &GameObject::Create("weapon slot").AddComponent<ItemSlot>();
        slot->SetItemPrefab(prefab);
        slot->cooldown = 2;
    }

    /// Live instances of the slot's template.
    int Instances() const { return GameObject::Find("shuriken(Clone)") ? 1 : 0; }

    PlainItem* prefab = nullptr;
    ItemSlot* slot = nullptr;
};

TEST_F(ItemSlots, AUseRestartsTheCooldownWhichCountsDownOnlyWhileTheSlotIsEnabled) {
    EXPECT_TRUE(slot->canBeUsed());
    EXPECT_FLOAT_EQ(slot->timeNormalized(), 0);
    slot->Use(*player);
    EXPECT_FALSE(slot->canBeUsed());
    EXPECT_FLOAT_EQ(slot->timeNormalized(), 1);

    // The whole cooldown of 2 is still to go, so a slot that ran on while disabled would show 1
    // after this second.
    slot->SetEnabled(false);
    Run(1);
    EXPECT_FLOAT_EQ(slot->time(), 2) << "a held slot stands still";

    slot->SetEnabled(true);
    Run(1);
    EXPECT_NEAR(slot->timeNormalized(), 0.5f, 0.01f);
    const float before = slot->time();
    slot->Use(*player);
    EXPECT_FLOAT_EQ(slot->time(), before) << "a use while cooling down is ignored";
    // About 1 s is left, and the extra 0.05 s makes up for the rounding to whole frames.
    Run(1.05f);
    EXPECT_TRUE(slot->canBeUsed());

    // A cooldown of 0 is a case of its own for timeNormalized(): the share left has to be 0 and
    // not the result of 0 / 0.
    slot->cooldown = 0;
    slot->Use(*player);
    EXPECT_TRUE(slot->canBeUsed()) << "without a cooldown the slot is ready at once";
    EXPECT_FLOAT_EQ(slot->timeNormalized(), 0);
}

TEST_F(ItemSlots, AUseThatCannotBePaidStillRestartsTheCooldownAndMakesNothing) {
    player->allowItems = false;
    slot->Use(*player);
    EXPECT_FLOAT_EQ(slot->time(), 2);
    // The frame gives an instance made by mistake the time to appear, and a refused one in the
    // next test the time to go.
    world.Frame(0.01f);
    EXPECT_EQ(Instances(), 0);
}

TEST_F(ItemSlots, AnInstanceThePlayerRefusesIsDestroyed) {
    player->canBeControlled = false;  // the player takes no item while its controls are blocked
    slot->Use(*player);
    world.Frame(0.01f);
    EXPECT_EQ(Instances(), 0) << "nothing is left about without a user";
}

TEST_F(ItemSlots, ChangingTheTemplateTellsTheButtons) {
    int changes = 0;
    slot->onItemChange.Add(nullptr, std::function<void()>([&] { ++changes; }));
    // A slot may be left without a template, and that counts as a change like any other.
    slot->SetItemPrefab(nullptr);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(slot->itemPrefab(), nullptr);
}

TEST_F(ItemSlots, LoansEndingInAnyOrderLeaveTheSlotWithItsOwnTemplate) {
    auto made = GameObject::CreateDetached("egg");
    PlainItem* hexed = &made->AddComponent<PlainItem>();
    world.AddRoot(std::move(made), world.templates());
    made = GameObject::CreateDetached("rage");
    PlainItem* berserk = &made->AddComponent<PlainItem>();
    world.AddRoot(std::move(made), world.templates());
    int changes = 0;
    slot->onItemChange.Add(nullptr, std::function<void()>([&] { ++changes; }));
    // The addresses serve as the lenders' keys, so the equal values do not matter; the two
    // variables must stay separate objects.
    const int hex = 0, rage = 0;

    slot->Lend(&hex, hexed);
    slot->Lend(&rage, berserk);
    EXPECT_EQ(slot->itemPrefab(), berserk);
    // Loans are found by lender and not taken from the top, so the slot goes egg, rage, rage,
    // shuriken over these four calls.
    slot->Return(&hex);  // the older loan ends first: the newer still shows
    EXPECT_EQ(slot->itemPrefab(), berserk);
    slot->Return(&rage);
    EXPECT_EQ(slot->itemPrefab(), prefab);
    slot->Return(&rage);  // nothing left to return
    // Five calls, four changes: two loans made and two ended. The last Return finds no loan of
    // that lender and raises nothing.
    EXPECT_EQ(changes, 4);

    slot->Lend(&hex, hexed);
    slot->Lend(&hex, berserk);  // the same lender replaces its loan
    // One Return is enough after two Lends, because the second took the first one's place. Had the
    // loans piled up, "egg" would show again here.
    slot->Return(&hex);
    EXPECT_EQ(slot->itemPrefab(), prefab);
    EXPECT_EQ(slot->ownItemPrefab(), prefab);
}

TEST_F(ItemSlots, AButtonShowsItsIconOnlyWhileTheSlotIsReadyAndThePlayerCouldUseTheItem) {
    ItemButton& button = GameObject::Create("weapon button").AddComponent<ItemButton>();
    UiImage& icon = GameObject::Create("icon", &button.transform()).AddComponent<UiImage>();
    UiImage& greyed = GameObject::Create("icon disabled", &button.transform()).AddComponent<UiImage>();
    button.icon = &icon;
    button.iconDisabled = &greyed;
    // Set before SetPlayer, so that the button finds the icon when it is given the slot.
    prefab->icon = std::make_shared<UiSprite>();
    button.SetPlayer(player, slot);

    struct Case {
        bool cooling;
        bool canPay;
        bool ready;
    };
    for (const Case c : {Case{false, true, true}, Case{true, true, false}, Case{false, false, false}}) {
        // The frame below takes 0.01 off the time, so the cooling case is still at about 0.99 when
        // the button looks.
        slot->SetTime(c.cooling ? 1 : 0);
        player->allowItems = c.canPay;
        world.Frame(0.01f);
        EXPECT_EQ(icon.enabled(), c.ready) << "cooling " << c.cooling << " can pay " << c.canPay;
        EXPECT_EQ(greyed.enabled(), !c.ready) << "cooling " << c.cooling << " can pay " << c.canPay;
    }
    EXPECT_EQ(icon.sprite, prefab->icon) << "the slot item's icon";
}

TEST(InventoryPanelColours, TheFirstTintsTheWeaponButtonAndTheThirdTheSpecialButton) {
    // The world comes before the first Create, which is given no world to work in.
    World world;
    auto makeButton = [](const char* name) { return &GameObject::Create(name).AddComponent<ItemButton>(); };
    ItemButton* weapon = makeButton("weapon");
    ItemButton* special = makeButton("special");
    InventoryPanel& panel = GameObject::Create("panel").AddComponent<InventoryPanel>();
    panel.weaponButton = weapon;
    panel.specialButton = special;

    panel.SetColors({Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1)});
    EXPECT_EQ(weapon->color, Color(1, 0, 0, 1));
    EXPECT_EQ(special->color, Color(0, 0, 1, 1)) << "the second colour reaches only the charge bar";

    // A list of one is ignored as a whole: the weapon button keeps its red, although a first
    // colour was given.
    panel.SetColors({Color(0, 1, 0, 1)});
    EXPECT_EQ(weapon->color, Color(1, 0, 0, 1)) << "too few colours change nothing";
}

}  // namespace
