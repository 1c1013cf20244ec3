/*
 * As soon as the component is created, asks the current world to preserve its object.
 */
#include "foundation/core/dont_destroy_on_load.h"

#include "platform/scene/type.h"
#include "platform/scene/world.h"

void DontDestroyOnLoad::Describe(Type<DontDestroyOnLoad>& type) { type.Base<Component>(); }

void DontDestroyOnLoad::Created() { World::Current().DontDestroyOnLoad(gameObject()); }
