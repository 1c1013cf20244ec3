#pragma once
// The ribbon and particle stream behind the hopping character, one segment per object. Its opacity follows the
// player's combo, smoothed; a segment that has been let go stays where it was drawn and removes itself once its
// ribbon has no points left. The generator on an object that follows the view owns the segment being drawn and starts
// a fresh one on every teleport, carrying the opacity over, so that no ribbon is drawn across the jump.

#include "platform/animation/gradient.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class BetterTrailRenderer;
class HealthEffector;
class ParticleSystem;
class Player;
class Transform;

class PlayerTrail : public Component {
public:
    static void Describe(Type<PlayerTrail>& type);

    /// Opacity at no combo and at a full one.
    float minAlpha = 0;
    float maxAlpha = 1;
    /// How fast the opacity follows the combo, per second.
    float fadeRate = 1;
    Ref<ParticleSystem> particles;
    Ref<BetterTrailRenderer> trailRenderer;
    /// Smoothed combo, 0..1.
    float comboAmountLerp = 0;
    bool finished = false;

    /// Binds the segment to its player and hangs it under `parent` at its origin, coloured by `gradient`.
    void Initialize(Player* player, Transform* parent, const Gradient& gradient);
    /// Lets the segment go: it stays in the world where it is. `completeLine` has no effect.
    void Finish(bool completeLine);
    Player* player() const { return player_.get(); }

    void Started() override;
    void Frame() override;
    void Destroyed() override;

private:
    void OnPlayerKilled(HealthEffector* killer);

    Ref<Player> player_;
    bool subscribed_ = false;
};

class PlayerTrailGenerator : public Component {
public:
    static void Describe(Type<PlayerTrailGenerator>& type);

    /// Kept with the component; not used.
    float distanceThreshold = 6;
    Gradient gradient;
    Ref<Player> player;
    /// The template of one segment.
    Ref<PlayerTrail> trailPrefab;
    Ref<PlayerTrail> currentTrail;

    /// Makes a segment from the template, under this object, at the given opacity.
    void NewTrail(float comboAmountLerp);
    /// Lets the current segment go and starts the next at its opacity; the first one at 0.
    void ReplaceTrail();

    void Started() override;
    void Destroyed() override;

private:
    void BeforeTeleport() { ReplaceTrail(); }

    Ref<Player> subscribed_;
};
