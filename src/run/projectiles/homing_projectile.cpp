/*
 * Steers a missile frame by frame: a child named "view" shows the full allowed turn at once, the
 * missile's own rotation follows more slowly, and movement runs along that rotation. Created hooks
 * the health effector's two events to Struck, which ends the flight only if the object struck is
 * the target. Struck and OnComplete share the complete flag, so whichever comes first makes the
 * other do nothing. Both finish in ReleaseAndDestroy, which lets go of the sound and particles
 * before the object is destroyed.
 */
#include "run/projectiles/homing_projectile.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "effects/shaker.h"
#include "foundation/core/x_particle_system.h"
#include "foundation/sound/sound_effects.h"
#include "platform/audio/audio_source.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "run/health/has_health.h"
#include "run/health/health_effector.h"

namespace {

/// `from` turned toward `to` by at most `maxRadians`, keeping the length of `from`.
Vec3 RotateTowards(const Vec3& from, const Vec3& to, float maxRadians) {
    const float length = glm::length(from);
    // A zero vector has no direction and dividing by its length would give NaN, so `from` comes
    // back unchanged, as when the missile sits exactly on its target.
    if (length <= 0 || glm::length(to) <= 0) return from;
    const Vec3 a = from / length;
    const Vec3 b = glm::normalize(to);
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos returns
    // NaN; hence the clamp.
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    // A turn within the allowance goes all the way. The second test keeps a near-zero angle away
    // from the division by its sine even when maxRadians is negative.
    if (angle <= maxRadians || angle <= 1e-6f) return b * length;
    // Spherical interpolation by the allowed part of the angle.
    const float t = maxRadians / angle;
    const float s = std::sin(angle);
    // With 90 degrees between a and b and 30 allowed, t is 1/3 and the weights are sin 60 = 0.866
    // and sin 30 = 0.5: a unit vector 30 degrees from a.
    const Vec3 turned = (std::sin((1 - t) * angle) / s) * a + (std::sin(t * angle) / s) * b;
    return glm::normalize(turned) * length;
}

}  // namespace

void HomingProjectile::Describe(Type<HomingProjectile>& type) {
    type.Base<Component>()
        .Field("target", &HomingProjectile::target)
        .Field("startSpeed", &HomingProjectile::startSpeed)
        .Field("maxSpeed", &HomingProjectile::maxSpeed)
        .Field("acceleration", &HomingProjectile::acceleration)
        .Field("startRotationSpeed", &HomingProjectile::startRotationSpeed)
        .Field("rotationAcceleration", &HomingProjectile::rotationAcceleration)
        .Field("rotationSmoothing", &HomingProjectile::rotationSmoothing)
        .Field("trail", &HomingProjectile::trail)
        .Field("hitParticles", &HomingProjectile::hitParticles)
        .Field("fireSoundEffect", &HomingProjectile::fireSoundEffect)
        .Field("shaker", &HomingProjectile::shaker)
        .Field("shakeByDistanceCurve", &HomingProjectile::shakeByDistanceCurve)
        .Field("unbreakableInteraction", &HomingProjectile::unbreakableInteraction)
        .Field("speed", &HomingProjectile::speed)
        .Field("rotationSpeed", &HomingProjectile::rotationSpeed)
        .Field("complete", &HomingProjectile::complete)
        .Action("Stick", &HomingProjectile::Stick)
        .Action("ReleaseAndDestroy", &HomingProjectile::ReleaseAndDestroy)
        .Action("OnComplete", &HomingProjectile::OnComplete);
}

void HomingProjectile::Created() {
    // Frame changes speed and rotationSpeed, while the start values stay as configured.
    speed = startSpeed;
    rotationSpeed = startRotationSpeed;
    if (Transform* child = transform().Find("view")) view_ = &child->gameObject();
    healthEffector_ = gameObject().GetComponent<HealthEffector>();
    if (HealthEffector* effector = healthEffector_.get()) {
        // A blow may be reported as an effect, a kill or both; Struck copes with getting the same
        // target twice.
        effector->onEffect.Add(this, &HomingProjectile::OnEffect);
        effector->onKill.Add(this, &HomingProjectile::OnKill);
    }
    if (AudioSource* audio = gameObject().GetComponent<AudioSource>()) audio->pitch = Random::Range(0.5f, 1.5f);
    // Each missile of a volley jiggles to its own beat.
    if (Shaker* jiggle = shaker.get()) jiggle->perlinOffset = Random::Range(-1000.0f, 1000.0f);
    if (!fireSoundEffect.empty())
        if (SoundEffects* sounds = SoundEffects::instance())
            sounds->PlaySound(fireSoundEffect, transform().position(), nullptr, true);
}

