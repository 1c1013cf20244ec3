#pragma once
// An item that may also hop the player when it is used.

#include "foundation/core/index.h"
#include "run/items/item.h"

class PlayerMoveItem : public Item {
public:
    static void Describe(::Type<PlayerMoveItem>& type);

    /// The hop made at use; zero makes none.
    Index2 moveAmount{0, 0};

    void Use(Player* player) override;
};
