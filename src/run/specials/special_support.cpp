/*
 * Stateless helpers that test for a missing player, particle system or sound library before
 * acting, so the specials can pass on what they hold unchecked.
 */
#include "run/specials/special_support.h"

#include <string>

#include "foundation/core/x_particle_system.h"
#include "foundation/sound/sound_effects.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/game_object.h"
#include "run/buffs/kinds/stuck_debuff.h"
#include "run/health/has_health.h"
#include "run/player/player.h"

namespace Specials {

void FreePlayer(Player* player) {
    if (!player) return;
    if (StuckDebuff* stuck = player->HasBuff<StuckDebuff>()) stuck->Complete();
}

void PlaySound(std::string_view sound, Vec3 at, bool scaled) {
    if (SoundEffects* sounds = SoundEffects::instance()) sounds->PlaySound(std::string(sound), at, nullptr, scaled);
}

bool IsAlive(const Player* player) {
    if (!player) return false;
    const HasHealth* health = player->gameObject().GetComponent<HasHealth>();
    // A player without a HasHealth component counts as not alive, so a special that stops on a
    // false answer stops for it too.
    return health && !health->killed;
}

void Release(ParticleSystem* particles) {
    if (particles) XParticleSystem::Release(*particles, false);
}

}  // namespace Specials
