#pragma once
// The caster's bolt: a jagged line of particles from the cast position along its local -z axis, one every 0.1
// units, with a trigger over its length that hexes the player it touches. It destroys itself when its particles
// have run out.

#include <string>

#include "platform/animation/curve.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class BoxCollider;
class Buff;
class Lifetime;
class ParticleSystem;

class HexerLightning : public Component {
public:
    static void Describe(Type<HexerLightning>& type);

    /// Spacing of the bolt's particles along its length, and the grid its wobble snaps to.
    static constexpr float STEP = 0.1f;

    std::string castSound;
    Ref<ParticleSystem> particles;
    Ref<BoxCollider> collider;
    float noiseFrequency = 1;
    /// Wobble strength by distance along the bolt.
    Curve noiseCurve;
    float noiseAmountX = 1;
    float noiseAmountY = 1;
    /// Disabled until the bolt is cast or touches the player.
    Ref<Lifetime> lifetime;
    /// The hex given to the player it touches.
    Ref<Buff> hexPrefab;

    /// Shoots the bolt over `distance` units.
    void Cast(float distance);
    /// The local position of particle i of n, for a cast with random offset `seed` at game time `time`.
    Vec3 ParticlePosition(int i, int n, float distance, float seed, float time) const;

    void TriggerEntered(Collider& other) override;
};