void HomingProjectile::Frame() {
    // A stuck missile also stops gaining speed and turning ability, but Struck and OnComplete can
    // still end it.
    if (stuck_) return;
    const float dt = Time::deltaTime();
    if (GameObject* aim = target.get()) {
        // The turn limit grows only while there is a target, and faster at higher speed:
        // rotationAcceleration 0.1, speed 2 and a 0.02 s frame add 0.004 radians.
        rotationSpeed += rotationAcceleration * speed * dt;
        const Vec3 forward = transform().forward();
        const Vec3 direction =
            RotateTowards(forward, aim->transform().position() - transform().position(), rotationSpeed);
        if (GameObject* shown = view_.get()) shown->transform().SetRotation(Math::LookRotation(direction));
        // The share of the remaining turn taken this frame: 0.02 s at smoothing 1 and speed 2
        // gives 0.04, or 4 percent. The cap at 1 keeps a long frame from swinging past the
        // direction.
        const float follow = std::clamp(dt * rotationSmoothing * speed, 0.0f, 1.0f);
        const Vec3 heading = forward + (direction - forward) * follow;
        // Blending two opposite directions half and half cancels to zero, which cannot be
        // normalized; the old rotation then stays for this frame.
        if (glm::length(heading) > 0) transform().SetRotation(Math::LookRotation(glm::normalize(heading)));
        // The smoke leaves the missile turned the way the missile is.
        if (ParticleSystem* smoke = trail.get()) {
            smoke->main.startRotation3D = true;
            // The factor is pi / 180, from degrees to radians: 90 becomes about 1.571.
            smoke->main.startRotationXYZ = transform().eulerAngles() * 0.017453292f;
        }
        if (Shaker* jiggle = shaker.get()) {
            const float distance = glm::length(aim->transform().position() - transform().position());
            // Closeness is 0 at 10 units or more, 0.6 at 4 units and 1 at the target.
            jiggle->randomMotion = shakeByDistanceCurve.Evaluate(std::clamp((10 - distance) / 10, 0.0f, 1.0f));
        }
    }
    // Speed grows with or without a target. A startSpeed above maxSpeed is cut to maxSpeed in the
    // first frame, before the missile moves.
    speed = std::min(speed + acceleration * dt, maxSpeed);
    transform().Translate(transform().forward() * (speed * dt));
}

void HomingProjectile::OnEffect(HasHealth* struck) { Struck(struck ? &struck->gameObject() : nullptr); }

void HomingProjectile::OnKill(Killable* struck) { Struck(struck ? &struck->gameObject() : nullptr); }

void HomingProjectile::Struck(const GameObject* struck) {
    // Without a target nothing matches, so no blow ends the flight. The flag is set before the
    // release so that an effect and a kill from one blow end the missile once.
    if (complete || !struck || struck != target.get()) return;
    complete = true;
    ReleaseAndDestroy();
}

void HomingProjectile::Stick() { stuck_ = true; }

void HomingProjectile::ReleaseAndDestroy() {
    if (HealthEffector* effector = healthEffector_.get(); effector && !effector->soundEffect.empty())
        if (SoundEffects* sounds = SoundEffects::instance())
            sounds->PlaySound(effector->soundEffect, transform().position());
    // Particles are released before Destroy, while they still hang under a parent; a system
    // without a parent is not part of this object and is left alone.
    if (ParticleSystem* burst = hitParticles.get(); burst && burst->transform().parent())
        XParticleSystem::Release(*burst, true);
    if (ParticleSystem* smoke = trail.get(); smoke && smoke->transform().parent())
        XParticleSystem::Release(*smoke, true);
    Destroy(gameObject());
}

void HomingProjectile::OnComplete() {
    if (complete) return;
    complete = true;
    ReleaseAndDestroy();
}

void HomingProjectile::Destroyed() {
    if (HealthEffector* effector = healthEffector_.get()) effector->onEffect.Remove(this, &HomingProjectile::OnEffect);
    onDestroy.Raise(this);
}
