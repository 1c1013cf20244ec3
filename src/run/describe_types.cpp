#include "run/describe_types.h"

#include "platform/scene/type.h"
#include "run/enemies/enemy.h"
#include "run/health/killable.h"
#include "run/pieces/bats.h"
#include "run/pieces/board_kills.h"
#include "run/pieces/board_pickups.h"
#include "run/pieces/environment_reverb.h"
#include "run/pieces/gates.h"
#include "run/pieces/move_effectors.h"
#include "run/pieces/whisp.h"
#include "run/player/player.h"

void Run::DescribeTypes() {
    TypeOf<Player>();
    TypeOf<Killable>();
    TypeOf<Enemy>();

    // run/pieces: the board's effectors, pick-ups, gates and creatures
    TypeOf<MoveEffectorOB>();
    TypeOf<MoveEffectorSlope>();
    TypeOf<MoveEffectorWall>();
    TypeOf<ShopEntrance>();
    TypeOf<Coin>();
    TypeOf<HealthPickup>();
    TypeOf<LifebarRateResetter>();
    TypeOf<Key>();
    TypeOf<CastleEntrance>();
    TypeOf<CastleExit>();
    TypeOf<CemeteryEntrance>();
    TypeOf<ForestEntrance>();
    TypeOf<DesertEntrance>();
    TypeOf<DesertEntranceAnimationEvents>();
    TypeOf<Whisp>();
    TypeOf<WhispGenerator>();
    TypeOf<Bat>();
    TypeOf<BatSwarmTrigger>();
    TypeOf<EnvironmentReverb>();
    TypeOf<BoardKills>();
}
