#include "run/items/inventory.h"

#include "run/items/character_skill_tree.h"
#include "run/items/item_slot.h"

ItemSlot* Inventory::weaponSlot() const { return weaponSlot_.get(); }

void Inventory::SetWeaponSlot(ItemSlot* slot) { weaponSlot_ = slot; }

ItemSlot* Inventory::specialSlot() const { return specialSlot_.get(); }

void Inventory::SetSpecialSlot(ItemSlot* slot) { specialSlot_ = slot; }

CharacterSkillTree* Inventory::skillTree() const { return skillTree_.get(); }
