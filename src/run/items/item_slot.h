#pragma once
// One of the player's two slots: an item template and a cooldown. Using the slot restarts the cooldown and, when the
// player can pay, hands the player an instance of the template.

#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class Item;
class Player;

class ItemSlot : public Component {
public:
    static void Describe(Type<ItemSlot>& type);

    /// Seconds after a use before the slot is ready again.
    float cooldown = 0;
    Event<> onItemChange;

    Item* itemPrefab() const;
    /// Stores the template, then raises onItemChange.
    void SetItemPrefab(Item* prefab);
    float time() const { return time_; }
    void SetTime(float time) { time_ = time; }
    bool canBeUsed() const { return time_ <= 0; }
    float timeNormalized() const;

    /// Restarts the cooldown and, when the player may use the template, hands it an instance (which the player
    /// destroys if it then refuses it).
    void Use(Player& player);
    /// Counts the cooldown down on scaled frame time while the slot is enabled.
    void Frame() override;

private:
    Ref<Item> itemPrefab_;
    float time_ = 0;
};
