/*
 * Keeps a component's enabled flag in step with the world and hands its routines to the current
 * world.
 */
#include "platform/scene/component.h"

#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

Component::~Component() = default;

void Component::Describe(Type<Component>& type) {
    type.Property("enabled", &Component::enabled, &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Until the object is awake and the component created, only the flag changes; later changes
    // are passed to the world, unless the component is dying.
    if (object_ && object_->awake_ && created_ && !dying_ && World::Exists())
        World::Current().OnComponentEnabled(*this, enabled);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !dying_ && !dead_ && object_ && object_->activeInHierarchy();
}

void Component::StartRoutine(Routine routine) { World::Current().StartRoutine(*this, std::move(routine)); }
void Component::StopAllRoutines() { World::Current().StopRoutines(*this); }
