/*
 * Keeps the cooldown and decides which template a use hands out. Frame counts the time down, Use
 * sets it again, and changes to the template or to the loans raise onItemChange.
 */
#include "run/items/item_slot.h"

#include <algorithm>

#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "run/items/item.h"
#include "run/player/player.h"

void ItemSlot::Describe(Type<ItemSlot>& type) {
    type.Base<Component>()
        .Field("itemPrefab", &ItemSlot::itemPrefab_)
        .Field("cooldown", &ItemSlot::cooldown)
        .Property("time", &ItemSlot::time, &ItemSlot::SetTime)
        .Property("canBeUsed", &ItemSlot::canBeUsed)
        .Property("timeNormalized", &ItemSlot::timeNormalized);
}

Item* ItemSlot::ownItemPrefab() const { return itemPrefab_.get(); }

Item* ItemSlot::itemPrefab() const { return loans_.empty() ? itemPrefab_.get() : loans_.back().second.get(); }

void ItemSlot::SetItemPrefab(Item* prefab) {
    itemPrefab_ = prefab;
    onItemChange.Raise();
}

void ItemSlot::Lend(const void* lender, Item* prefab) {
    // The old loan is removed and the new one goes to the end, so lending again also makes it the
    // newest: after A, B and A again, the order is B, A.
    std::erase_if(loans_, [lender](const auto& loan) { return loan.first == lender; });
    loans_.emplace_back(lender, prefab);
    onItemChange.Raise();
}

void ItemSlot::Return(const void* lender) {
    if (std::erase_if(loans_, [lender](const auto& loan) { return loan.first == lender; }) == 0) return;
    onItemChange.Raise();
}

float ItemSlot::timeNormalized() const {
    // Avoids dividing by zero. Otherwise 1 second left of 4 gives 0.25, and the clamp covers a
    // time that fell below zero or was set above the cooldown.
    if (cooldown == 0) return 0;
    return std::clamp(time_ / cooldown, 0.0f, 1.0f);
}

void ItemSlot::Frame() {
    if (time_ > 0) time_ -= Time::deltaTime();
}

void ItemSlot::Use(Player& player) {
    if (time_ > 0) return;
    // Set before the checks, so a press that the player can't pay for starts the cooldown as well.
    time_ = cooldown;
    Item* prefab = itemPrefab();
    if (!prefab || !player.CanUseItem(*prefab)) return;
    Item& instance = Content::Instantiate(*prefab);
    // The player destroys an instance that it refuses.
    player.UseItem(&instance, false);
}
