#include "screens/scenes/describe_types.h"

#include "platform/scene/type.h"

void Scenes::DescribeTypes() {}
