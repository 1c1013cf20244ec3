#include "run/describe_types.h"

#include "platform/scene/type.h"
#include "run/enemies/caster_enemy.h"
#include "run/enemies/enemy.h"
#include "run/enemies/hexer_lightning.h"
#include "run/enemies/shield_enemy.h"
#include "run/enemies/thrower_enemy.h"
#include "run/health/killable.h"
#include "run/input/generic_input.h"
#include "run/input/joystick_position.h"
#include "run/input/player_controller.h"
#include "run/input/player_controller_ai.h"
#include "run/input/player_controller_keys.h"
#include "run/input/player_controller_swipe.h"
#include "run/input/player_controller_tap.h"
#include "run/input/swipe_gesture.h"
#include "run/input/tutorial.h"
#include "run/player/player.h"

void Run::DescribeTypes() {
    TypeOf<Player>();
    TypeOf<Killable>();
    TypeOf<Enemy>();

    // input/ and enemies/
    TypeOf<GenericInput>();
    TypeOf<SwipeGesture>();
    TypeOf<JoystickPosition>();
    TypeOf<PlayerController>();
    TypeOf<PlayerControllerTap>();
    TypeOf<PlayerControllerSwipe>();
    TypeOf<PlayerControllerKeys>();
    TypeOf<PlayerControllerGamepad>();
    TypeOf<PlayerControllerAI>();
    TypeOf<Tutorial>();
    TypeOf<ShieldEnemy>();
    TypeOf<CasterEnemy>();
    TypeOf<HexerLightning>();
    TypeOf<ThrowerEnemy>();
}
