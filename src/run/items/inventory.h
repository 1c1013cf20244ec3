#pragma once
// The player's two item slots and its character's skill-tree content, set on the character template.

#include "platform/core/ref.h"
#include "platform/scene/component.h"

class CharacterSkillTree;
class ItemSlot;

class Inventory : public Component {
public:
    static void Describe(Type<Inventory>& type);

    ItemSlot* weaponSlot() const;
    void SetWeaponSlot(ItemSlot* slot);
    ItemSlot* specialSlot() const;
    void SetSpecialSlot(ItemSlot* slot);
    CharacterSkillTree* skillTree() const;

private:
    Ref<ItemSlot> weaponSlot_;
    Ref<ItemSlot> specialSlot_;
    Ref<CharacterSkillTree> skillTree_;
};
