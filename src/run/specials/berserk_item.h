#pragma once
// The Werewolf's berserk mode: for its duration the special slot is lent the frenzy, the charge bar fills faster,
// the item panel takes the berserk colours and three charges come free. At the end the three charges go again and
// everything else is the hero's own, however the mode ends (its time, the hero's death, the run left) and whatever
// else borrowed the slot meanwhile.

#include <vector>

#include "platform/core/math.h"
#include "run/items/duration_item.h"

class ChargeBar;
class InventoryPanel;
class ItemSlot;

class BerserkItem : public DurationItem {
public:
    static void Describe(::Type<BerserkItem>& type);

    Ref<Item> temporarySpecial;
    float temporaryChargeFillRate = 0;
    /// The rate the charge bar had before.
    float originalChargeFillRate = 0;
    Ref<InventoryPanel> inventoryPanel;
    Ref<PlayerView> playerView;
    std::vector<Color> uiColors;

    void Created() override;
    void Use(Player* player) override;
    void Destroyed() override;

protected:
    void OnComplete() override;

private:
    /// Gives the slot and the charge bar back; runs once.
    void GiveBack(bool takeCharges);

    Ref<ItemSlot> lentSlot_;
    Ref<ChargeBar> chargeBar_;
    bool active_ = false;
};
