#include "screens/scenes/describe_types.h"

#include "platform/scene/type.h"
#include "screens/scenes/main_scene.h"

void Scenes::DescribeTypes() { TypeOf<MainScene>(); }
