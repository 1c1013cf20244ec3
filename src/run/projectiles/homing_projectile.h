#pragma once
// A missile that speeds up and steers toward its target: it flies straight on while it has none, turns a little
// more sharply every frame once it has one, and ends when it strikes the target. What else it touches on the way
// takes its hit and it flies on.

#include <string>

#include "board/pieces/board_markers.h"
#include "platform/animation/curve.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class GameObject;
class HasHealth;
class HealthEffector;
class Killable;
class ParticleSystem;
class Shaker;

class HomingProjectile : public Component {
public:
    static void Describe(Type<HomingProjectile>& type);

    /// What it steers for; while none it flies straight on.
    Ref<GameObject> target;
    /// World units per second of scaled time.
    float startSpeed = 1;
    float maxSpeed = 2;
    /// Added to the speed per second.
    float acceleration = 0.1f;
    /// The most the direction may turn in one frame, in radians, at the start.
    float startRotationSpeed = 1;
    float rotationAcceleration = 0.1f;
    /// How fast the missile's own heading follows the direction to the target.
    float rotationSmoothing = 1;
    Ref<ParticleSystem> trail;
    Ref<ParticleSystem> hitParticles;
    std::string fireSoundEffect;
    /// Jiggles the missile, harder the nearer it comes to its target.
    Ref<Shaker> shaker;
    /// Shake strength by closeness to the target, 0 at 10 units to 1 at the target.
    Curve shakeByDistanceCurve;
    /// What an indestructible obstacle does to it.
    Unbreakable::UnbreakableInteraction unbreakableInteraction = Unbreakable::UnbreakableInteraction::Destroy;

    /// Raised with the missile when its object is destroyed.
    Event<HomingProjectile*> onDestroy;

    float speed = 0;
    float rotationSpeed = 0;
    /// It has struck its target or been cleaned up.
    bool complete = false;

    /// The shake of a missile far from any target.
    float startShakeRandomness() const { return shakeByDistanceCurve.Evaluate(0); }
    /// Hangs where it is: the per-frame flight stops.
    void Stick();
    /// Ends with its health effector's sound and its particles.
    void ReleaseAndDestroy();
    /// Ends it once: marks it complete and releases and destroys it. For the events of its animation.
    void OnComplete();

    void Created() override;
    void Frame() override;
    void Destroyed() override;

private:
    void OnEffect(HasHealth* target);
    void OnKill(Killable* target);
    void Struck(const GameObject* struck);

    Ref<GameObject> view_;
    Ref<HealthEffector> healthEffector_;
    bool stuck_ = false;
};
