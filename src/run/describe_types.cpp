#include "run/describe_types.h"

#include "platform/scene/type.h"
#include "run/camera/camera_target.h"
#include "run/camera/main_scene_camera.h"
#include "run/enemies/enemy.h"
#include "run/health/killable.h"
#include "run/hud/lifebar.h"
#include "run/hud/lifebar_audio.h"
#include "run/player/player.h"

void Run::DescribeTypes() {
    TypeOf<Player>();
    TypeOf<Killable>();
    TypeOf<Enemy>();
    // hud/ and camera/
    TypeOf<Lifebar>();
    TypeOf<LifebarAudio>();
    TypeOf<HeartAnimationTrigger>();
    TypeOf<CameraTarget>();
    TypeOf<MainSceneCamera>();
}
