#include "run/pieces/pickup.h"

#include "run/buffs/buff.h"

Buff* Pickup::buff() const { return buff_.get(); }

Buff* Pickup::Take() { return nullptr; }

void Pickup::Created() {}
