#pragma once
// The hex: for as long as it lasts the hero is a chicken, with the chicken's view, weapon and special. The hero's
// own view waits, switched off, under the same parent; the slots are lent the chicken's items and get the hero's own
// back however the hex ends (its countdown, the hero's death, the end of the scene), in whatever order it and a
// berserk end. A second hex is refused while one holds.

#include "platform/core/ref.h"
#include "run/buffs/buff.h"

class GameObject;
class Item;
class ItemSlot;
class PlayerView;

class HexDebuff : public Buff {
public:
    static void Describe(Type<HexDebuff>& type);

    /// The chicken's view, shown in place of the hero's.
    Ref<PlayerView> hexViewPrefab;
    Ref<Item> weaponItemPrefab;
    Ref<Item> specialItemPrefab;

    /// Refuses a missing hero and one already hexed.
    bool CanBeUsed(Player* player) override;
    /// Does nothing at all without a hero.
    void Use(Player* onPlayer) override;
    void Destroyed() override;

    /// The hero's own view while it waits, and the chicken's shown in its place.
    PlayerView* playerView() const;
    PlayerView* hexView() const;

protected:
    void OnComplete() override;

private:
    void ReturnItems();
    Ref<PlayerView> playerView_;
    Ref<PlayerView> hexView_;
    Ref<ItemSlot> weaponSlot_;
    Ref<ItemSlot> specialSlot_;
};
