#include "run/describe_types.h"

#include "platform/scene/type.h"
#include "run/enemies/enemy.h"
#include "run/health/killable.h"
#include "run/player/player.h"
#include "run/view/death_blood.h"
#include "run/view/player_trail.h"
#include "run/view/player_view.h"

void Run::DescribeTypes() {
    TypeOf<Player>();
    TypeOf<Killable>();
    TypeOf<Enemy>();

    // view: the character's looks, its trail and the run's blood
    TypeOf<PlayerView>();
    TypeOf<PlayerTrail>();
    TypeOf<PlayerTrailGenerator>();
    TypeOf<DeathBlood>();
}
