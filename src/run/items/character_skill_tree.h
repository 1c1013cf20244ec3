#pragma once
// What a character's skill tree holds, set on each character template: the weapon upgrades and special upgrades in
// the order they are bought, and the buff lists, each a column of the tree's grid bought from the top. An empty
// place in a buff list is a blank place in the grid.

#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/component.h"

class Buff;
class Item;

class CharacterSkillTree : public Component {
public:
    struct BuffList {
        static void Describe(Type<BuffList>& type);
        /// In purchase order; an empty entry is a blank place.
        std::vector<Ref<Buff>> buffs;
    };

    static void Describe(Type<CharacterSkillTree>& type);

    std::vector<Ref<Item>> weapons;
    std::vector<Ref<Item>> specials;
    std::vector<BuffList> buffLists;
};
