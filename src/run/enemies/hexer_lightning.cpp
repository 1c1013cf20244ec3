/*
 * Builds the whole bolt in a single Cast call: it stretches the trigger box, emits the particles
 * along the same length and enables the lifetime. The particle positions come from
 * ParticlePosition, which depends only on its arguments and the noise settings. Contact is handled
 * separately in TriggerEntered, which gives the hex to a player.
 */
#include "run/enemies/hexer_lightning.h"

#include <cmath>

#include "foundation/clock/lifetime.h"
#include "foundation/core/x_particle_system.h"
#include "foundation/sound/sound_effects.h"
#include "platform/core/noise.h"
#include "platform/core/random.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "run/buffs/buff.h"
#include "run/player/player.h"

namespace {
/// To the nearest multiple of the step, halves to the even multiple.
float Snap(float value) { return std::nearbyint(value / HexerLightning::STEP) * HexerLightning::STEP; }
}  // namespace

void HexerLightning::Describe(Type<HexerLightning>& type) {
    type.Base<Component>()
        .Field("castSound", &HexerLightning::castSound)
        .Field("particles", &HexerLightning::particles)
        .Field("collider", &HexerLightning::collider)
        .Field("noiseFrequency", &HexerLightning::noiseFrequency)
        .Field("noiseCurve", &HexerLightning::noiseCurve)
        .Field("noiseAmountX", &HexerLightning::noiseAmountX)
        .Field("noiseAmountY", &HexerLightning::noiseAmountY)
        .Field("lifetime", &HexerLightning::lifetime)
        .Field("hexPrefab", &HexerLightning::hexPrefab);
}

Vec3 HexerLightning::ParticlePosition(int i, int n, float distance, float seed, float time) const {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    // The curve is read in units of distance, not as a fraction: halfway along a 4-unit bolt it is
    // evaluated at 2.
    const float strength = noiseCurve.Evaluate(t * distance);
    // Seed and time are the same for every particle of a cast, so neighbours sample nearby noise
    // and form a connected line, while separate casts differ.
    const float s = (t + seed * 1000 + time) / noiseFrequency;
    // Remaps the noise so that 0.5 means no offset and 0.75 gives half the full offset. The x and
    // y wobbles read different noise axes and so do not move together.
    const float x = strength * noiseAmountX * (2 * Noise::Perlin(s, 0) - 1);
    // The bolt climbs 0.3 units over its length.
    const float y = 0.3f * t + strength * noiseAmountY * (2 * Noise::Perlin(0, s) - 1);
    // Only the sideways and vertical offsets need snapping; the z value is already a multiple of
    // STEP.
    return {Snap(x), Snap(y), -STEP * static_cast<float>(i)};
}

void HexerLightning::Cast(float distance) {
    if (SoundEffects* sounds = SoundEffects::instance()) sounds->PlaySound(castSound, transform().position());
    if (BoxCollider* box = collider.get()) {
        // The box is centred halfway along: a distance of 4 puts the centre at z -2, covering 0 to
        // -4. Its width and height are kept.
        box->center.z = -distance / 2;
        box->SetSize({box->size.x, box->size.y, distance});
    }

    ParticleSystem* system = particles.get();
    // Rounded up, so 4.05 units give 41 particles, the last at z -4. A distance of 0 gives none,
    // and the division by n is never reached.
    const int n = static_cast<int>(std::ceil(distance / STEP));
    const float seed = Random::Value();
    const float time = static_cast<float>(World::Current().time());
    if (system) {
        EmitParams params;
        for (int i = 0; i < n; ++i) {
            params.position = ParticlePosition(i, n, distance, seed, time);
            system->Emit(params, 1);
        }
        XParticleSystem::Release(*system, true);
    }
    if (Lifetime* life = lifetime.get()) life->SetEnabled(true);
}

void HexerLightning::TriggerEntered(Collider& other) {
    Player* player = other.GetComponent<Player>();
    if (!player) return;
    // A fresh instance is handed over, leaving the prefab available for other bolts.
    if (const Buff* hex = hexPrefab.get()) player->UseBuff(&Content::Instantiate(*hex));
    if (Lifetime* life = lifetime.get()) life->SetEnabled(true);
}
