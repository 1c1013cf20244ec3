/*
 * Registers the type with Component as base, adding no fields.
 */
#include "foundation/core/behavior2.h"

#include "platform/scene/type.h"

void Behavior2::Describe(Type<Behavior2>& type) { type.Base<Component>(); }
