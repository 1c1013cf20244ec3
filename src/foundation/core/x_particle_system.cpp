/*
 * Frees a particle system from its parent, arms the Lifetime that will destroy it, and optionally
 * flips it between playing and stopped.
 */
#include "foundation/core/x_particle_system.h"

#include "foundation/clock/lifetime.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/game_object.h"

namespace XParticleSystem {

void Release(ParticleSystem& system, bool togglePlaying) {
    system.transform().SetParent(nullptr);
    if (Lifetime* lifetime = system.GetComponent<Lifetime>()) {
        // A particle born at the very end of the cycle still needs its full life: a duration of 2
        // and a longest start lifetime of 3 give 5 seconds.
        lifetime->seconds = system.main.duration + system.main.startLifetime.Max();
        lifetime->SetEnabled(true);
    }
    if (togglePlaying) {
        if (system.isPlaying())
            system.Stop();
        else
            system.Play();
    }
}

}  // namespace XParticleSystem
