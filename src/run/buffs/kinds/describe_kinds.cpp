/*
 * Asks for the type of each listed kind in turn and drops the results, the calls being made only
 * to get the kinds described.
 */
#include "run/buffs/kinds/describe_kinds.h"

#include "platform/scene/type.h"
#include "run/buffs/kinds/guard_buffs.h"
#include "run/buffs/kinds/hex_debuff.h"
#include "run/buffs/kinds/life_buffs.h"
#include "run/buffs/kinds/loot_buffs.h"
#include "run/buffs/kinds/rule_buffs.h"
#include "run/buffs/kinds/stuck_debuff.h"

namespace BuffKinds {

// Templates can name a kind once it is described, so a new kind needs its own line here.
void DescribeTypes() {
    TypeOf<LifebarBuff>();
    TypeOf<LifebarPoison>();
    TypeOf<PoisonImmunity>();
    TypeOf<DamageShield>();
    TypeOf<ShieldStacks>();
    TypeOf<Helmet>();
    TypeOf<StuckDebuff>();
    TypeOf<HexDebuff>();
    TypeOf<PickPocket>();
    TypeOf<PointCrit>();
    TypeOf<CoinCrit>();
    TypeOf<BigCoinBuff>();
    TypeOf<ChargebarBuff>();
    TypeOf<CollectorWeapons>();
    TypeOf<GhostAmulet>();
    TypeOf<SpecialCostBuff>();
}

}  // namespace BuffKinds
