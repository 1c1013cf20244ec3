/*
 * Registers the upgrade lists and the buff columns under their field names so that character
 * templates can fill them; there is no behaviour here beyond that.
 */
#include "run/items/character_skill_tree.h"

#include "platform/scene/type.h"
#include "run/buffs/buff.h"
#include "run/items/item.h"

void CharacterSkillTree::BuffList::Describe(Type<BuffList>& type) { type.Field("buffs", &BuffList::buffs); }

void CharacterSkillTree::Describe(Type<CharacterSkillTree>& type) {
    type.Base<Component>()
        .Field("weapons", &CharacterSkillTree::weapons)
        .Field("specials", &CharacterSkillTree::specials)
        .Field("buffLists", &CharacterSkillTree::buffLists);
}
