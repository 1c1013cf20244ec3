// Weak stand-ins for members that the run's own types call or name, whose bodies live in their owners' files (the
// life bar, the item slot, the buff, the inventory). A strong definition anywhere in the link replaces each of them;
// they only keep a build without those files linking, and do the least that their declarations promise.

#include "platform/scene/type.h"
#include "run/buffs/buff.h"
#include "run/hud/lifebar.h"
#include "run/items/inventory.h"
#include "run/items/item.h"
#include "run/items/item_slot.h"

[[gnu::weak]] void Lifebar::OnPlayerKilled() { SetPaused(true); }

[[gnu::weak]] void ItemSlot::SetItemPrefab(Item* prefab) {
    itemPrefab_ = prefab;
    onItemChange.Raise();
}

[[gnu::weak]] void Buff::SetCount(int count) { count_ = count; }

[[gnu::weak]] void Buff::Describe(Type<Buff>& type) { type.Base<Component>(); }

[[gnu::weak]] void Inventory::Describe(Type<Inventory>& type) { type.Base<Component>(); }
