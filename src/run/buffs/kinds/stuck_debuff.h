#pragma once
// Stuck in place: the player cannot hop until the debuff ends. The dash, the teleport and slow motion free the player
// by completing it.

#include "platform/scene/type.h"
#include "run/buffs/buff.h"

class StuckDebuff : public Buff {
public:
    static void Describe(Type<StuckDebuff>& type) { type.Base<Buff>(); }
};
