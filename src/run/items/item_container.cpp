/*
 * Adds no behaviour beyond registering its slot reference as a field.
 */
#include "run/items/item_container.h"

#include "platform/scene/type.h"
#include "run/items/item_slot.h"

void ItemContainer::Describe(Type<ItemContainer>& type) {
    type.Base<Component>().Field("itemSlot", &ItemContainer::itemSlot);
}
