/*
 * Calls TypeOf once for each special item and summon type and discards the results, so the calls
 * count only for their side effect. A new special or summon needs its own include and its own line
 * in the function.
 */
#include "run/specials/describe_specials.h"

#include "platform/scene/type.h"
#include "run/specials/berserk_item.h"
#include "run/specials/chicken_cluck.h"
#include "run/specials/dash_attack_item.h"
#include "run/specials/teleport_attack_item.h"
#include "run/specials/throw_enemies_item.h"
#include "run/specials/time_dilation_item.h"
#include "run/summons/gremlin.h"
#include "run/summons/gremlin_throw_item.h"
#include "run/summons/gremlins_item.h"
#include "run/summons/panda_cub.h"
#include "run/summons/panda_cub_item.h"

void Run::DescribeSpecials() {
    TypeOf<DashAttackItem>();
    TypeOf<TeleportAttackItem>();
    TypeOf<ThrowEnemiesItem>();
    TypeOf<TimeDilationItem>();
    TypeOf<ChickenCluck>();
    TypeOf<BerserkItem>();
    TypeOf<Gremlin>();
    TypeOf<GremlinThrowItem>();
    TypeOf<GremlinsItem>();
    TypeOf<PandaCub>();
    TypeOf<PandaCubItem>();
}
