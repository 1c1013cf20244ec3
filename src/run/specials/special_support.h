#pragma once
// Small steps that several specials share: freeing the player from a held stuck debuff, playing a named sound
// at a point, and asking whether a player is still alive.

#include <string_view>

#include "platform/core/math.h"

class Player;
class ParticleSystem;

namespace Specials {

/// Completes a stuck debuff that the player holds.
void FreePlayer(Player* player);
/// Plays a sound of the sound library at a point; `scaled` follows the time scale.
void PlaySound(std::string_view sound, Vec3 at, bool scaled = true);
/// The player has a health component that has not been killed.
bool IsAlive(const Player* player);
/// Lets the particles finish on their own where they are, without stopping or starting them.
void Release(ParticleSystem* particles);

}  // namespace Specials
