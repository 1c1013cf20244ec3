/*
 * Answers the death of its killable with a burst of ten particles and then releases the particle
 * system. Counting is separate: OnKilled does not call Collect, so whoever tallies chests must do
 * so.
 */
#include "run/pieces/chest.h"

#include "foundation/core/x_particle_system.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/type.h"
#include "run/health/killable.h"

void Chest::Describe(Type<Chest>& type) {
    type.Base<Component>()
        .Field("killable", &Chest::killable)
        .Field("glitter", &Chest::glitter)
        .Field("type", &Chest::type_);
}

void Chest::Created() {
    if (Killable* dies = killable.get()) dies->onKilled.Add(this, &Chest::OnKilled);
}

void Chest::Destroyed() {
    if (Killable* dies = killable.get()) dies->onKilled.Remove(this, &Chest::OnKilled);
}

int Chest::Collect() {
    if (collected_) return 0;
    // Set before returning, so repeated calls add up to a single chest.
    collected_ = true;
    return 1;
}

void Chest::OnKilled(HealthEffector*) {
    if (ParticleSystem* sparkle = glitter.get()) {
        sparkle->Emit(10);
        XParticleSystem::Release(*sparkle, false);
    }
}
