#pragma once
// One of the player's two slots: an item template and a cooldown. Using the slot restarts the cooldown and, when the
// player can pay, hands the player an instance of the template.

#include <utility>
#include <vector>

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

    /// The template that a use hands out: the newest loan's, or the slot's own when nothing is lent.
    Item* itemPrefab() const;
    /// Stores the slot's own template, then raises onItemChange.
    void SetItemPrefab(Item* prefab);
    /// Lends the slot another template on behalf of `lender` (a hex, a berserk mode) until `Return(lender)`. Loans
    /// stack and may end in any order: the newest loan left shows, and the slot's own template once none is. Lending
    /// again from the same lender replaces its loan. Both raise onItemChange.
    void Lend(const void* lender, Item* prefab);
    /// Ends the loan of `lender`; does nothing when it has none.
    void Return(const void* lender);
    /// The slot's own template, whatever is lent.
    Item* ownItemPrefab() const;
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
    std::vector<std::pair<const void*, Ref<Item>>> loans_;
    float time_ = 0;
};
