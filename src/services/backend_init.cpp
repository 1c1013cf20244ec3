/*
 * Registers the singleton base of this otherwise empty manager class.
 */
#include "services/backend_init.h"

#include "platform/scene/type.h"

void BackendInit::Describe(Type<BackendInit>& type) { type.Base<Singleton<BackendInit>>(); }
