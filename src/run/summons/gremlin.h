#pragma once
// The warlock's gremlin: a little creature that runs straight along its `distance`, flip after flip, chattering now
// and then, and bursts when it has covered it. What it hits comes from its template's contact damage.

#include <memory>

#include "board/piece.h"
#include "foundation/tween/delay.h"
#include "platform/core/math.h"

class Animator;
class ParticleSystem;

class Gremlin : public Piece {
public:
    static void Describe(Type<Gremlin>& type);

    /// The whole run, set by whoever sends it.
    Vec3 distance{0, 0, 0};
    /// Time of one flip.
    float flipDuration = 1;
    Ref<ParticleSystem> hitParticles;
    float soundCooldownMin = 1;
    float soundCooldownMax = 2;
    /// Ground covered by one flip.
    float distancePerFlip = 3;
    Ref<Animator> animator;
    std::shared_ptr<LumoTween::Delay> soundDelay;
    Vec3 distanceTravelled{0, 0, 0};

    /// Units a second: distancePerFlip over flipDuration.
    float speed() const { return distancePerFlip / flipDuration; }
    /// Its run is over: it goes.
    void OnComplete();

    void Created() override;
    void Frame() override;
    void Destroyed() override;

private:
    bool done_ = false;
};
