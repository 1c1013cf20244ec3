/*
 * Passes each clock step on to the particle system, looked up afresh every time; a step without
 * one does nothing.
 */
#include "foundation/clock/particle_stepper.h"

#include "platform/particles/particle_system.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"

void ParticleStepper::Describe(Type<ParticleStepper>& type) {
    type.Base<Component>().Field("dontRemoveOnLoad", &ParticleStepper::dontRemoveOnLoad_);
}

void ParticleStepper::Step(float time) {
    if (ParticleSystem* system = GetComponent<ParticleSystem>()) system->Simulate(time, true, false);
}
