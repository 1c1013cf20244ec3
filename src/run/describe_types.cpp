#include "run/describe_types.h"

#include "platform/scene/type.h"
#include "run/enemies/enemy.h"
#include "run/health/killable.h"
#include "run/player/player.h"

void Run::DescribeTypes() {
    TypeOf<Player>();
    TypeOf<Killable>();
    TypeOf<Enemy>();
}
