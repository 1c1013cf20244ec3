#pragma once
// What the input controllers command: the player, or the tutorial standing in front of it.

#include "foundation/core/index.h"

class Item;

class Controllable {
public:
    virtual ~Controllable() = default;
    /// Whether the item (a slot's template, not an instance) may be used now.
    virtual bool CanUseItem(const Item& item) = 0;
    /// Performs, or refuses, one hop by the delta.
    virtual void Move(Index2 moveDelta) = 0;
};
