#include "screens/scenes/describe_types.h"

#include "platform/scene/type.h"
#include "screens/scenes/main_scene.h"
#include "screens/scenes/start_run.h"

void Scenes::DescribeTypes() {
    TypeOf<MainScene>();
    TypeOf<StartRun>();
}
