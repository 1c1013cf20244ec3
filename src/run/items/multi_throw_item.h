#pragma once
// A volley: used, it throws every throw item among its children at once, each as a use of its own, and goes.

#include <vector>

#include "run/items/player_move_item.h"

class ThrowItem;

class MultiThrowItem : public PlayerMoveItem {
public:
    static void Describe(::Type<MultiThrowItem>& type);

    std::vector<Ref<ThrowItem>> items;

    void Created() override;
    void Use(Player* player) override;
};
