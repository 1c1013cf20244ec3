#include "run/items/item_slot.h"

#include "run/items/item.h"

Item* ItemSlot::itemPrefab() const { return itemPrefab_.get(); }
