/*
 * Steers a ghost by blending its facing toward a wanted direction each frame and then moving it
 * along that facing. The wanted direction is the target's while chasing and a random one while
 * wandering; with neither it flies straight on. The toggler holds the wander state, and its
 * listener starts and stops the repeating delay that picks new directions. A harmful touch or a
 * lost target switches it on.
 */
#include "run/chaser/chaser.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "board/voxel/particles/voxel_particles.h"
#include "foundation/clock/lifetime.h"
#include "foundation/sound/sound_effects.h"
#include "platform/core/random.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "run/health/health_effector.h"

namespace {
/// Faces along `direction`, when it has one.
void Face(Transform& transform, const Vec3& direction) {
    // A zero vector cannot be normalised, so the old rotation is kept.
    if (glm::dot(direction, direction) < 1e-12f) return;
    transform.SetRotation(Math::LookRotation(glm::normalize(direction)));
}
}  // namespace

void Chaser::Describe(Type<Chaser>& type) {
    type.Base<Component>()
        .Field("speed", &Chaser::speed)
        .Field("turnSpeed", &Chaser::turnSpeed)
        .Field("deathParticles", &Chaser::deathParticles)
        .Field("startSound", &Chaser::startSound)
        .Field("wanderOnHealthEffect", &Chaser::wanderOnHealthEffect)
        .Field("wanderSpeed", &Chaser::wanderSpeed)
        .Field("wanderTurnSpeed", &Chaser::wanderTurnSpeed)
        .Field("ignoreY", &Chaser::ignoreY)
        .Property("hadTarget", &Chaser::hadTarget)
        .Property("wandering", &Chaser::wandering)
        .Action("UpdateRandomDirection", &Chaser::UpdateRandomDirection);
}

GameObject* Chaser::target() const { return target_.get(); }

void Chaser::Started() {
    if (SoundEffects* sounds = SoundEffects::instance())
        if (!startSound.empty()) sounds->PlaySound(startSound, transform().position());
    if (Lifetime* own = gameObject().GetComponent<Lifetime>()) {
        lifetime_ = own;
        own->beforeDeath.Add(this, &Chaser::ReleaseDeathParticles);
    }
    if (HealthEffector* own = gameObject().GetComponent<HealthEffector>()) {
        healthEffector_ = own;
        own->onEffect.Add(this, &Chaser::OnHealthEffect);
    }
    // Until this exists, wandering() is false and SetWandering does nothing.
    wanderToggle_ = std::make_unique<Toggler>();
    wanderToggle_->AddToggleListener([this](bool on) { OnWanderToggle(on); });
}

void Chaser::ReleaseDeathParticles() {
    if (VoxelParticles* burst = deathParticles.get()) XParticleSystem::Release(burst, transform().forward());
}

void Chaser::OnHealthEffect(HasHealth*) {
    if (wanderOnHealthEffect) SetWandering(true);
}

void Chaser::SetWandering(bool on) {
    if (wanderToggle_) wanderToggle_->SetToggled(on);
}

void Chaser::OnWanderToggle(bool on) {
    if (!on) {
        if (wanderDelay_) wanderDelay_->Stop(true);
        return;
    }
    // A wandering ghost has given up the chase; it no longer runs out of time.
    if (Lifetime* own = lifetime_.get()) own->SetEnabled(false);
    UpdateRandomDirection();
    // The repeating callback holds a Ref, not a bare pointer, so a call that comes after the ghost
    // has gone does nothing.
    Ref<Chaser> self(this);
    wanderDelay_ = LumoTween::Delay::Make(
        1, 4,
        [self] {
            if (Chaser* ghost = self.get()) ghost->UpdateRandomDirection();
        },
        LumoTween::LoopType::Loop, -1);
}

void Chaser::UpdateRandomDirection() {
    const float degrees = Random::Range(-90.0f, 90.0f);
    // Turns the present facing, not a fixed axis, so each new direction lies within a quarter turn
    // of where the ghost is heading.
    randomDirection_ = glm::angleAxis(glm::radians(degrees), Vec3(0, 1, 0)) * transform().forward();
}

void Chaser::Frame() {
    GameObject* chased = target_.get();
    // hadTarget_ tells a lost target from one that was not set yet: a ghost still waiting for its
    // first target does not start to wander.
    if (chased)
        hadTarget_ = true;
    else if (hadTarget_)
        SetWandering(true);

    const Vec3 forward = transform().forward();
    Vec3 direction = forward;
    float velocity = speed;
    const float dt = Time::deltaTime();
    if (wandering()) {
        velocity = wanderSpeed;
        // Frame time scales the blend: a wanderTurnSpeed of 2 and a frame of 0.1 cover 0.2 of the
        // way. The clamp keeps a long frame from overshooting.
        direction = glm::mix(forward, randomDirection_, std::clamp(dt * wanderTurnSpeed, 0.0f, 1.0f));
    } else if (chased) {
        Vec3 toTarget = chased->transform().position() - transform().position();
        // With the height difference gone, a level ghost stays level and aims at the point below
        // or above its target.
        if (ignoreY) toTarget.y = 0;
        // A ghost right on top of its target has no direction to it and keeps its facing.
        if (glm::dot(toTarget, toTarget) > 1e-12f) {
            toTarget = glm::normalize(toTarget);
            direction = glm::mix(forward, toTarget, std::clamp(dt * turnSpeed, 0.0f, 1.0f));
        }
    }
    // The turn comes before the step, so the ghost moves along its new facing. The blend need not
    // have length 1, as Face normalises it and the speed is applied to the facing alone.
    Face(transform(), direction);
    transform().Translate(transform().forward() * (velocity * dt));
}

void Chaser::Destroyed() {
    if (HealthEffector* own = healthEffector_.get()) own->onEffect.Remove(this, &Chaser::OnHealthEffect);
    // Switching off runs the listener, which stops the repeating delay.
    SetWandering(false);
}
