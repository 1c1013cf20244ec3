/*
 * Asks for the splash controller's type, so that content can name it.
 */
#include "screens/splash/describe_types.h"

#include "platform/scene/type.h"
#include "screens/splash/splash_scene.h"

void Splash::DescribeTypes() { TypeOf<SplashScene>(); }
