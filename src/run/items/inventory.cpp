/*
 * Registers the two slots and the skill tree as fields and hands them out as plain pointers. The
 * slots can also be replaced through setters, while the skill tree has no setter and comes from
 * its field.
 */
#include "run/items/inventory.h"

#include "platform/scene/type.h"
#include "run/items/character_skill_tree.h"
#include "run/items/item_slot.h"

void Inventory::Describe(Type<Inventory>& type) {
    type.Base<Component>()
        .Field("weaponSlot", &Inventory::weaponSlot_)
        .Field("specialSlot", &Inventory::specialSlot_)
        .Field("skillTree", &Inventory::skillTree_);
}

ItemSlot* Inventory::weaponSlot() const { return weaponSlot_.get(); }

void Inventory::SetWeaponSlot(ItemSlot* slot) { weaponSlot_ = slot; }

ItemSlot* Inventory::specialSlot() const { return specialSlot_.get(); }

void Inventory::SetSpecialSlot(ItemSlot* slot) { specialSlot_ = slot; }

CharacterSkillTree* Inventory::skillTree() const { return skillTree_.get(); }
